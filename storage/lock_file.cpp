#include "storage/lock_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>

#include "storage/system_calls.h"

// glibc before 2.41 names the thread of a SIGEV_THREAD_ID event only by its inner field.
#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace storage {

namespace {

using std::chrono::steady_clock;

// After the wait is over, the timer signals again this often: a signal that came just before
// flock began to block is then followed by another that ends it.
constexpr std::chrono::milliseconds kRepeat{10};

// The signal that ends a wait for the lock: the first real-time signal, which nothing else in
// the program uses. Its handler does nothing; installed without SA_RESTART, it makes a blocked
// flock return with EINTR.
int WakeSignal() {
    return SIGRTMIN;
}

void IgnoreWake(int) {}

bool WakeHandlerInstalled() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = IgnoreWake;
        sigemptyset(&action.sa_mask);
        return sigaction(WakeSignal(), &action, nullptr) == 0;
    }();
    return installed;
}

timespec ToTimespec(std::chrono::nanoseconds span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((span - seconds).count())};
}

// Sends the wake signal to the calling thread once `wait` has passed, and again every kRepeat
// after, for as long as it lives; the signal is unblocked in the thread meanwhile.
class WakeTimer {
  public:
    explicit WakeTimer(std::chrono::milliseconds wait) {
        sigset_t wake;
        sigemptyset(&wake);
        sigaddset(&wake, WakeSignal());
        pthread_sigmask(SIG_UNBLOCK, &wake, &savedMask_);

        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = WakeSignal();
        event.sigev_notify_thread_id = gettid();
        if (!WakeHandlerInstalled() || timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) return;
        created_ = true;
        // A zero value would disarm the timer instead of firing it at once.
        const itimerspec times{ToTimespec(kRepeat),
                               ToTimespec(std::max(wait, std::chrono::milliseconds(1)))};
        armed_ = timer_settime(timer_, 0, &times, nullptr) == 0;
    }
    ~WakeTimer() {
        if (created_) timer_delete(timer_);
        pthread_sigmask(SIG_SETMASK, &savedMask_, nullptr);
    }
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    bool Armed() const { return armed_; }

  private:
    sigset_t savedMask_{};
    timer_t timer_{};
    bool created_ = false;
    bool armed_ = false;
};

// What a flock that failed with `error` means.
LockResult FailedLock(int error, const std::filesystem::path& path) {
    if (error != ENOLCK && error != EOPNOTSUPP) return LockResult::Failed;
    static std::atomic<bool> told = false;
    if (!told.exchange(true)) {
        std::fprintf(stderr,
                     "kolomix: %s cannot be locked on its file system; its file is changed "
                     "without a lock\n",
                     path.c_str());
    }
    return LockResult::Unsupported;
}

}  // namespace

LockFile::~LockFile() {
    // Closing the lock file releases the lock.
    if (descriptor_ >= 0) close(descriptor_);
}

LockResult LockFile::Take(const std::filesystem::path& path, std::chrono::milliseconds wait) {
    if (descriptor_ >= 0) close(descriptor_);
    // Only locked, never written: read access is all it needs, even when another user made it.
    // Never through a symbolic link, which would make or lock a file elsewhere.
    descriptor_ = RetryInterrupted([&] {
        return open(path.c_str(),
                    O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0666);
    });
    if (descriptor_ < 0) return LockResult::Failed;

    // The lock is free nearly always: no timer then.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return LockResult::Held;
    if (errno != EWOULDBLOCK) return FailedLock(errno, path);

    // A blocking wait, no retries that others could overtake, ended by the timer's signal.
    const steady_clock::time_point deadline = steady_clock::now() + wait;
    const WakeTimer timer(wait);
    if (!timer.Armed()) return LockResult::Failed;
    for (;;) {
        if (flock(descriptor_, LOCK_EX) == 0) return LockResult::Held;
        if (errno != EINTR) return FailedLock(errno, path);
        if (steady_clock::now() >= deadline) return LockResult::TimedOut;
    }
}

}  // namespace storage
