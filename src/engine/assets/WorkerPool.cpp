/*
 * Runs posted jobs in order of arrival on a fixed set of threads that share one queue. Post queues
 * a job and wakes one thread; Work takes it, runs it unlocked and marks its task done, while
 * WaitIdle watches the queue and busy_ together.
 */
#include "engine/assets/WorkerPool.h"

namespace engine {

bool Task::IsDone() const {
    std::lock_guard lock(mutex_);
    return done_;
}

void Task::Wait() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return done_; });
}

void Task::MarkDone() {
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    changed_.notify_all();
}

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::Post(std::function<void()> job, std::shared_ptr<Task> task) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(job), std::move(task)});
    }
    wake_.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return queue_.empty() && busy_ == 0; });
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // Tests the queue rather than stopping_: jobs still waiting at destruction are run before
        // the threads leave.
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        // Jobs report their own failures; one that throws still ends its task.
        try {
            job.run();
        } catch (...) {
        }
        if (job.task) job.task->MarkDone();
        // Drops the job's captures outside the lock and before busy_ falls, so WaitIdle returns
        // only once the pool has let go of them.
        job = {};
        lock.lock();
        if (--busy_ == 0 && queue_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
