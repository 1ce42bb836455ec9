#pragma once
// The template of the tutorial overlay, which sits outside the UI root's layers.

#include "engine/core/Template.h"

namespace content::screens {

engine::Template GuideHolder();

}  // namespace content::screens
