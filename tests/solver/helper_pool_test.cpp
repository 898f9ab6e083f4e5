#include "engine/solver/helper_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace solver {
namespace {

// Waits, without sleeping, until the pool's task is told to stop.
void AwaitStop(const HelperPool& pool) {
    while (!pool.StopFlag().load())
        std::this_thread::yield();
}

TEST(HelperPoolTest, EveryHelperRunsEachTaskOnce) {
    HelperPool pool(3);
    std::atomic<int> runs[3] = {0, 0, 0};
    for (int task = 0; task < 2; ++task) {
        pool.Post(
            [&](int helper) {
                ++runs[helper];
                return 0;
            },
            HelperPool::Kind::Background);
        pool.Stop();
    }
    for (const std::atomic<int>& count : runs)
        EXPECT_EQ(count.load(), 2);
}

TEST(HelperPoolTest, AHelperThatFinishesFirstAnswersTheRace) {
    HelperPool pool(1);
    pool.Post([](int) { return 7; }, HelperPool::Kind::Race);
    AwaitStop(pool);  // the helper's answer stops the caller
    EXPECT_FALSE(pool.ClaimRace());
    pool.Stop();
    EXPECT_EQ(pool.HelperAnswer(), 7);
}

TEST(HelperPoolTest, TheCallerThatFinishesFirstStopsTheHelpers) {
    HelperPool pool(2);
    pool.Post(
        [&](int) {
            AwaitStop(pool);
            return 7;
        },
        HelperPool::Kind::Race);
    EXPECT_TRUE(pool.ClaimRace());
    pool.Stop();
    // The pool is idle again, with the flag down for the next task.
    EXPECT_FALSE(pool.StopFlag().load());
}

}  // namespace
}  // namespace solver
