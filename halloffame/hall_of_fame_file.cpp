// The hall of fame's file: the load at the first showing, and each change under the lock.

#include <optional>

#include "halloffame/hall_of_fame.h"
#include "halloffame/hof_paths.h"
#include "halloffame/hof_save.h"
#include "halloffame/hof_set_aside.h"

namespace halloffame {

namespace {

// A change meets a file that is not a valid table, moves it aside and starts again on the
// missing file; where another copy keeps putting bad files in its way, it gives up after this
// many rounds.
constexpr int kMostRounds = 4;

}  // namespace

void HallOfFameTable::LoadHallOfFame() {
    hofLoadPending_ = false;
    hofValid_ = false;

    HofTail tail;
    const HofReadResult read = ReadHofFile(hofFileName_, records_, tail);
    if (read == HofReadResult::Read) hofValid_ = VerifyHallOfFame();
    if (hofValid_) return;

    ResetHallOfFame();
    hofValid_ = true;
    switch (read) {
        case HofReadResult::Failed:
            // Left alone: a later entry reads the file again, and writes only if that succeeds.
            messages_.ShowMessage(kCannotReadMessage);
            return;
        case HofReadResult::NotRegularFile:
            ReportFailedChange(Change::NotRegularFile);
            return;
        default:
            break;
    }
    int place = 0;
    const Change change = ChangeFile(nullptr, place);
    if (change == Change::ReadFailed) {
        messages_.ShowMessage(kCannotReadMessage);
    } else if (change != Change::Saved && change != Change::FoundValid) {
        ReportFailedChange(change);
    }
}

int HallOfFameTable::AddWinner(int strategy, std::string_view name, std::uint8_t level,
                               std::uint8_t moves) {
    if (strategy < 0 || strategy >= kStrategies) return 0;
    const Winner winner{strategy, name, level, moves};
    if (!hofValid_) return RankWinner(records_, winner);
    int place = 0;
    const Change change = ChangeFile(&winner, place);
    if (change == Change::Saved) return place;
    ReportFailedChange(change);
    return RankWinner(records_, winner);
}

void HallOfFameTable::ReportFailedChange(Change change) {
    if (change == Change::NotRegularFile) messages_.ShowMessage(kCannotReadMessage);
    messages_.ShowMessage(kCannotWriteMessage);
    hofValid_ = false;
}

// The one way the file is changed: a new winner, or the repair at loading (no winner), against
// the file as it is now. Under the lock beside the file's target, the file is read and verified
// again; a file that is not a valid table is moved aside, and the change starts again on the
// missing file. A valid file needs no repair; otherwise the winner is ranked into what was read
// (an empty table where there was none), that is saved and becomes the table. The lock is
// released before the caller shows any message, so that no copy of the game waits while
// another's player reads one.
HallOfFameTable::Change HallOfFameTable::ChangeFile(const Winner* winner, int& place) {
    for (int round = 0; round < kMostRounds; ++round) {
        const std::optional<std::filesystem::path> target = ResolveHofTarget(hofFileName_);
        if (!target) return Change::WriteFailed;
        HofLockFile lock;
        const HofLockResult locked = lock.Take(WithSuffix(*target, kLockSuffix), lockWait_);
        if (locked == HofLockResult::Failed || locked == HofLockResult::TimedOut) {
            return Change::WriteFailed;
        }
        // Another copy may have moved a link aside while this one waited for the lock.
        if (ResolveHofTarget(hofFileName_) != target) continue;

        HallOfFame current = records_;
        HofTail tail;
        const HofReadResult read = ReadHofFile(*target, current, tail);
        if (read == HofReadResult::Failed) return Change::ReadFailed;
        if (read == HofReadResult::NotRegularFile) return Change::NotRegularFile;
        const bool valid = read == HofReadResult::Read && VerifyTable(current);
        if (read != HofReadResult::NoFile && !valid) {
            if (!SetHofFileAside(hofFileName_)) return Change::WriteFailed;
            continue;
        }
        if (valid && winner == nullptr) {
            records_ = current;
            return Change::FoundValid;
        }

        if (!valid) ResetTable(current);
        if (winner != nullptr) place = RankWinner(current, *winner);
        if (!SaveHofFile(*target, EncodeHofFile(current, tail), locked)) {
            return Change::WriteFailed;
        }
        records_ = current;
        return Change::Saved;
    }
    return Change::WriteFailed;
}

}  // namespace halloffame
