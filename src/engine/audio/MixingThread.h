#pragma once
// Marks the code that runs while a block is mixed, so that tests can prove what it never does
// (allocate, read a file).

namespace engine::audio {

// True on a thread while it is inside the mixing function.
bool IsMixing();

class MixingScope {
public:
    MixingScope();
    ~MixingScope();
    MixingScope(const MixingScope&) = delete;
    MixingScope& operator=(const MixingScope&) = delete;

private:
    bool outer_;
};

}  // namespace engine::audio
