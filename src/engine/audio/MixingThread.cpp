/*
 * Keeps one flag per thread that a scope sets and then restores, so scopes can nest.
 */
#include "engine/audio/MixingThread.h"

namespace engine::audio {

namespace {
thread_local bool mixing = false;
}  // namespace

bool IsMixing() { return mixing; }

MixingScope::MixingScope() : outer_(mixing) { mixing = true; }
MixingScope::~MixingScope() { mixing = outer_; }

}  // namespace engine::audio
