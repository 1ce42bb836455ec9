// Opening a display: clear one-line errors when it cannot be had.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/render/Display.h"

using namespace engine;

TEST(Display, WindowWithoutAWindowSystemIsAClearError) {
    // The error can only be provoked where neither window system is announced in the environment,
    // so elsewhere the test skips.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a window system is present";
    if (Display::Current()) GTEST_SKIP() << "another display is open";
    DisplayOptions options;
    options.headless = false;
    try {
        auto display = Display::Open(options);
        FAIL() << "opened a window with no window system";
    } catch (const DisplayError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.find('\n'), std::string::npos);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix check.
        EXPECT_EQ(message.rfind("no display", 0), 0u) << message;
    }
    // A failed open must not leave a current display behind.
    EXPECT_EQ(Display::Current(), nullptr);
}

TEST(Display, OnlyOneOpensAtATimeAndAHeadlessOneReopens) {
    if (Display::Current()) GTEST_SKIP() << "another display is open";
    DisplayOptions options;
    options.headless = true;
    options.width = 32;
    options.height = 48;
    {
        // The inner scope ends the first display's life. Only then does Current() go back to null
        // and a new Open succeed; while it lives, a second Open throws.
        auto first = Display::Open(options);
        EXPECT_EQ(Display::Current(), first.get());
        EXPECT_EQ(first->width(), 32);
        EXPECT_EQ(first->height(), 48);
        EXPECT_THROW(Display::Open(options), DisplayError);
        // Four bytes for each pixel: 32 * 48 * 4 = 6144.
        EXPECT_EQ(first->ReadPixels().size(), 32u * 48u * 4u);
    }
    EXPECT_EQ(Display::Current(), nullptr);
    auto again = Display::Open(options);
    EXPECT_NE(again, nullptr);
}

TEST(Display, ALostSoundOutputIsReportedOnceAndALostMicrophoneNot) {
    if (Display::Current()) GTEST_SKIP() << "another display is open";
    DisplayOptions options;
    options.headless = true;
    auto display = Display::Open(options);
    // Device 7 is removed as an output and 8 as a capture device. Both events are queued before
    // one pump, so the display has to tell them apart by iscapture.
    for (const auto& [which, capture] : {std::pair{7u, 0}, std::pair{8u, 1}}) {
        SDL_Event e{};
        e.type = SDL_AUDIODEVICEREMOVED;
        e.adevice.which = which;
        e.adevice.iscapture = static_cast<Uint8>(capture);
        // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative
        // number on failure.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    display->PumpEvents();
    EXPECT_EQ(display->TakeRemovedAudioDevices(), std::vector<std::uint32_t>{7u});
    // Taking the list also empties it, so a loss is handed out once.
    EXPECT_TRUE(display->TakeRemovedAudioDevices().empty());
}

// Asking for 0 leaves the choice to the renderer: 1 for the software ones, in whatever letter
// case, otherwise up to 4 from what is offered. Any other request takes the smallest offered count
// that reaches it, or the largest if none does, except that 1 stays 1. With nothing offered the
// answer is 1.
TEST(Display, SamplesFollowTheRendererUnlessSet) {
    struct Case {
        int asked;
        const char* renderer;
        std::vector<int> offered;
        int want;
    } cases[] = {
        {0, "llvmpipe (LLVM 15.0.6, 256 bits)", {4}, 1},
        {0, "Gallium 0.4 on SOFTPIPE", {8, 4, 2}, 1},
        {0, "Software Rasterizer (swrast)", {8, 4, 2}, 1},
        {0, "Mali-G78", {16, 8, 4, 2}, 4},
        {0, "AMD Radeon RX 6600", {2}, 2},  // the driver's most
        {0, "", {8, 4, 2}, 4},
        {2, "llvmpipe (LLVM 15.0.6, 256 bits)", {8, 4, 2}, 2},  // a setting wins
        {2, "llvmpipe (LLVM 15.0.6, 256 bits)", {4}, 4},        // rounded up as the driver does
        {8, "Mali-G78", {4, 2}, 4},
        {1, "Mali-G78", {16}, 1},
        {0, "Mali-G78", {}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseSamples(c.asked, c.renderer, c.offered), c.want) << c.asked << ", " << c.renderer;
    }
}
