#include "engine_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>

namespace test {

EngineProcess::EngineProcess(const std::string& program) {
    int toEngine[2];
    int fromEngine[2];
    if (pipe(toEngine) != 0 || pipe(fromEngine) != 0) {
        ADD_FAILURE() << "no pipe";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toEngine[0], STDIN_FILENO);
        dup2(fromEngine[1], STDOUT_FILENO);
        for (int fd : {toEngine[0], toEngine[1], fromEngine[0], fromEngine[1]})
            close(fd);
        execl(program.c_str(), program.c_str(), "--batch", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toEngine[0]);
    close(fromEngine[1]);
    requests_ = fdopen(toEngine[1], "w");
    answers_ = fdopen(fromEngine[0], "r");
    if (pid_ < 0) ADD_FAILURE() << "cannot start " << program;
}

EngineProcess::~EngineProcess() {
    if (requests_ != nullptr) std::fclose(requests_);
    if (answers_ != nullptr) std::fclose(answers_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

std::string EngineProcess::Ask(std::string_view request) {
    std::fprintf(requests_, "%.*s\n", static_cast<int>(request.size()), request.data());
    std::fflush(requests_);
    std::string answer;
    for (int ch = std::fgetc(answers_); ch != EOF && ch != '\n'; ch = std::fgetc(answers_))
        answer += static_cast<char>(ch);
    return answer;
}

namespace {

// The position just after "name": in `json`, or npos.
std::size_t ValueAt(std::string_view json, std::string_view name) {
    const std::string key = "\"" + std::string(name) + "\":";
    const std::size_t at = json.find(key);
    return at == std::string_view::npos ? at : at + key.size();
}

std::optional<int> NumberAt(std::string_view json, std::size_t& at) {
    int value = 0;
    const auto [end, error] = std::from_chars(json.data() + at, json.data() + json.size(), value);
    if (error != std::errc()) {
        if (json.substr(at, 4) == "null") at += 4;
        return std::nullopt;
    }
    at = static_cast<std::size_t>(end - json.data());
    return value;
}

}  // namespace

std::optional<int> JsonNumber(std::string_view json, std::string_view name) {
    std::size_t at = ValueAt(json, name);
    if (at == std::string_view::npos) return std::nullopt;
    return NumberAt(json, at);
}

std::vector<std::optional<int>> JsonNumbers(std::string_view json, std::string_view name) {
    std::vector<std::optional<int>> numbers;
    std::size_t at = ValueAt(json, name);
    if (at == std::string_view::npos || json[at] != '[') return numbers;
    do {
        ++at;
        numbers.push_back(NumberAt(json, at));
    } while (at < json.size() && json[at] == ',');
    return numbers;
}

}  // namespace test
