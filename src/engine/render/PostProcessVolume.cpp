/*
 * Enters a volume in the registry on construction, which active() searches for the first enabled
 * one.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/Registry.h"

namespace engine {

PostProcessVolume::PostProcessVolume() { Registry<PostProcessVolume>::Add(this); }

PostProcessVolume* PostProcessVolume::active() { return Registry<PostProcessVolume>::FirstActive(); }

}  // namespace engine
