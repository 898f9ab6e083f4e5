/*
 * Checks how the hall of fame table is read from and written to its file of 80 records of 36
 * bytes, 2,880 bytes in all. A test typically builds a file image, damages or resizes it, writes
 * it to a temporary folder and loads it through a HallOfFameTable. It then compares the table, the
 * file and the copy set aside with what was written. Files that fail a test of size or content are
 * replaced by an empty table, and the original bytes must survive in the .bad file. The
 * parameterised suites share one fixture, and a second table over the same folder plays the part
 * of the next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "halloffame/hall_of_fame.h"
#include "hof_test_support.h"

namespace halloffame {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

TEST(HofRecordLayout, FieldsStandAtTheirOffsetsLittleEndian) {
    Bytes file(2880, 0);
    // The check value is arbitrary, not computed: decoding only transports it, and judging it is
    // left to the loading of the table.
    PutRecord(file, 1, Entry{"Zo\xEB", 7, 33, 45'678.0}, 0xBEEF);
    file[10] = 0x44;  // a name byte beyond the name's length
    // Bytes 23, 34 and 35 belong to no field. They get different non-zero values so that an
    // encoder which cleared or swapped them would be noticed, and so that a field read too wide
    // would give a wrong number.
    file[23] = 0x11;
    file[34] = 0x22;
    file[35] = 0x33;
    const std::span<const std::uint8_t, 36> bytes(file.data(), 36);

    HofRecord record{};
    DecodeHofRecord(bytes, record);
    EXPECT_EQ(HofName(record), "Zo\xEB");
    EXPECT_EQ(record.level, 7);
    EXPECT_EQ(record.moves, 33);
    EXPECT_EQ(double{record.date}, 45'678.0);
    EXPECT_EQ(int{record.check}, 0xBEEF);

    std::array<std::uint8_t, 36> written{};
    EncodeHofRecord(record, written);
    EXPECT_TRUE(std::equal(written.begin(), written.end(), bytes.begin()))
        << "the unused name bytes and the reserved bytes are carried as read";
}

class HofFileTest : public testing::Test {
  protected:
    fs::path File() const { return dir.Path() / "connect4.hof"; }
    fs::path Bad() const { return dir.Path() / "connect4.hof.bad"; }
    // Every call gives a fresh table over the same folder, so a second one knows only what the
    // first left in the file.
    HallOfFameTable NewTable() { return HallOfFameTable(messages, calendar, dir.Path()); }

    // The table in memory is the file's first 2,880 bytes, record for record.
    static void ExpectTableHoldsFile(const HallOfFameTable& table, const Bytes& file) {
        // Guards the indexing below. ASSERT leaves only this helper, so the calling test goes on
        // after a failure.
        ASSERT_GE(file.size(), 2880u);
        for (int number = 1; number <= 80; ++number) {
            std::array<std::uint8_t, 36> bytes{};
            EncodeHofRecord(table.Record(number), bytes);
            // Records are numbered from 1: record 1 starts at byte 0, and record 80 at 36 * 79 =
            // 2844, ending exactly at 2,880.
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), &file[36 * (number - 1)]))
                << "record " << number;
        }
    }

    // GoogleTest builds a new fixture for each test, so every test starts in its own folder and
    // with no messages shown.
    TempDir dir;
    RecordingMessages messages;
    FixedCalendar calendar;
};

TEST_F(HofFileTest, NoFileIsCreatedAsAnEmptyTableDatedToday) {
    HallOfFameTable table = NewTable();
    EXPECT_EQ(table.HofFileName(), File());
    // Building a table reads nothing; until LoadHallOfFame runs, its contents are pending and not
    // valid.
    EXPECT_TRUE(table.HofLoadPending());
    EXPECT_FALSE(table.HofValid());

    table.LoadHallOfFame();

    EXPECT_FALSE(table.HofLoadPending());
    EXPECT_TRUE(table.HofValid());
    EXPECT_TRUE(messages.shown.empty());
    ExpectResetTable(table, calendar.today);
    ExpectResetFile(ReadBytes(File()), calendar.today);
}

// Files of every size hold one entry (and past 2,880 bytes a tail of 0xA5): only a size of 80
// whole records is read; any other is moved aside whole to "connect4.hof.bad" and an empty table
// of 2,880 bytes written in its place. No message.
struct SizeCase {
    const char* name;
    std::size_t size;
    bool accepted;
    // GoogleTest finds this function by argument-dependent lookup and prints the name of the case
    // instead of its raw bytes.
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }
};

class HofFileSizes : public HofFileTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(HofFileSizes, OnlyEightyWholeRecordsAreRead) {
    Bytes file = FileImage({{1, Entry{"Anna", 5, 20}}});
    // Shrinking cuts the image off, growing fills it with 0xA5. At 2,879 bytes Anna's record is
    // still whole, so the refusal can come only from the size.
    file.resize(GetParam().size, 0xA5);
    WriteBytes(File(), file);

    HallOfFameTable table = NewTable();
    table.LoadHallOfFame();

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(table.HofValid());
    if (GetParam().accepted) {
        EXPECT_EQ(HofName(table.Record(1)), "Anna");
        ExpectTableHoldsFile(table, file);
        EXPECT_EQ(ReadBytes(File()), file) << "an accepted file is not written at loading";
        EXPECT_FALSE(fs::exists(Bad()));
    } else {
        ExpectResetTable(table, calendar.today);
        ExpectResetFile(ReadBytes(File()), calendar.today);
        EXPECT_EQ(ReadBytes(Bad()), file);
    }
}

// The whole records in a file are its size divided by 36, rounded down: 2879 gives 79, 2880 to
// 2915 give 80, and 2916 gives 81. The cases stand on both sides of each limit.
INSTANTIATE_TEST_SUITE_P(
    Sizes, HofFileSizes,
    testing::Values(SizeCase{"Empty", 0, false}, SizeCase{"OneByteShort", 2879, false},
                    SizeCase{"Exact", 2880, true}, SizeCase{"TwentyBytesOver", 2900, true},
                    SizeCase{"LastSizeOfEightyRecords", 2915, true},
                    SizeCase{"EightyOneRecords", 2916, false}, SizeCase{"FarTooLong", 5000, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HofFileTest, AnAcceptedFileKeepsItsTailWhenSaved) {
    Bytes file = FileImage({{1, Entry{"Anna", 5, 20}}});
    file.resize(2900, 0xA5);
    WriteBytes(File(), file);

    HallOfFameTable table = NewTable();
    table.LoadHallOfFame();
    // Bert's level 6 ranks above Anna's level 5, so he takes place 1 and her record moves down.
    // The save thus rewrites records while the 20 bytes after them must stay.
    EXPECT_EQ(table.AddWinner(0, "Bert", 6, 30), 1);

    const Bytes saved = ReadBytes(File());
    ASSERT_EQ(saved.size(), 2900u);
    EXPECT_TRUE(std::all_of(saved.begin() + 2880, saved.end(), [](auto b) { return b == 0xA5; }));
    ExpectTableHoldsFile(table, saved);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HofFileTest, AnOverlongFileIsSetAsideSoThatANewEntryLastsIntoTheNextRun) {
    Bytes file = FileImage({{1, Entry{"Anna", 5, 20}}});
    file.resize(2916, 0xA5);
    WriteBytes(File(), file);

    HallOfFameTable first = NewTable();
    first.LoadHallOfFame();
    // The replacement is written during loading, before any entry is added.
    EXPECT_EQ(fs::file_size(File()), 2880u);
    EXPECT_EQ(ReadBytes(Bad()), file);
    first.AddWinner(2, "Bert", 3, 15);

    HallOfFameTable next = NewTable();
    next.LoadHallOfFame();
    // AddWinner and HofRecordNumber take the strategy from 0 and the place from 1; strategy 2 had
    // no entries, so Bert stands at its first place.
    const HofRecord& entry = next.Record(HofRecordNumber(2, 1));
    EXPECT_EQ(HofName(entry), "Bert");
    EXPECT_EQ(entry.level, 3);
    EXPECT_EQ(entry.moves, 15);
    EXPECT_EQ(double{entry.date}, calendar.today);
    EXPECT_TRUE(messages.shown.empty());
}

// Another program changes the file's length between the load and a new entry. The entry is
// ranked into the file as it is then: a length of 80 whole records keeps its entries and its
// tail; any other fails the size test, so that file is moved aside and the entry goes into an
// empty table written as exactly 2,880 bytes, where the next load finds it.
struct GrownCase {
    const char* name;
    std::size_t length;
    // Equal to length where the file is accepted, otherwise the 2,880 bytes of a new table.
    std::size_t savedLength;
    bool keepsAnna;
    friend void PrintTo(const GrownCase& c, std::ostream* os) { *os << c.name; }
};

class HofFileChangedLength : public HofFileTest, public testing::WithParamInterface<GrownCase> {};

TEST_P(HofFileChangedLength, TheEntryIsSavedIntoTheFileAsItIsThen) {
    const GrownCase& c = GetParam();
    WriteBytes(File(), FileImage({{1, Entry{"Anna", 5, 20}}}));
    HallOfFameTable table = NewTable();
    table.LoadHallOfFame();
    // The table has already loaded Anna, so from here on memory and file disagree, and AddWinner
    // has to go by the file.
    Bytes changed = ReadBytes(File());
    changed.resize(c.length, 0xA5);
    WriteBytes(File(), changed);

    // The result is the place within the strategy, not the record number: strategy 2 is empty
    // whether or not the file is kept, so it is 1 in every case.
    EXPECT_EQ(table.AddWinner(2, "Bert", 3, 15), 1);

    const Bytes saved = ReadBytes(File());
    EXPECT_EQ(saved.size(), c.savedLength);
    ExpectTableHoldsFile(table, saved);
    // Anna disappears from memory as well when the file is refused, although she was loaded
    // before. In the case of 2,000 bytes her record was even intact; the size alone decides.
    EXPECT_EQ(HofName(table.Record(1)), c.keepsAnna ? "Anna" : "");
    if (c.savedLength > 2880) {
        EXPECT_TRUE(std::equal(saved.begin() + 2880, saved.end(), changed.begin() + 2880));
    }
    EXPECT_EQ(fs::exists(Bad()), !c.keepsAnna);
    if (!c.keepsAnna) {
        EXPECT_EQ(ReadBytes(Bad()), changed);
    }

    HallOfFameTable next = NewTable();
    next.LoadHallOfFame();
    EXPECT_EQ(HofName(next.Record(HofRecordNumber(2, 1))), "Bert");
    EXPECT_EQ(HofName(next.Record(1)), c.keepsAnna ? "Anna" : "");
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Lengths, HofFileChangedLength,
                         testing::Values(GrownCase{"GrownWithinTheLastRecord", 2915, 2915, true},
                                         GrownCase{"GrownTo3000Bytes", 3000, 2880, false},
                                         GrownCase{"ShrunkTo2000Bytes", 2000, 2880, false},
                                         GrownCase{"Emptied", 0, 2880, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Alterations of a file holding three entries of strategy 0 and one of strategy 1. What the
// check value does not cover passes; anything else empties the whole table without a message,
// the altered file kept aside.
struct ContentCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing and convert to
    // it.
    void (*alter)(Bytes& file);
    bool accepted;
    friend void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }
};

class HofFileContents : public HofFileTest, public testing::WithParamInterface<ContentCase> {};

TEST_P(HofFileContents, TheCheckCoversNameLevelAndMovesOnly) {
    Bytes file = FileImage({{1, Entry{"Anna", 5, 20}},
                            {2, Entry{"Bert", 5, 24}},
                            {3, Entry{"Cor", 3, 11}},
                            {11, Entry{"Dirk", 8, 7}}});
    // The alteration comes after FileImage has stored the check values, so a changed byte that the
    // check covers no longer agrees with them.
    GetParam().alter(file);
    WriteBytes(File(), file);

    HallOfFameTable table = NewTable();
    table.LoadHallOfFame();

    EXPECT_TRUE(messages.shown.empty());
    if (GetParam().accepted) {
        ExpectTableHoldsFile(table, file);
        EXPECT_EQ(ReadBytes(File()), file);
        EXPECT_FALSE(fs::exists(Bad()));
    } else {
        ExpectResetTable(table, calendar.today);
        ExpectResetFile(ReadBytes(File()), calendar.today);
        EXPECT_EQ(ReadBytes(Bad()), file);
    }
}

// A name longer than a record holds, with the check value of its first 20 characters.
void PutOverlongName(Bytes& file, std::uint8_t length) {
    const Entry entry{std::string(20, 'x'), 4, 17};
    PutRecord(file, 80, entry, CheckOf(entry));
    // Byte 0 of a record is the name's length. It is overwritten last, so that the check value
    // still fits and only the length can cause the refusal. In record 80 a length of 200 would run
    // from byte 2845 to 3044, beyond the end of the file.
    file[36 * 79] = length;
}

// Offsets are record start plus field: 36 + 2 is the "e" of Bert, 72 + 22 turns Cor's 11 moves
// into 10, and 36 + 30 lies in Bert's date. The swap exchanges record 2 with the empty record 41,
// which shows that neither a record's position nor a gap between entries is checked.
INSTANTIATE_TEST_SUITE_P(
    Contents, HofFileContents,
    testing::Values(
        ContentCase{"Untouched", [](Bytes&) {}, true},
        ContentCase{"OneNameCharacterChanged", [](Bytes& f) { f[36 + 2] = 'E'; }, false},
        ContentCase{"MovesChanged", [](Bytes& f) { f[72 + 22] = 10; }, false},
        ContentCase{"DateChanged", [](Bytes& f) { f[36 + 30] ^= 0x01; }, true},
        ContentCase{
            "RecordMovedToAnotherStrategy",
            [](Bytes& f) { std::swap_ranges(f.begin() + 36, f.begin() + 72, f.begin() + 36 * 40); },
            true},
        ContentCase{"EmptyNameWithALevelIsNotExamined",
                    [](Bytes& f) {
                        // Record 4 is otherwise unused. With an empty name, neither its level and
                        // moves nor its unrelated check value may lead to a refusal.
                        PutRecord(f, 4, Entry{"", 4, 9}, 0x1234);
                    },
                    true},
        ContentCase{"NameLengthTwentyOne", [](Bytes& f) { PutOverlongName(f, 21); }, false},
        ContentCase{"NameLengthTwoHundred", [](Bytes& f) { PutOverlongName(f, 200); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace halloffame
