#pragma once
// A stored tutorial step that reads as a fixed value while the launch object's debug switch is on;
// the stored value itself is left alone.

#include <string>

#include "engine/store/Stored.h"

class GuideStep {
public:
    GuideStep(std::string key, int def, int debugValue) : stored_(std::move(key), def), debugValue_(debugValue) {}
    int Get() const;
    void Set(int value) const { stored_.Set(value); }
    operator int() const { return Get(); }
    const std::string& key() const { return stored_.key(); }

private:
    engine::Stored<int> stored_;
    int debugValue_;
};
