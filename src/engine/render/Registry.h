#pragma once
// Every live instance of a component type, in the order they were made; destroyed ones drop out.

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class Registry {
public:
    static void Add(T* item) { Items().emplace_back(item); }
    // Live entries only.
    static const std::vector<Ref<T>>& Live() {
        auto& list = Items();
        Prune(list);
        return list;
    }
    // The first live entry that is active and enabled, or none.
    static T* FirstActive() {
        for (const Ref<T>& r : Live()) {
            if (r && r->isActiveAndEnabled()) return r.Get();
        }
        return nullptr;
    }

private:
    static std::vector<Ref<T>>& Items() {
        static std::vector<Ref<T>> items;
        return items;
    }
    static void Prune(std::vector<Ref<T>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
    }
};

}  // namespace engine
