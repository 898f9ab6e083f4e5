// The hall of fame's file: the load at the first showing, and each change under the lock.

#include <optional>

#include "halloffame/hall_of_fame.h"
#include "storage/atomic_save.h"
#include "storage/set_aside.h"
#include "storage/side_files.h"

namespace halloffame {

namespace {

using storage::kLockSuffix;
using storage::WithSuffix;

// A change meets a file that is not a valid table, moves it aside and starts again on the
// missing file; where another copy keeps putting bad files in its way, it gives up after this
// many rounds.
constexpr int kMostRounds = 4;

}  // namespace

void HallOfFame::LoadHallOfFame() {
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
            // Never read nor written: this run's entries stay in memory, without a second word.
            messages_.ShowMessage(kCannotReadMessage);
            hofValid_ = false;
            return;
        default:
            break;
    }
    int place = 0;
    const Change change = ChangeFile(nullptr, place);
    ReportSetAside();
    if (change == Change::ReadFailed) {
        messages_.ShowMessage(kCannotReadMessage);
    } else if (change == Change::NotRegularFile) {
        messages_.ShowMessage(kCannotReadMessage);
        hofValid_ = false;
    } else if (change != Change::Saved && change != Change::FoundValid) {
        ReportFailedChange();
    }
}

void HallOfFame::ReloadHallOfFame() {
    if (hofLoadPending_) return LoadHallOfFame();
    if (!hofValid_) return;
    StoredRecords current = records_;
    HofTail tail;
    if (ReadHofFile(hofFileName_, current, tail) == HofReadResult::Read && VerifyTable(current)) {
        records_ = current;
    }
}

int HallOfFame::AddWinner(int strategy, std::string_view name, std::uint8_t level,
                          std::uint8_t moves) {
    if (strategy < 0 || strategy >= kStrategies) return 0;
    const Winner winner{strategy, name, level, moves};
    if (!hofValid_) return RankWinner(records_, winner);
    int place = 0;
    const Change change = ChangeFile(&winner, place);
    ReportSetAside();
    if (change == Change::Saved) return place;
    ReportFailedChange();
    return RankWinner(records_, winner);
}

void HallOfFame::ReportFailedChange() {
    messages_.ShowMessage(kCannotWriteMessage);
    hofValid_ = false;
}

void HallOfFame::ReportSetAside() {
    for (const std::filesystem::path& movedTo : setAside_)
        messages_.ShowSetAside(movedTo);
    setAside_.clear();
}

std::filesystem::path HallOfFame::LockPathFor(const std::filesystem::path& target) const {
    if (target == hofFileName_) return WithSuffix(target, kLockSuffix);
    StoredRecords table = records_;
    HofTail tail;
    const HofReadResult read = ReadHofFile(target, table, tail);
    const bool tableOrNothing =
        read == HofReadResult::NoFile || (read == HofReadResult::Read && VerifyTable(table));
    return WithSuffix(tableOrNothing ? target : hofFileName_, kLockSuffix);
}

// The one way the file is changed: a new winner, or the repair at loading (no winner), against
// the file as it is now. Under the lock (see LockPathFor), the file is read and verified again;
// a file that is not a valid table is moved aside, and the change starts again on the missing
// file. A valid file needs no repair; otherwise the winner is ranked into what was read (an
// empty table where there was none), that is saved and becomes the table. The lock is released
// before the caller shows any message, so that no copy of the game waits while another's player
// reads one.
HallOfFame::Change HallOfFame::ChangeFile(const Winner* winner, int& place) {
    for (int round = 0; round < kMostRounds; ++round) {
        const std::optional<std::filesystem::path> target =
            storage::ResolveSaveTarget(hofFileName_);
        if (!target) return Change::WriteFailed;
        const std::filesystem::path lockPath = LockPathFor(*target);
        storage::LockFile lock;
        const storage::LockResult locked = lock.Take(lockPath, lockWait_);
        if (locked == storage::LockResult::Failed || locked == storage::LockResult::TimedOut) {
            return Change::WriteFailed;
        }
        // Another copy may have moved a link aside, or changed what it leads to, while this one
        // waited for the lock: the lock is then in another place than that copy's.
        if (storage::ResolveSaveTarget(hofFileName_) != target || LockPathFor(*target) != lockPath)
            continue;

        StoredRecords current = records_;
        HofTail tail;
        const HofReadResult read = ReadHofFile(*target, current, tail);
        if (read == HofReadResult::Failed) return Change::ReadFailed;
        if (read == HofReadResult::NotRegularFile) return Change::NotRegularFile;
        const bool valid = read == HofReadResult::Read && VerifyTable(current);
        if (read != HofReadResult::NoFile && !valid) {
            const std::optional<std::filesystem::path> movedTo =
                storage::SetFileAside(hofFileName_);
            if (!movedTo) return Change::WriteFailed;
            setAside_.push_back(*movedTo);
            continue;
        }
        if (valid && winner == nullptr) {
            records_ = current;
            return Change::FoundValid;
        }

        if (!valid) ResetTable(current);
        if (winner != nullptr) place = RankWinner(current, *winner);
        if (!storage::SaveFileAtomically(*target, EncodeHofFile(current, tail), locked)) {
            return Change::WriteFailed;
        }
        records_ = current;
        return Change::Saved;
    }
    return Change::WriteFailed;
}

}  // namespace halloffame
