// Saves whose writes fail at once or stop halfway, made so by the limit on the size of the files
// that this process may write (RLIMIT_FSIZE): a write past it writes what fits and the next one
// fails with EFBIG, as on a full disk.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "halloffame/hall_of_fame.h"
#include "hof_test_support.h"
#include "storage/side_files.h"

namespace halloffame {
namespace {

namespace fs = std::filesystem;
using namespace test;
using namespace storage;

// For the length of a scope, no file this process writes grows beyond `bytes`. The signal that
// a write past the limit sends is ignored, so that the write fails instead.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        savedHandler_ = signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    sighandler_t savedHandler_;
};

struct FaultCase {
    const char* name;
    rlim_t limit;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class HofWriteFault : public testing::Test, public testing::WithParamInterface<FaultCase> {
  protected:
    fs::path File() const { return dir.Path() / "connect4.hof"; }

    // The files of the directory but the lock file, which stays once made.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            if (entry.path() != WithSuffix(File(), kLockSuffix))
                names.push_back(entry.path().filename());
        }
        return names;
    }

    TempDir dir;
    RecordingMessages messages;
    FixedCalendar calendar;
};

// An entry whose save fails: the old file is byte for byte as it was, no temporary file is left,
// and the entry lasts in memory for the rest of the run.
TEST_P(HofWriteFault, TheOldFileStaysAsItWas) {
    Bytes file = FileImage({{HofRecordNumber(6, 1), Entry{"Anna", 5, 20}}});
    file.resize(2900, 0xA5);  // a tail, so that the last write goes beyond the records
    WriteBytes(File(), file);
    HallOfFame table(messages, calendar, dir.Path());
    table.LoadHallOfFame();
    ASSERT_TRUE(messages.shown.empty());

    {
        const FileSizeLimit limit(GetParam().limit);
        EXPECT_EQ(table.AddWinner(6, "Bert", 6, 30), 1);
    }

    EXPECT_EQ(ReadBytes(File()), file);
    EXPECT_EQ(Names(), std::vector<std::string>{"connect4.hof"});
    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kCannotWriteMessage)});
    EXPECT_EQ(Group(table, 6), (std::vector<NameLevelMoves>{{"Bert", 6, 30}, {"Anna", 5, 20}}));
    EXPECT_FALSE(table.HofValid());
}

INSTANTIATE_TEST_SUITE_P(Limits, HofWriteFault,
                         testing::Values(FaultCase{"NothingWritten", 0},
                                         FaultCase{"StoppedInTheFirstRecord", 20},
                                         FaultCase{"StoppedHalfway", 1440},
                                         FaultCase{"StoppedBeforeTheTail", 2880},
                                         FaultCase{"StoppedInTheTail", 2890}),
                         [](const auto& info) { return std::string(info.param.name); });

// The repair of a bad file whose save fails: the bad file is kept aside all the same, and no
// half-written table takes its place.
class HofRepairWriteFault : public HofWriteFault {};

TEST_P(HofRepairWriteFault, KeepsTheBadFileAside) {
    Bytes file = FileImage({{1, Entry{"Anna", 5, 20}}});
    file[2] ^= 0x01;
    WriteBytes(File(), file);

    HallOfFame table(messages, calendar, dir.Path());
    {
        const FileSizeLimit limit(GetParam().limit);
        table.LoadHallOfFame();
    }

    EXPECT_EQ(ReadBytes(WithSuffix(File(), kBadSuffix)), file);
    EXPECT_EQ(Names(), std::vector<std::string>{"connect4.hof.bad"});
    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kCannotWriteMessage)});
    ExpectResetTable(table, calendar.today);
}

INSTANTIATE_TEST_SUITE_P(Limits, HofRepairWriteFault,
                         testing::Values(FaultCase{"NothingWritten", 0},
                                         FaultCase{"StoppedInTheFirstRecord", 20},
                                         FaultCase{"StoppedHalfway", 1440}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace halloffame
