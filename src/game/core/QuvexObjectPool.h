#pragma once
// Pools by name, shared by every caller that asks with the same name and element type.

#include <map>
#include <memory>
#include <string>

#include "game/core/StaticState.h"
#include "game/core/XObjectPool.h"

class QuvexObjectPool {
public:
    // The pool of that name, made on first use; none when the name holds a pool of another type.
    template <class T>
    static XObjectPool<T>* CreateObjectPool(const std::string& poolName) {
        auto& map = objectPoolMap();
        if (auto it = map.find(poolName); it != map.end()) return dynamic_cast<XObjectPool<T>*>(it->second.get());
        auto pool = std::make_unique<XObjectPool<T>>();
        auto* raw = pool.get();
        map.emplace(poolName, std::move(pool));
        return raw;
    }

private:
    static std::map<std::string, std::unique_ptr<ObjectPoolBase>>& objectPoolMap() {
        static std::map<std::string, std::unique_ptr<ObjectPoolBase>> map;
        static const bool hooked = (StaticState::OnReset([] { map.clear(); }), true);
        (void)hooked;
        return map;
    }
};
