/*
 * Runs the computer player's search on a thread that is joined before its answer is used.
 */
#include "game/search_thread.h"

namespace game {

void SearchThread::Start(const engine::MoveRequest& request) {
    Stop();
    // Cleared only after the join, so the old search cannot miss its stop.
    ClearStop();
    stepsMade_.store(0, std::memory_order_relaxed);
    finished_.store(false, std::memory_order_relaxed);
    thread_ = std::thread([this, request] {
        result_ = player_.Play(request, *this);
        finished_.store(true, std::memory_order_release);
    });
}

engine::MoveResult SearchThread::TakeResult() {
    thread_.join();
    return result_;
}

void SearchThread::Stop() {
    if (!thread_.joinable()) return;
    RequestStop();
    thread_.join();
}

}  // namespace game
