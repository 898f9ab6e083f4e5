#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_recorder.h"
#include "statistics/counts.h"
#include "storage/lock_file.h"

namespace statistics {

// The statistics file where no other place is found: in the data folder, beside the hall of
// fame, or else in the working directory.
inline constexpr std::string_view kStatisticsFileName = "statistics.txt";

// Where the statistics live: $XDG_DATA_HOME/kolomix/statistics.txt, or
// $HOME/.local/share/kolomix/statistics.txt where XDG_DATA_HOME is unset, empty or relative; the
// working directory's statistics.txt where HOME is no absolute path either.
struct StatisticsLocation {
    std::filesystem::path file;
    bool inDataFolder = false;  // the folder is made, for the user alone, before the first save
};
StatisticsLocation FindStatisticsLocation(const std::optional<std::string>& dataHome,
                                          const std::optional<std::string>& home,
                                          const std::filesystem::path& workingDirectory);
// The same from the process's environment and working directory.
StatisticsLocation FindStatisticsLocation();

// What went wrong with the file last.
enum class StatisticsProblem : std::uint8_t {
    None,
    CannotRead,   // it could not be read, or is no regular file: nothing was written
    CannotWrite,  // no lock within the wait, or the save failed: the file is as it was
};

// The statistics and their file. The file is read for each showing without a lock: it is only
// ever replaced whole, by a rename, so a reader sees one version or another. Each change (a game
// counted, a reset) is made under the lock of "statistics.txt.lock" to the file as it is at that
// moment, so that two copies of the game lose none of each other's games: the file is read
// again, changed and saved atomically (a temporary file, synced, renamed over it, the folder
// synced). A file that fails its check is moved aside to "statistics.txt.bad" and never written
// over; one that cannot be read is left alone and nothing is written. Nothing here throws; each
// kind of failure is told once a run on standard error, and Problem() says what the last one was.
class StatisticsFile : public game::GameRecorder {
  public:
    explicit StatisticsFile(StatisticsLocation location,
                            std::chrono::milliseconds lockWait = storage::kGameLockWait);

    // The counts the file holds now: all zero where there is none. A file that fails its check
    // is moved aside (SetAside says where) and a file of zeros saved in its place; one that cannot
    // be read leaves the counts last read (Problem says so).
    const Counts& Read();
    // game::GameRecorder: the game counted into the file. Where that fails, it is not counted.
    void RecordGame(const game::FinishedGame& game) override;
    // Every count back to zero, in the file; false where that failed.
    bool Reset();

    // The counts as last read or saved.
    const Counts& LastCounts() const { return counts_; }
    const std::filesystem::path& File() const { return location_.file; }
    StatisticsProblem Problem() const { return problem_; }
    // Where the last damaged file was moved, once one was.
    const std::optional<std::filesystem::path>& SetAside() const { return setAside_; }

  private:
    // Changes the file as it is now by `edit`, under the lock; true where it was saved.
    bool Change(const std::function<void(Counts&)>& edit);
    void Report(StatisticsProblem problem);

    StatisticsLocation location_;
    std::chrono::milliseconds lockWait_;
    Counts counts_;
    StatisticsProblem problem_ = StatisticsProblem::None;
    std::optional<std::filesystem::path> setAside_;
    bool toldCannotRead_ = false;
    bool toldCannotWrite_ = false;
};

}  // namespace statistics
