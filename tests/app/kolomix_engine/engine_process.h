#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// kolomix-engine running --batch beside the test, so that its tables carry over from one request
// to the next as they do in a script: one request line in, one answer line out.
class EngineProcess {
  public:
    // Starts `program --batch`; fails the test when it cannot.
    explicit EngineProcess(const std::string& program);
    ~EngineProcess();
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    // The answer to `request`, without its line end; "" when the program has ended.
    std::string Ask(std::string_view request);

  private:
    pid_t pid_ = -1;
    std::FILE* requests_ = nullptr;
    std::FILE* answers_ = nullptr;
};

// The number after "name": in a line of JSON; none when it is missing or null.
std::optional<int> JsonNumber(std::string_view json, std::string_view name);
// The array after "name": in a line of JSON, numbers and nulls.
std::vector<std::optional<int>> JsonNumbers(std::string_view json, std::string_view name);

}  // namespace test
