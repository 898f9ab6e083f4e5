#include "halloffame/hall_of_fame.h"

#include <algorithm>
#include <cstring>

namespace halloffame {

HallOfFameTable::HallOfFameTable(HofMessages& messages, HofCalendar& calendar,
                                 const std::filesystem::path& startDirectory)
    : messages_(messages), calendar_(calendar), hofFileName_(startDirectory / kHofFileLeafName) {}

void HallOfFameTable::ResetHallOfFame() {
    for (THofRecord& record : HallOfFame) {
        record.NameLength = 0;
        record.Level = 0;
        record.Moves = 0;
        record.Date = calendar_.Today();
        record.Check = 0;
    }
}

bool HallOfFameTable::VerifyHallOfFame() const {
    return std::all_of(HallOfFame.begin(), HallOfFame.end(), [](const THofRecord& record) {
        if (record.NameLength == 0) return true;
        // A longer name than a record holds can only come from an altered file.
        return record.NameLength <= kNameCapacity && record.Check == HofCheckValue(record);
    });
}

void HallOfFameTable::LoadHallOfFame() {
    hofLoadPending_ = false;
    hofValid_ = false;

    const THofReadResult result = ReadHofFile(hofFileName_, HallOfFame);
    if (result == THofReadResult::rrFailed) messages_.ShowMessage(kCannotReadMessage);
    if (result == THofReadResult::rrRead) hofValid_ = VerifyHallOfFame();

    if (!hofValid_) {
        ResetHallOfFame();
        hofValid_ = true;
        // A file of 81 records or more would otherwise keep its tail and fail the size test at
        // every load, so that no entry ever lasted into the next run.
        WriteBack(result == THofReadResult::rrWrongSize);
    }
}

int HallOfFameTable::InsertWinner(int strategy, std::string_view name, std::uint8_t level,
                                  std::uint8_t moves) {
    if (strategy < 0 || strategy >= kStrategies) return 0;

    // The first place whose entry the new one outranks or ties; place 10 when there is none.
    int place = 1;
    while (place < kPlaces) {
        const THofRecord& entry = Place(strategy, place);
        if (entry.Level < level || (entry.Level == level && entry.Moves >= moves)) break;
        ++place;
    }

    // Move places place..9 one down, from the bottom. The name bytes beyond a name's length
    // and the reserved bytes belong to the place and stay.
    for (int from = kPlaces - 1; from >= place; --from) {
        const THofRecord& source = Place(strategy, from);
        THofRecord& target = Place(strategy, from + 1);
        const std::string_view sourceName = HofName(source);
        target.NameLength = source.NameLength;
        std::memcpy(target.Name, sourceName.data(), sourceName.size());
        target.Level = source.Level;
        target.Moves = source.Moves;
        target.Date = source.Date;
        target.Check = source.Check;
    }

    THofRecord& entry = Place(strategy, place);
    const std::size_t length = std::min<std::size_t>(name.size(), kNameCapacity);
    entry.NameLength = static_cast<std::uint8_t>(length);
    if (length > 0) std::memcpy(entry.Name, name.data(), length);
    entry.Level = level;
    entry.Moves = moves;
    entry.Date = calendar_.Today();
    entry.Check = HofCheckValue(entry);
    return place;
}

void HallOfFameTable::WriteBack(bool dropTail) {
    if (!hofValid_) return;
    if (!WriteHofFile(hofFileName_, HallOfFame, dropTail)) {
        hofValid_ = false;
        messages_.ShowMessage(kCannotWriteMessage);
    }
}

}  // namespace halloffame
