/*
 * Ranks winners into a table of ten places per strategy and checks or empties such a table. The
 * work is done on whichever table is passed in, so the same code serves the one held in memory and
 * a fresh copy read from the file under the lock. Nothing here touches the disk. Ranking trusts
 * its strategy, so callers check the range first.
 */
#include "halloffame/hall_of_fame.h"

#include <algorithm>
#include <cstring>

#include "halloffame/hof_paths.h"

namespace halloffame {

namespace {

HofRecord& Place(StoredRecords& table, int strategy, int place) {
    // Record numbers start at 1, the array at 0.
    return table[HofRecordNumber(strategy, place) - 1];
}

}  // namespace

HallOfFame::HallOfFame(HofMessages& messages, HofCalendar& calendar,
                       const std::filesystem::path& startDirectory,
                       std::chrono::milliseconds lockWait)
    : HallOfFame(messages, calendar, HofFilePath{startDirectory / kHofFileName}, lockWait) {}

HallOfFame::HallOfFame(HofMessages& messages, HofCalendar& calendar, const HofFilePath& hofFile,
                       std::chrono::milliseconds lockWait)
    : messages_(messages), calendar_(calendar), lockWait_(lockWait), hofFileName_(hofFile.file) {}

void HallOfFame::ResetTable(StoredRecords& table) {
    for (HofRecord& record : table) {
        record.nameLength = 0;
        record.level = 0;
        record.moves = 0;
        record.date = calendar_.Today();
        // A zero check passes verification because records without a name are skipped there.
        record.check = 0;
    }
}

bool HallOfFame::VerifyTable(const StoredRecords& table) {
    return std::all_of(table.begin(), table.end(), [](const HofRecord& record) {
        // The length is tested first, so the check value is never computed over a name longer than
        // the record holds.
        if (record.nameLength == 0) return true;
        // A longer name than a record holds can only come from an altered file.
        return record.nameLength <= kNameCapacity && record.check == HofCheckValue(record);
    });
}

int HallOfFame::RankWinnerInMemory(int strategy, std::string_view name, std::uint8_t level,
                                   std::uint8_t moves) {
    if (strategy < 0 || strategy >= kStrategies) return 0;
    return RankWinner(records_, Winner{strategy, name, level, moves});
}

int HallOfFame::RankWinner(StoredRecords& table, const Winner& winner) {
    const int strategy = winner.strategy;

    // The first place whose entry the new one outranks or ties; place 10 when there is none.
    int place = 1;
    // Place 10 is never compared: its entry drops out whatever its rank. An emptied record has
    // level 0, so a winner of level 1 or more stops there at the latest.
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
        // For place 8, 9 goes to 10 and then 8 to 9; the other order would overwrite 9 before it
        // was copied. For place 10 nothing moves.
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
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (length > 0) std::memcpy(entry.name, winner.name.data(), length);
    entry.level = winner.level;
    entry.moves = winner.moves;
    entry.date = calendar_.Today();
    // Computed last, from the finished entry; a field changed afterwards could make verification
    // fail.
    entry.check = HofCheckValue(entry);
    return place;
}

}  // namespace halloffame
