#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace test {

// A fresh directory under `parent`, removed with everything in it.
class TempDir {
  public:
    explicit TempDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Where the tests of many processes make their directories: /dev/shm, a file system in memory,
// where there is one. They test what processes see of each other, which the page cache holds
// whether or not it reached the disk, and there a thousand syncs cost nothing.
std::filesystem::path MemoryTempDirectory();

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// Runs `body` in a child process, ended by an alarm after 60 s should it hang, which exits with
// what `body` returns; the parent gets the child's id.
pid_t RunInChild(const std::function<int()>& body);
// Waits for the child and gives its exit status, or -1 where it did not exit by itself.
int ExitStatusOf(pid_t child);

// Whether a child reported, on the pipe's read end `done`, within 10 s.
bool FirstReport(int done);
// The last value that a child wrote to the pipe's read end `done` as it went, or `last` where it
// wrote none since the last reading.
template <typename Value>
Value LastReport(int done, Value last) {
    for (Value value{}; read(done, &value, sizeof value) == sizeof value;)
        last = value;
    return last;
}

// The temporary files of saves under way, or of saves cut short, in `directory`.
std::vector<std::filesystem::path> Temporaries(const std::filesystem::path& directory);

// Root may open a file marked read-only for writing. For the length of a scope this drops the
// thread's file-access rights to those of the user "nobody" (Linux's file-system user id, which
// also takes away root's override of permissions), so the mark works as for a user.
class FileAccessAsNobody {
  public:
    FileAccessAsNobody();
    ~FileAccessAsNobody();
    FileAccessAsNobody(const FileAccessAsNobody&) = delete;
    FileAccessAsNobody& operator=(const FileAccessAsNobody&) = delete;

  private:
    bool dropped_;
};

}  // namespace test
