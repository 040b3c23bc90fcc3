#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vorrand {

/// A few threads that share out a batch of jobs while the caller waits.
class Workers {
public:
    /// `worker` tells the threads apart, so that each can keep tools of its own.
    using Job = std::function<void(std::size_t job, std::size_t worker)>;

    Workers();
    ~Workers();

    std::size_t count() const { return threads_.size(); }
    /// Runs jobs 0 to `jobs` - 1 and returns when all are done. Rethrows what any of them threw.
    void run(std::size_t jobs, const Job& job);

private:
    void work(std::size_t worker);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const Job* job_ = nullptr;
    std::size_t jobs_ = 0;
    std::size_t started_ = 0;
    std::size_t done_ = 0;
    std::exception_ptr failure_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace vorrand
