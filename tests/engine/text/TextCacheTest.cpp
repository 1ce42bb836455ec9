#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/text/TextCache.h"

using namespace engine;
using namespace engine::text;

namespace {

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// A score that counts up draws a new string each frame, and often returns to one it drew before.
TEST_F(TextCacheTest, CountingScoreLaysOutEachValueOnce) {
    TextCache& cache = TextCache::Get();
    cache.SetCapacity(1000, 256u << 20);
    TextStyle style;
    style.size = 64;
    style.outlineWidth = 3;
    const Vec2 box{600, 120};

    const long long layoutsBefore = TextRenderer::Get().layoutCount();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) cache.Render(std::to_string(i * 37), style, box);
    const double firstMs = MillisecondsSince(start);
    const long long layouts = TextRenderer::Get().layoutCount() - layoutsBefore;

    start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) cache.Render(std::to_string(i * 37), style, box);
    const double repeatMs = MillisecondsSince(start);

    EXPECT_EQ(layouts, 1000);
    EXPECT_EQ(TextRenderer::Get().layoutCount() - layoutsBefore, 1000);
    EXPECT_EQ(cache.stats().misses, 1000);
    EXPECT_EQ(cache.stats().hits, 1000);
    EXPECT_LT(repeatMs, firstMs / 10);
#if !defined(MARIMBOLA_SANITIZED) && !defined(MARIMBOLA_DEBUG_BUILD)
    // Even a value never seen before stays far inside one frame.
    EXPECT_LT(firstMs / 1000, 2.0);
#endif
    RecordProperty("first_ms_per_value", std::to_string(firstMs / 1000));
    RecordProperty("repeat_us_per_value", std::to_string(repeatMs));
    std::printf("distinct: %.3f ms a value, repeated: %.2f us a value\n", firstMs / 1000, repeatMs);
}

TEST_F(TextCacheTest, KeyHoldsWhatChangesThePicture) {
    TextCache& cache = TextCache::Get();
    TextStyle style;
    const auto a = cache.Render("Play", style, {300, 100});
    style.color = Color{1, 0, 0, 1};  // tinted when drawn: the same picture
    EXPECT_EQ(cache.Render("Play", style, {300, 100}), a);
    style.size = 41;
    EXPECT_NE(cache.Render("Play", style, {300, 100}), a);
    style.size = 40;
    EXPECT_NE(cache.Render("Play", style, {301, 100}), a);
    style.outlineWidth = 2;  // an outline bakes the colours in
    const auto red = cache.Render("Play", style, {300, 100});
    style.color = Color{0, 0, 1, 1};
    EXPECT_NE(cache.Render("Play", style, {300, 100}), red);
}

// A label on screen holds its picture and asks for it each frame: passing the budget must not drop
// it, or it would be laid out again every frame.
TEST_F(TextCacheTest, OldestUnheldEntriesGoFirstAndHeldOnesStay) {
    TextCache& cache = TextCache::Get();
    cache.SetCapacity(3, 1u << 30);
    const TextStyle style;
    const auto shown = cache.Render("1", style, {});
    for (const char* s : {"2", "3", "4", "5"}) cache.Render(s, style, {});
    EXPECT_EQ(cache.stats().entries, 3u);
    const long long misses = cache.stats().misses;
    for (const char* s : {"1", "4", "5"}) EXPECT_EQ(cache.Render(s, style, {}) == shown, s == std::string("1"));
    EXPECT_EQ(cache.stats().misses, misses);
    cache.Render("2", style, {});
    EXPECT_EQ(cache.stats().misses, misses + 1);

    // A byte budget below one picture keeps only what is held.
    cache.SetCapacity(100, 1);
    EXPECT_EQ(cache.stats().entries, 1u);
    EXPECT_EQ(cache.stats().bytes, shown->pixels.size());
    EXPECT_EQ(cache.Render("1", style, {}), shown);

    Runtime::Get().Reset();
    EXPECT_EQ(cache.stats().entries, 0u);
    EXPECT_EQ(cache.stats().hits, 0);
}
