#pragma once
// The in-place list shuffle of the pop-up rotation, the lucky spin and the prize wheel. The partner
// of each index is drawn from every index but the last, so a list of two always comes back
// reversed and the last element always moves; players' odds were tuned with this order.

#include <cstddef>
#include <utility>

#include "engine/core/Random.h"

template <class List>
List& Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = engine::Random::Range(0, count - 1);
        if (j != i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
    return list;
}
