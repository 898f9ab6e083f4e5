/*
 * Gives tests scratch directories, whole-file reading and writing, child processes and lowered
 * file rights. A directory and a drop in rights each last as long as the object that made them. A
 * child started by RunInChild is collected by ExitStatusOf, and may meanwhile report through a
 * pipe that FirstReport watches.
 */
#include "support/files.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace test {

namespace fs = std::filesystem;

TempDir::TempDir(const fs::path& parent) {
    std::string pattern = (parent / "kolomix-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the path is taken from `pattern`
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failed removal instead of throwing out of the
    // destructor.
    std::error_code error;
    fs::remove_all(path_, error);
}

fs::path MemoryTempDirectory() {
    std::error_code error;
    if (fs::is_directory("/dev/shm", error) && access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return fs::temp_directory_path();
}

Bytes ReadBytes(const fs::path& path) {
    // A file that cannot be opened reads as no bytes.
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

pid_t RunInChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        // _exit skips the exit handlers and buffered output copied from the parent by fork.
        _exit(body());
    }
    EXPECT_GT(child, 0) << "no child process";
    return child;
}

int ExitStatusOf(pid_t child) {
    int status = 0;
    // A child ended by a signal, such as SIGKILL or the alarm, gives -1.
    if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

FileAccessAsNobody::FileAccessAsNobody() : dropped_(geteuid() == 0) {
    if (!dropped_) return;
    setfsgid(65534);
    setfsuid(65534);
}

FileAccessAsNobody::~FileAccessAsNobody() {
    if (!dropped_) return;
    setfsuid(0);
    setfsgid(0);
}

bool FirstReport(int done) {
    pollfd reported{done, POLLIN, 0};
    // Polling takes nothing from the pipe, so the value stays there for LastReport.
    return poll(&reported, 1, 10'000) == 1;
}

std::vector<std::filesystem::path> Temporaries(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            found.push_back(entry.path());
    }
    return found;
}

}  // namespace test
