#pragma once

#include "engine/core/Engine.h"

#include <span>

// The enabled components of one kind, in the order they were enabled. Each adds and removes itself.
template <class T>
class ActiveList {
public:
    static std::span<T* const> All() { return Engine::Service<ActiveList>().items; }
    static void Add(T* item) { Engine::Service<ActiveList>().items.push_back(item); }
    static void Remove(T* item) { std::erase(Engine::Service<ActiveList>().items, item); }

private:
    std::vector<T*> items;
};
