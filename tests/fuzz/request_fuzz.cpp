// libFuzzer target for kolomix-engine's request parser: any bytes as one line of a batch, read
// as its words, as a search request and as a solver's settings, positions and moves. Whatever it
// reads, it answers "" or an error, and every error is quoted as valid UTF-8, in JSON too. Built
// and run by `make fuzz`.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line/argument_reader.h"
#include "app/command_line/json_writer.h"
#include "app/kolomix_engine/engine_request.h"
#include "app/kolomix_engine/solve_command.h"
#include "engine/solver/position.h"
#include "engine/standalone_engine.h"
#include "text/printable.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = text::Utf8Length(text.substr(at));
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// An error as a batch answers it: quoted input, valid UTF-8, without control characters in the
// JSON.
void CheckError(const std::string& error) {
    if (error.empty()) return;
    const std::string json = command_line::JsonObject().String("error", error).Text();
    Require(IsUtf8(json), "an error line is valid UTF-8");
    for (const char ch : json)
        Require(static_cast<unsigned char>(ch) >= 0x20, "no control character in JSON");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> words = LineWords(line);

    EngineRequest request;
    for (const bool batchAllowed : {false, true}) {
        const std::string error = ParseRequest(words, batchAllowed, request);
        CheckError(error);
        if (!error.empty()) continue;
        engine::GamePosition position;
        CheckError(engine::ComputerTurnOf(request.search.position, position));
        const std::string exact = engine::ExactTurnOf(request.search.position, position);
        CheckError(exact);
        if (exact.empty()) {
            Require(position.discs < engine::kHoles, "a position to play holds a free hole");
        }
    }

    SolveCommand solve;
    std::vector<std::string_view> rest;
    CheckError(solve.TakeBatchSettings(words, rest));
    CheckError(command_line::Quoted("word", line));
    for (const std::string_view word : words) {
        solver::Position position;
        std::size_t at = 0;
        if (solver::ParseMoves(word, position, at) == solver::MovesError::None) {
            Require(at <= word.size() && position.Discs() <= solver::kCells, "moves in bounds");
        }
    }
    return 0;
}
