#include "engine/platform/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

class Workers {
public:
    Workers() {
        // Leave a core to the main thread; more than eight gain nothing on the pictures of one scene.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 9u) - 1;
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    }

    ~Workers() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            // A job still waiting is dropped: whoever waits for its result has gone with the program.
            jobs_.clear();
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void add(std::function<void()> job) {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

void inBackground(std::function<void()> job) {
    static Workers workers;
    workers.add(std::move(job));
}

}  // namespace engine
