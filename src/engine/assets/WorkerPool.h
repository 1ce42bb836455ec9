#pragma once
// A few threads that run file reads and parsing off the frame loop, first come first served.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Something running elsewhere that the frame loop can poll or wait for.
class Task {
public:
    bool IsDone() const;
    void Wait() const;
    void MarkDone();

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool done_ = false;
};

class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Posts `job`; `task` is marked done once it has returned.
    void Post(std::function<void()> job, std::shared_ptr<Task> task);
    // Returns once no job is queued or running.
    void WaitIdle();

private:
    struct Job {
        std::function<void()> run;
        std::shared_ptr<Task> task;
    };
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
