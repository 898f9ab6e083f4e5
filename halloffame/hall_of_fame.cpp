#include "halloffame/hall_of_fame.h"

#include <algorithm>
#include <cstring>

namespace halloffame {

namespace {

THofRecord& Place(THallOfFame& table, int strategy, int place) {
    return table[HofRecordNumber(strategy, place) - 1];
}

}  // namespace

HallOfFameTable::HallOfFameTable(HofMessages& messages, HofCalendar& calendar,
                                 const std::filesystem::path& startDirectory, HofLockWait& lockWait)
    : messages_(messages),
      calendar_(calendar),
      lockWait_(lockWait),
      hofFileName_(startDirectory / kHofFileLeafName) {}

void HallOfFameTable::ResetTable(THallOfFame& table) {
    for (THofRecord& record : table) {
        record.NameLength = 0;
        record.Level = 0;
        record.Moves = 0;
        record.Date = calendar_.Today();
        record.Check = 0;
    }
}

bool HallOfFameTable::VerifyTable(const THallOfFame& table) {
    return std::all_of(table.begin(), table.end(), [](const THofRecord& record) {
        if (record.NameLength == 0) return true;
        // A longer name than a record holds can only come from an altered file.
        return record.NameLength <= kNameCapacity && record.Check == HofCheckValue(record);
    });
}

void HallOfFameTable::LoadHallOfFame() {
    hofLoadPending_ = false;
    hofValid_ = false;

    const THofReadResult result = ReadHofFile(hofFileName_, HallOfFame, lockWait_);
    if (result == THofReadResult::rrFailed) messages_.ShowMessage(kCannotReadMessage);
    if (result == THofReadResult::rrRead) hofValid_ = VerifyHallOfFame();

    if (!hofValid_) {
        ResetHallOfFame();
        hofValid_ = true;
        WriteAgainstFile(nullptr, result == THofReadResult::rrFailed);
    }
}

int HallOfFameTable::InsertWinner(int strategy, std::string_view name, std::uint8_t level,
                                  std::uint8_t moves) {
    if (strategy < 0 || strategy >= kStrategies) return 0;
    return RankWinner(HallOfFame, Winner{strategy, name, level, moves});
}

int HallOfFameTable::AddWinner(int strategy, std::string_view name, std::uint8_t level,
                               std::uint8_t moves) {
    if (strategy < 0 || strategy >= kStrategies) return 0;
    const Winner winner{strategy, name, level, moves};
    if (!hofValid_) return RankWinner(HallOfFame, winner);
    return WriteAgainstFile(&winner, false);
}

int HallOfFameTable::RankWinner(THallOfFame& table, const Winner& winner) {
    const int strategy = winner.strategy;

    // The first place whose entry the new one outranks or ties; place 10 when there is none.
    int place = 1;
    while (place < kPlaces) {
        const THofRecord& entry = Place(table, strategy, place);
        if (entry.Level < winner.level ||
            (entry.Level == winner.level && entry.Moves >= winner.moves)) {
            break;
        }
        ++place;
    }

    // Move places place..9 one down, from the bottom. The name bytes beyond a name's length
    // and the reserved bytes belong to the place and stay.
    for (int from = kPlaces - 1; from >= place; --from) {
        const THofRecord& source = Place(table, strategy, from);
        THofRecord& target = Place(table, strategy, from + 1);
        const std::string_view sourceName = HofName(source);
        target.NameLength = source.NameLength;
        std::memcpy(target.Name, sourceName.data(), sourceName.size());
        target.Level = source.Level;
        target.Moves = source.Moves;
        target.Date = source.Date;
        target.Check = source.Check;
    }

    THofRecord& entry = Place(table, strategy, place);
    const std::size_t length = std::min<std::size_t>(winner.name.size(), kNameCapacity);
    entry.NameLength = static_cast<std::uint8_t>(length);
    if (length > 0) std::memcpy(entry.Name, winner.name.data(), length);
    entry.Level = winner.level;
    entry.Moves = winner.moves;
    entry.Date = calendar_.Today();
    entry.Check = HofCheckValue(entry);
    return place;
}

// The one way the file is written: a new winner, or the repair at loading (no winner), against
// the file as it is now. Under the exclusive lock the file is read and verified again; what
// fails the checks is reset, a file that cannot be read is stood in for by the table in memory,
// and a sound file needs no repair. The winner is ranked into what was read, that is written
// back and becomes the table. The messages wait until the file is closed, so that no copy of
// the game holds the lock while its player reads a message.
int HallOfFameTable::WriteAgainstFile(const Winner* winner, bool readFailureShown) {
    THallOfFame current = HallOfFame;
    bool readFailed = false;
    bool written = false;
    int place = 0;
    {
        HofFile file;
        const HofOpenResult opened = file.Open(hofFileName_, HofLock::Exclusive, lockWait_);
        // Neither read nor written: a directory, named pipe or device at the file's path.
        readFailed = opened == HofOpenResult::NotRegularFile;
        if (opened == HofOpenResult::Opened) {
            const THofReadResult read = file.Read(current);
            readFailed = read == THofReadResult::rrFailed;
            const bool sound = read == THofReadResult::rrRead && VerifyTable(current);
            if (sound && winner == nullptr) {
                HallOfFame = current;
                return 0;
            }
            if (readFailed) {
                current = HallOfFame;
            } else if (!sound) {
                ResetTable(current);
            }
            if (winner != nullptr) place = RankWinner(current, *winner);
            written = file.WriteAndClose(current);
        }
    }

    if (readFailed && !readFailureShown) messages_.ShowMessage(kCannotReadMessage);
    if (written) {
        HallOfFame = current;
        return place;
    }
    place = winner != nullptr ? RankWinner(HallOfFame, *winner) : 0;
    hofValid_ = false;
    messages_.ShowMessage(kCannotWriteMessage);
    return place;
}

}  // namespace halloffame
