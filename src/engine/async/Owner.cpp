/*
 * Starts flows and keeps subscriptions for an object, and ends them with it. Entries that are over
 * are dropped whenever one is added.
 */
#include "engine/async/Owner.h"

Owner::~Owner() {
    Retire();
}

void Owner::Keep(Subscription subscription) {
    std::erase_if(subscriptions, [](const Subscription& kept) { return !kept.IsActive(); });
    subscriptions.push_back(std::move(subscription));
}

void Owner::Retire() {
    EndLifetime();
    subscriptions.clear();
    StopAll(tasks);
}

void Owner::Renew() {
    Retire();
    BeginNewLifetime();
}

TaskHandle Owner::Adopt(TaskState* state, std::vector<TaskHandle>& list) {
    if (state == nullptr) {
        return {};
    }
    // Detach() destroys a frame that has already finished, which turns this Ref false.
    const Ref<TaskState> flow = state;
    std::erase_if(list, [](const TaskHandle& task) { return !task.IsRunning(); });
    // Listed before it begins, so that StopAll() can reach it meanwhile.
    list.emplace_back(flow);
    flow->Detach();
    if (flow) {
        flow->Begin();
    }
    return TaskHandle(flow);
}

void Owner::StopAll(std::vector<TaskHandle>& list) {
    for (const TaskHandle& task : std::exchange(list, {})) {
        task.Stop();
    }
}
