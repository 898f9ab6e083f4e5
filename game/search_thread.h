#pragma once

#include <atomic>
#include <thread>

#include "engine/computer_player.h"
#include "engine/move_request.h"
#include "engine/search_control.h"

namespace game {

// The computer's search for one move at a time, on a thread of its own, so that the window's
// thread stays free to paint and to take input. The window's thread starts a search, reads how
// far it has come and takes its answer; nothing is called back across the threads.
class SearchThread : private engine::SearchControl {
  public:
    explicit SearchThread(engine::ComputerPlayer& player) : player_(player) {}
    // Gives up the search under way, if any, and waits for its thread.
    ~SearchThread() override { Stop(); }
    SearchThread(const SearchThread&) = delete;
    SearchThread& operator=(const SearchThread&) = delete;

    // Starts the search for `request`; a search under way is given up first.
    void Start(const engine::MoveRequest& request);
    // The progress steps the search has made so far (0..100).
    int StepsMade() const { return stepsMade_.load(std::memory_order_acquire); }
    // Whether a search has been started and its answer is still to be taken.
    bool Busy() const { return thread_.joinable(); }
    // Whether the answer is there to take.
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // The answer, once Finished; the thread is then free for the next search.
    engine::MoveResult TakeResult();
    // Gives up the search under way and waits until its thread has ended; the answer is dropped.
    void Stop();

  private:
    void OnProgressStep(int stepsMade) override {
        stepsMade_.store(stepsMade, std::memory_order_release);
    }

    engine::ComputerPlayer& player_;
    std::thread thread_;
    std::atomic<int> stepsMade_ = 0;
    std::atomic<bool> finished_ = false;
    engine::MoveResult result_;  // written by the search's thread before finished_ is set
};

}  // namespace game
