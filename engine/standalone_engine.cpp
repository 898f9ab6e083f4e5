#include "engine/standalone_engine.h"

#include <algorithm>

namespace engine {

namespace {

// The side with four in a row somewhere in `position`, or 0. The topmost disc of a vertical
// four sees the other three below it, so asking every disc finds every line.
std::uint8_t SideWithFour(const SearchPosition& position) {
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= position.searchFill[c]; ++r) {
            const std::uint8_t side = position.searchBoard[SearchPosition::Index(c, r)];
            if (position.FourInRow(side, c, r) != LineDirection::None) return side;
        }
    }
    return 0;
}

}  // namespace

void QuietWindow::PaintProgress(ProgressMode mode, std::uint8_t) {
    if (mode == ProgressMode::Reset) stepsPainted_ = 0;
    if (mode == ProgressMode::Step) ++stepsPainted_;
}

void QuietWindow::SetAnalysisLabel(int column, std::string_view text, LabelColor color) {
    Label& label = labels_[column - 1];
    label.length = static_cast<std::uint8_t>(std::min(text.size(), label.text.size()));
    std::copy_n(text.begin(), label.length, label.text.begin());
    label.color = color;
}

void QuietWindow::ClearLabels() {
    labels_.fill(Label{});
}

std::string_view QuietWindow::LabelText(int column) const {
    const Label& label = labels_[column - 1];
    return {label.text.data(), label.length};
}

std::string StandaloneEngine::SetUp(const SearchRequest& request) {
    if (std::string error = SetComputerTurn(request.position); !error.empty()) return error;
    game.strategy = request.strategy;
    clock.ticks = request.ticks;
    window.analysisDown = request.analysis;
    window.ClearLabels();
    if (request.perfect) {
        engine.UpdateSearchDepth(kPerfectLevel);
    } else {
        engine.SetSearchDepth(request.depth);
    }
    return {};
}

std::string StandaloneEngine::LoadBookOnce() {
    if (bookTried_) return {};
    bookTried_ = true;
    return engine.LoadOpeningBook();
}

std::string StandaloneEngine::SetComputerTurn(std::string_view columns) {
    ColumnPosition position;
    if (std::string error = ParseColumns(columns, position); !error.empty()) return error;
    if (position.discs == kHoles) return "the board is full";
    FixedGameSource trial;
    trial.position = position;
    SearchPosition board;
    board.LoadSearchBoard(trial);
    switch (SideWithFour(board)) {
        case kComputerSide:
            return "the computer (X) already has four in a row";
        case kPlayerSide:
            return "the player (O) already has four in a row";
        default:
            break;
    }
    game.position = position;
    game.moveCount = static_cast<std::uint8_t>(position.discs + 1);
    window.firstMoveIndex = position.discs % 2 == 0 ? 1 : 0;
    return {};
}

}  // namespace engine
