#include "statistics/statistics_file.h"

#include <cstdio>
#include <span>
#include <string>
#include <system_error>

#include "statistics/statistics_format.h"
#include "storage/atomic_save.h"
#include "storage/data_folder.h"
#include "storage/regular_file.h"
#include "storage/set_aside.h"
#include "storage/side_files.h"

namespace statistics {

namespace {

namespace fs = std::filesystem;

// A change meets a damaged file, moves it aside and starts again on the missing file; where
// another copy keeps putting damaged files in its way, it gives up after this many rounds.
constexpr int kMostRounds = 4;

enum class ReadResult : std::uint8_t { Valid, NoFile, Damaged, Failed };

// The file at `path` read within bounds: a file longer than any valid one fails its check
// unread. Opened to be written, so that a file the player may not write is never replaced.
ReadResult ReadCounts(const fs::path& path, Counts& counts) {
    std::string text;
    switch (storage::ReadBoundedFile(path, storage::FileAccess::ReadWrite, kMostStatisticsBytes,
                                     text)) {
        case storage::FileReadResult::Read:
            break;
        case storage::FileReadResult::NoFile:
            return ReadResult::NoFile;
        case storage::FileReadResult::TooBig:
            return ReadResult::Damaged;
        case storage::FileReadResult::NotRegularFile:
        case storage::FileReadResult::Unreadable:
            return ReadResult::Failed;
    }
    const std::optional<Counts> decoded = DecodeStatistics(text);
    if (!decoded) return ReadResult::Damaged;
    counts = *decoded;
    return ReadResult::Valid;
}

}  // namespace

StatisticsLocation FindStatisticsLocation(const std::optional<std::string>& dataHome,
                                          const std::optional<std::string>& home,
                                          const fs::path& workingDirectory) {
    const std::optional<fs::path> dataFolder = storage::DataFolder(dataHome, home);
    if (!dataFolder) return {workingDirectory / kStatisticsFileName, false};
    return {*dataFolder / kStatisticsFileName, true};
}

StatisticsLocation FindStatisticsLocation() {
    std::error_code noDirectory;
    return FindStatisticsLocation(storage::Environment("XDG_DATA_HOME"),
                                  storage::Environment("HOME"), fs::current_path(noDirectory));
}

StatisticsFile::StatisticsFile(StatisticsLocation location, std::chrono::milliseconds lockWait)
    : location_(std::move(location)), lockWait_(lockWait) {}

const Counts& StatisticsFile::Read() {
    Counts read;
    switch (ReadCounts(location_.file, read)) {
        case ReadResult::Valid:
            counts_ = read;
            problem_ = StatisticsProblem::None;
            break;
        case ReadResult::NoFile:
            counts_ = Counts{};
            problem_ = StatisticsProblem::None;
            break;
        case ReadResult::Damaged:
            // Moved aside under the lock, unless another copy made it valid meanwhile, and
            // followed by a file of zeros.
            Change([](Counts&) {});
            break;
        case ReadResult::Failed:
            Report(StatisticsProblem::CannotRead);
            break;
    }
    return counts_;
}

void StatisticsFile::RecordGame(const game::FinishedGame& game) {
    Change([&](Counts& counts) { CountGame(counts, game); });
}

bool StatisticsFile::Reset() {
    return Change([](Counts& counts) { counts = Counts{}; });
}

bool StatisticsFile::Change(const std::function<void(Counts&)>& edit) {
    if (location_.inDataFolder) storage::MakePrivateFolder(location_.file.parent_path());
    for (int round = 0; round < kMostRounds; ++round) {
        const std::optional<fs::path> target = storage::ResolveSaveTarget(location_.file);
        if (!target) break;
        storage::LockFile lock;
        const storage::LockResult locked =
            lock.Take(storage::WithSuffix(*target, storage::kLockSuffix), lockWait_);
        if (locked == storage::LockResult::Failed || locked == storage::LockResult::TimedOut) {
            break;
        }
        // Another copy may have moved a link aside while this one waited for the lock.
        if (storage::ResolveSaveTarget(location_.file) != target) continue;

        Counts counts;
        const ReadResult read = ReadCounts(*target, counts);
        if (read == ReadResult::Failed) {
            Report(StatisticsProblem::CannotRead);
            return false;
        }
        if (read == ReadResult::Damaged) {
            const std::optional<fs::path> movedTo = storage::SetFileAside(location_.file);
            if (!movedTo) break;
            setAside_ = movedTo;
            std::fprintf(stderr, "kolomix: damaged statistics kept as %s\n", movedTo->c_str());
            continue;
        }
        edit(counts);
        const std::string text = EncodeStatistics(counts);
        const std::span<const std::uint8_t> bytes(
            reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        if (!storage::SaveFileAtomically(*target, bytes, locked)) break;
        counts_ = counts;
        problem_ = StatisticsProblem::None;
        return true;
    }
    Report(StatisticsProblem::CannotWrite);
    return false;
}

void StatisticsFile::Report(StatisticsProblem problem) {
    problem_ = problem;
    bool& told = problem == StatisticsProblem::CannotRead ? toldCannotRead_ : toldCannotWrite_;
    if (told) return;
    told = true;
    std::fprintf(stderr, "kolomix: %s %s\n", location_.file.c_str(),
                 problem == StatisticsProblem::CannotRead
                     ? "cannot be read: no game is counted in it"
                     : "cannot be written: a game was not counted");
}

}  // namespace statistics
