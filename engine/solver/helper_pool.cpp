#include "helper_pool.h"

#include <utility>

namespace solver {

HelperPool::HelperPool(int helpers) {
    for (int helper = 0; helper < helpers; ++helper)
        threads_.emplace_back(&HelperPool::Help, this, helper);
}

HelperPool::~HelperPool() {
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        stop_.store(true);
    }
    posted_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void HelperPool::Post(Task task, Kind kind) {
    {
        const std::lock_guard lock(mutex_);
        task_ = std::move(task);
        kind_ = kind;
        ++taskNumber_;
        helpersBusy_ = Size();
    }
    posted_.notify_all();
}

void HelperPool::Stop() {
    std::unique_lock lock(mutex_);
    stop_.store(true);
    finished_.wait(lock, [this] { return helpersBusy_ == 0; });
    stop_.store(false, std::memory_order_relaxed);
}

void HelperPool::Help(int helper) {
    std::uint64_t done = 0;
    for (;;) {
        Task task;
        Kind kind{};
        {
            std::unique_lock lock(mutex_);
            posted_.wait(lock, [&] { return quitting_ || taskNumber_ != done; });
            if (quitting_) return;
            done = taskNumber_;
            task = task_;
            kind = kind_;
        }
        const int answer = task(helper);
        // A background task answers nothing, so it stops no one.
        const bool first = kind == Kind::Race && !stop_.exchange(true);
        const std::lock_guard lock(mutex_);
        if (first) helperAnswer_ = answer;
        if (--helpersBusy_ == 0) finished_.notify_one();
    }
}

}  // namespace solver
