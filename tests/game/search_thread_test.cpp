#include "game/search_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/standalone_engine.h"

namespace game {
namespace {

using namespace engine;

// Waits, within a minute, until `done` holds.
template <typename Done>
bool WaitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A search of a few seconds: level 8 from the fourth disc.
MoveRequest LongRequest() {
    MoveRequest request;
    request.strength = StrengthOfLevel(8);
    request.analysis = true;
    EXPECT_EQ(ComputerTurnOf("OX/OX/O////", request.position), "");
    return request;
}

// A search given up halfway leaves nothing behind: the same request then answers exactly as a
// fresh player answers it.
TEST(SearchThread, ASearchGivenUpLeavesNothingBehind) {
    SetTickClock clock;
    ComputerPlayer player(clock);
    SearchThread search(player);
    const MoveRequest request = LongRequest();

    search.Start(request);
    ASSERT_TRUE(WaitFor([&] { return search.StepsMade() >= 5 || search.Finished(); }));
    search.Stop();
    EXPECT_FALSE(search.Busy());

    search.Start(request);
    ASSERT_TRUE(WaitFor([&] { return search.Finished(); }));
    EXPECT_EQ(search.StepsMade(), kProgressSteps);
    const MoveResult again = search.TakeResult();
    EXPECT_FALSE(search.Busy());

    StandaloneEngine fresh;
    const MoveResult expected = fresh.player.Play(request, fresh.control);
    EXPECT_EQ(again.column, expected.column);
    EXPECT_EQ(again.strategyColumn, expected.strategyColumn);
    EXPECT_EQ(again.analysis, expected.analysis);
    EXPECT_EQ(again.stepsBeforeFinish, expected.stepsBeforeFinish);
    EXPECT_EQ(again.positionsSearched, expected.positionsSearched);
}

// The thread's end gives up a search under way: nothing waits for it to finish.
TEST(SearchThread, ItsEndGivesUpTheSearch) {
    SetTickClock clock;
    ComputerPlayer player(clock);
    {
        SearchThread search(player);
        search.Start(LongRequest());
    }
    SUCCEED();
}

}  // namespace
}  // namespace game
