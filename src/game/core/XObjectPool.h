/*
 * Hands out objects from the front of a queue and takes them back at its end, making a new one
 * whenever no more than min are queued. Both ways run the pool's own callback first and then the
 * object's listener, if its type has one.
 */
#pragma once
// A first-in first-out pool of shared objects. `min` objects always stay queued, so the most
// recently recycled ones are not handed out again at once.

#include <functional>
#include <memory>
#include <queue>
#include <type_traits>

#include "game/core/IObjectOperateListener.h"

// The common base lets one map own pools of different element types and recover the exact type by
// dynamic_cast.
class ObjectPoolBase {
public:
    virtual ~ObjectPoolBase() = default;
};

template <class T>
class XObjectPool final : public ObjectPoolBase {
public:
    using Pointer = std::shared_ptr<T>;
    using Listener = std::function<void(const Pointer&)>;

    Pointer GetObject() {
        Pointer obj;
        // With min at 2, the first two recycled objects stay queued; after a third, the next call
        // returns the first.
        if (static_cast<int>(pool.size()) > min) {
            obj = pool.front();
            pool.pop();
        } else {
            obj = std::make_shared<T>();
        }
        if (onGetEvent) onGetEvent(obj);
        if (auto* listener = AsListener(obj)) listener->OnObjectGet();
        return obj;
    }

    void RecycleObject(const Pointer& obj) {
        // A null pointer is not queued, yet the recycle callback still receives it.
        if (obj) pool.push(obj);
        if (onRecyleEvent) onRecyleEvent(obj);
        if (auto* listener = AsListener(obj)) listener->OnObjectRecycle();
    }

    bool HasNext() const { return static_cast<int>(pool.size()) > min; }
    void SetOnRecycleEvent(Listener listener) { onRecyleEvent = std::move(listener); }
    void SetOnGetEvent(Listener listener) { onGetEvent = std::move(listener); }

    std::queue<Pointer> pool;
    Listener onRecyleEvent;
    Listener onGetEvent;
    int min = 2;

private:
    static IObjectOperateListener* AsListener(const Pointer& obj) {
        // dynamic_cast from a base without virtual functions does not compile, so plain types take
        // the other branch and have no listener.
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<IObjectOperateListener*>(obj.get());
        } else {
            return nullptr;
        }
    }
};
