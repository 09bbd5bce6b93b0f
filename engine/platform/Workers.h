// A few threads for work that needs no graphics context, such as decoding pictures, so that a scene's
// pictures are decoded side by side while it is being built.
#pragma once

#include <functional>
#include <future>
#include <memory>

namespace engine {

// Runs `job` on one of the workers. The workers take jobs in the order given.
void inBackground(std::function<void()> job);

// The same, with the job's result to be collected.
template <typename Job>
auto resultInBackground(Job job) -> std::future<decltype(job())> {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    inBackground([task = std::move(task)] { (*task)(); });
    return result;
}

}  // namespace engine
