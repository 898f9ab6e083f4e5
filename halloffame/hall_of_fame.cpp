#include "halloffame/hall_of_fame.h"

#include <algorithm>
#include <cstring>

namespace halloffame {

namespace {

HofRecord& Place(HallOfFame& table, int strategy, int place) {
    return table[HofRecordNumber(strategy, place) - 1];
}

}  // namespace

HallOfFameTable::HallOfFameTable(HofMessages& messages, HofCalendar& calendar,
                                 const std::filesystem::path& startDirectory, HofLockWait& lockWait)
    : HallOfFameTable(messages, calendar, HofFilePath{startDirectory / kHofFileLeafName},
                      lockWait) {}

HallOfFameTable::HallOfFameTable(HofMessages& messages, HofCalendar& calendar,
                                 const HofFilePath& hofFile, HofLockWait& lockWait)
    : messages_(messages), calendar_(calendar), lockWait_(lockWait), hofFileName_(hofFile.file) {}

void HallOfFameTable::ResetTable(HallOfFame& table) {
    for (HofRecord& record : table) {
        record.nameLength = 0;
        record.level = 0;
        record.moves = 0;
        record.date = calendar_.Today();
        record.check = 0;
    }
}

bool HallOfFameTable::VerifyTable(const HallOfFame& table) {
    return std::all_of(table.begin(), table.end(), [](const HofRecord& record) {
        if (record.nameLength == 0) return true;
        // A longer name than a record holds can only come from an altered file.
        return record.nameLength <= kNameCapacity && record.check == HofCheckValue(record);
    });
}

void HallOfFameTable::LoadHallOfFame() {
    hofLoadPending_ = false;
    hofValid_ = false;

    const HofReadResult result = ReadHofFile(hofFileName_, records_, lockWait_);
    if (result == HofReadResult::Failed) messages_.ShowMessage(kCannotReadMessage);
    if (result == HofReadResult::Read) hofValid_ = VerifyHallOfFame();

    if (!hofValid_) {
        ResetHallOfFame();
        hofValid_ = true;
        WriteAgainstFile(nullptr, result == HofReadResult::Failed);
    }
}

int HallOfFameTable::InsertWinner(int strategy, std::string_view name, std::uint8_t level,
                                  std::uint8_t moves) {
    if (strategy < 0 || strategy >= kStrategies) return 0;
    return RankWinner(records_, Winner{strategy, name, level, moves});
}

int HallOfFameTable::AddWinner(int strategy, std::string_view name, std::uint8_t level,
                               std::uint8_t moves) {
    if (strategy < 0 || strategy >= kStrategies) return 0;
    const Winner winner{strategy, name, level, moves};
    if (!hofValid_) return RankWinner(records_, winner);
    return WriteAgainstFile(&winner, false);
}

int HallOfFameTable::RankWinner(HallOfFame& table, const Winner& winner) {
    const int strategy = winner.strategy;

    // The first place whose entry the new one outranks or ties; place 10 when there is none.
    int place = 1;
    while (place < kPlaces) {
        const HofRecord& entry = Place(table, strategy, place);
        if (entry.level < winner.level ||
            (entry.level == winner.level && entry.moves >= winner.moves)) {
            break;
        }
        ++place;
    }

    // Move places place..9 one down, from the bottom. The name bytes beyond a name's length
    // and the reserved bytes belong to the place and stay.
    for (int from = kPlaces - 1; from >= place; --from) {
        const HofRecord& source = Place(table, strategy, from);
        HofRecord& target = Place(table, strategy, from + 1);
        const std::string_view sourceName = HofName(source);
        target.nameLength = source.nameLength;
        std::memcpy(target.name, sourceName.data(), sourceName.size());
        target.level = source.level;
        target.moves = source.moves;
        target.date = source.date;
        target.check = source.check;
    }

    HofRecord& entry = Place(table, strategy, place);
    const std::size_t length = std::min<std::size_t>(winner.name.size(), kNameCapacity);
    entry.nameLength = static_cast<std::uint8_t>(length);
    if (length > 0) std::memcpy(entry.name, winner.name.data(), length);
    entry.level = winner.level;
    entry.moves = winner.moves;
    entry.date = calendar_.Today();
    entry.check = HofCheckValue(entry);
    return place;
}

// The one way the file is written: a new winner, or the repair at loading (no winner), against
// the file as it is now. Under the exclusive lock the file is read and verified again; what
// fails the checks is reset, a file that cannot be read is stood in for by the table in memory,
// and a sound file needs no repair. The winner is ranked into what was read, that is written
// back and becomes the table. The messages wait until the file is closed, so that no copy of
// the game holds the lock while its player reads a message.
int HallOfFameTable::WriteAgainstFile(const Winner* winner, bool readFailureShown) {
    HallOfFame current = records_;
    bool readFailed = false;
    bool written = false;
    int place = 0;
    {
        HofFile file;
        const HofOpenResult opened = file.Open(hofFileName_, HofLock::Exclusive, lockWait_);
        // Neither read nor written: a directory, named pipe or device at the file's path.
        readFailed = opened == HofOpenResult::NotRegularFile;
        if (opened == HofOpenResult::Opened) {
            const HofReadResult read = file.Read(current);
            readFailed = read == HofReadResult::Failed;
            const bool sound = read == HofReadResult::Read && VerifyTable(current);
            if (sound && winner == nullptr) {
                records_ = current;
                return 0;
            }
            if (readFailed) {
                current = records_;
            } else if (!sound) {
                ResetTable(current);
            }
            if (winner != nullptr) place = RankWinner(current, *winner);
            written = file.WriteAndClose(current);
        }
    }

    if (readFailed && !readFailureShown) messages_.ShowMessage(kCannotReadMessage);
    if (written) {
        records_ = current;
        return place;
    }
    place = winner != nullptr ? RankWinner(records_, *winner) : 0;
    hofValid_ = false;
    messages_.ShowMessage(kCannotWriteMessage);
    return place;
}

}  // namespace halloffame
