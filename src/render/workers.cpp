/*
 * Shares out numbered jobs through counters under one mutex. run() sets them and sleeps; the
 * workers take the next number, do that job unlocked and raise the count of those done, and the
 * last one wakes the caller. Between batches no number is left to take, so the workers sleep.
 */
#include "render/workers.h"

#include <algorithm>
#include <utility>

namespace vorrand {

Workers::Workers() {
    // Each thread parses for itself, so beyond eight they would cost memory faster than they save
    // time.
    const std::size_t count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (std::size_t worker = 0; worker < count; ++worker) {
        threads_.emplace_back(&Workers::work, this, worker);
    }
}

Workers::~Workers() {
    {
        // Set under the lock, or a worker that has just tested closing_ and is about to sleep
        // would miss the wake-up.
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Workers::run(std::size_t jobs, const Job& job) {
    if (jobs == 0) return;
    std::unique_lock lock(mutex_);
    job_ = &job;
    jobs_ = jobs;
    started_ = done_ = 0;
    wake_.notify_all();
    finished_.wait(lock, [this] { return done_ == jobs_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Workers::work(std::size_t worker) {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return closing_ || started_ < jobs_; });
        if (closing_) return;
        const std::size_t job = started_++;
        std::exception_ptr failure;
        lock.unlock();
        try {
            (*job_)(job, worker);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // A failed job still counts as done, so the batch runs to its end; of several failures the
        // last is kept.
        if (failure) failure_ = failure;
        if (++done_ == jobs_) finished_.notify_one();
    }
}

}  // namespace vorrand
