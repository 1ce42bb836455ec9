#pragma once
// Hands a value from one writer thread to one reader thread without locks or waiting: the writer
// fills a spare copy and swaps it in; the reader takes the newest complete copy when there is one.

#include <atomic>
#include <cstdint>

namespace engine::audio {

template <class T>
class TripleBuffer {
public:
    // Writer side: the copy being prepared, then Publish.
    T& back() { return slots_[back_]; }
    void Publish() {
        const std::uint8_t previous =
            middle_.exchange(static_cast<std::uint8_t>(back_ | kFresh), std::memory_order_acq_rel);
        back_ = previous & kIndex;
    }

    // Reader side: true when a newer copy was taken into front().
    bool Take() {
        if ((middle_.load(std::memory_order_relaxed) & kFresh) == 0) return false;
        const std::uint8_t previous = middle_.exchange(front_, std::memory_order_acq_rel);
        front_ = previous & kIndex;
        return true;
    }
    const T& front() const { return slots_[front_]; }

private:
    static constexpr std::uint8_t kIndex = 3;
    static constexpr std::uint8_t kFresh = 4;

    T slots_[3]{};
    std::uint8_t back_ = 0;   // writer's
    std::uint8_t front_ = 1;  // reader's
    std::atomic<std::uint8_t> middle_{2};
};

}  // namespace engine::audio
