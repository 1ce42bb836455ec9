#pragma once
// The twelve cats of the shop, in the order of the role catalogue: the free cream cat first, the
// dearer ones dressed more richly.

#include <array>

#include "content/run/models/Cat.h"

namespace content::run {

inline constexpr int kCatStyleCount = 12;

const std::array<CatStyle, kCatStyleCount>& CatStyles();

}  // namespace content::run
