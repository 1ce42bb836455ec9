/*
 * Draws and measures text with the shared renderer and checks the reported metrics as well as the
 * pixels. Render gives a picture, its offset in the box and its metrics, while Measure gives the
 * metrics alone, which is enough for the fitting and wrapping tests. The helpers scan the alpha
 * channel for ink, so a picture of the right size that came out blank still fails. Glyph sizes
 * depend on the fonts, so the checks use bounds and comparisons rather than exact widths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/text/TextDirection.h"
#include "engine/text/TextRenderer.h"

using namespace engine;
using namespace engine::text;

namespace {

// The alpha of a pixel; every picture has four bytes a pixel.
int AlphaAt(const RenderedText& r, int x, int y) {
    // The casts come before the multiplication, so the index is not computed in int. In a picture
    // 10 wide, x 3 and y 2 make pixel 23, whose alpha is byte 95.
    return r.pixels[(static_cast<size_t>(y) * static_cast<size_t>(r.width) + static_cast<size_t>(x)) * 4 + 3];
}

// The columns that hold ink, as [first, last].
std::pair<int, int> InkColumns(const RenderedText& r) {
    // Without ink these values come back unchanged as {width, -1}, so last - first is negative and
    // a blank picture fails the width check.
    int first = r.width, last = -1;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            // Alpha of 64 or less is taken as the faint edge of a glyph and not as ink.
            if (AlphaAt(r, x, y) > 64) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TextStyle Style(float size = 40) {
    TextStyle s;
    s.size = size;
    return s;
}

}  // namespace

// The tag goes to style.language, while the language only names the test and its failure messages.
struct LanguageSample {
    const char* language;
    const char* tag;
    const char* text;
};

class EveryLanguage : public ::testing::TestWithParam<LanguageSample> {};

TEST_P(EveryLanguage, DrawsEveryCharacterFromSomeFont) {
    const LanguageSample& sample = GetParam();
    TextStyle style = Style(48);
    style.language = sample.tag;
    // The box is wide enough for each sample to stay on one line at size 48, which the line count
    // below relies on.
    const RenderedText r = TextRenderer::Get().Render(sample.text, style, {1400, 0});
    EXPECT_EQ(r.metrics.unknownGlyphs, 0) << sample.language;
    EXPECT_EQ(r.metrics.lineCount, 1) << sample.language;
    ASSERT_GT(r.width, 100) << sample.language;
    const auto [first, last] = InkColumns(r);
    EXPECT_GT(last - first, 100) << sample.language;
    // The style's direction is left at its default, so right-to-left has to come from the text or
    // its language tag.
    EXPECT_EQ(r.metrics.rightToLeft, std::string(sample.tag) == "ar") << sample.language;
}

// The lambda's result becomes part of the test name, so each language must be unique and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Thirteen, EveryLanguage,
                         ::testing::Values(LanguageSample{"English", "en", "Tap to start the music! 1,234 x5"},
                                           LanguageSample{"Russian", "ru", "Нажмите, чтобы начать музыку! Ёж"},
                                           LanguageSample{"Vietnamese", "vi", "Chạm để bắt đầu âm nhạc! Người ở"},
                                           LanguageSample{"Indonesian", "id", "Ketuk untuk memulai musik!"},
                                           LanguageSample{"Portuguese", "pt", "Toque para começar a música! Ação"},
                                           LanguageSample{"Spanish", "es", "¡Toca para empezar la música! ¿Año?"},
                                           LanguageSample{"Japanese", "ja", "タップして音楽を始めよう！ひらがな漢字"},
                                           LanguageSample{"Korean", "ko", "탭하여 음악을 시작하세요!"},
                                           LanguageSample{"German", "de", "Tippe, um die Musik zu starten! Größe"},
                                           LanguageSample{"Italian", "it", "Tocca per iniziare la musica! Città"},
                                           LanguageSample{"French", "fr", "Touchez pour lancer la musique ! Œuvre"},
                                           LanguageSample{"Turkish", "tr", "Müziği başlatmak için dokunun! İğne"},
                                           LanguageSample{"Arabic", "ar", "اضغط لبدء الموسيقى!"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(TextRenderer, RightToLeftRunsFromTheRightOfTheBox) {
    TextStyle style = Style(40);
    style.horizontalAlign = HorizontalAlign::Left;  // the start of the line
    const Vec2 box{800, 100};
    const RenderedText ltr = TextRenderer::Get().Render("123 abc", style, box);
    // The characters are those of ltr, so only the mark can have turned the direction.
    const RenderedText marked = TextRenderer::Get().Render(MarkRightToLeft("123 abc"), style, box);
    const RenderedText arabic = TextRenderer::Get().Render("مرحبا بالعالم", style, box);
    EXPECT_FALSE(ltr.metrics.rightToLeft);
    EXPECT_TRUE(marked.metrics.rightToLeft);
    EXPECT_TRUE(arabic.metrics.rightToLeft);
    EXPECT_LT(ltr.offset.x, 20.0f);
    // Offset plus width is the picture's right edge. Although the alignment is Left, a
    // right-to-left line starts at the right, so this edge must lie within 20 of 800.
    EXPECT_NEAR(marked.offset.x + static_cast<float>(marked.width), box.x, 20.0f);
    EXPECT_NEAR(arabic.offset.x + static_cast<float>(arabic.width), box.x, 20.0f);

    style.direction = Direction::RightToLeft;
    // The text has no right-to-left letter or mark, so the style's direction must win over what
    // the text suggests.
    EXPECT_TRUE(TextRenderer::Get().Measure("abc", style, box).rightToLeft);
    // Marking marked text changes nothing, so a caller need not know whether it was marked before.
    EXPECT_EQ(MarkRightToLeft(MarkRightToLeft("x")), MarkRightToLeft("x"));
}

TEST(TextRenderer, ArabicLettersJoin) {
    // A zero-width non-joiner between the letters keeps them in their separate forms, which are wider.
    const TextStyle style = Style(60);
    const float joined = TextRenderer::Get().Measure("سلسلة", style, {}).size.x;
    const float apart =
        TextRenderer::Get().Measure("س\xE2\x80\x8Cل\xE2\x80\x8Cس\xE2\x80\x8Cل\xE2\x80\x8Cة", style, {}).size.x;
    // The joined word must be at least 5 percent narrower. If joining were ignored, the two widths
    // would be nearly the same and this would fail.
    EXPECT_LT(joined, apart * 0.95f);
}

TEST(TextRenderer, ShrinkToFitTakesTheLargestSizeThatFits) {
    TextStyle style = Style();
    style.bestFit = true;
    style.minSize = 12;
    style.maxSize = 80;
    const Vec2 box{400, 120};
    struct Case {
        const char* text;
        bool atMax;
    };
    for (const Case& c : {Case{"Go", true}, Case{"Collect your daily reward and come back tomorrow", false}}) {
        const TextMetrics m = TextRenderer::Get().Measure(c.text, style, box);
        EXPECT_TRUE(m.fits) << c.text;
        EXPECT_LE(m.size.x, box.x + 0.5f) << c.text;
        EXPECT_LE(m.size.y, box.y + 0.5f) << c.text;
        if (c.atMax) {
            // The comparison is exact: the search must be able to return maxSize itself and not
            // just come close to it.
            EXPECT_EQ(m.fontSize, 80.0f) << c.text;
        } else {
            EXPECT_LT(m.fontSize, 80.0f) << c.text;
            // One size larger no longer fits: the search found the edge.
            TextStyle fixed = style;
            fixed.bestFit = false;
            fixed.size = m.fontSize + 1;
            const TextMetrics larger = TextRenderer::Get().Measure(c.text, fixed, box);
            // The larger size may fail in either of two ways, by its fits flag or by a block
            // taller than the box.
            EXPECT_FALSE(larger.fits && larger.size.y <= box.y) << c.text;
        }
    }
}

TEST(TextRenderer, ShrinkToFitKeepsWordsWhole) {
    TextStyle style = Style();
    style.bestFit = true;
    style.minSize = 10;
    style.maxSize = 100;
    // At 100 px the word would be cut across two lines, which fits the height but is not a fit.
    const TextMetrics m = TextRenderer::Get().Measure("Extraordinary", style, {300, 400});
    EXPECT_EQ(m.lineCount, 1);
    EXPECT_TRUE(m.fits);
    EXPECT_LE(m.size.x, 300.5f);

    // Even the smallest size is too large for this box. The search stops at minSize and reports
    // the misfit through fits, so a caller must read that flag and not assume that best fit
    // succeeded.
    const TextMetrics hopeless = TextRenderer::Get().Measure("Extraordinary", style, {20, 20});
    EXPECT_FALSE(hopeless.fits);
    EXPECT_EQ(hopeless.fontSize, 10.0f);
}

TEST(TextRenderer, WrapsAtTheBoxWidthAndPlacesTheBlock) {
    TextStyle style = Style(40);
    style.verticalAlign = VerticalAlign::Bottom;
    const Vec2 box{300, 400};
    const RenderedText r = TextRenderer::Get().Render("one two three four five six", style, box);
    EXPECT_GE(r.metrics.lineCount, 2);
    EXPECT_LE(r.metrics.size.x, box.x);
    // The picture's bottom edge (less its padding) sits on the box's bottom edge.
    EXPECT_NEAR(r.offset.y + static_cast<float>(r.height), box.y, 12.0f);

    // Without wrapping the box width no longer breaks the line, but a newline in the text still
    // does.
    style.wrap = false;
    EXPECT_EQ(TextRenderer::Get().Measure("one two three four five six", style, box).lineCount, 1);
    EXPECT_EQ(TextRenderer::Get().Measure("one\ntwo", style, box).lineCount, 2);
}

TEST(TextRenderer, OutlineBakesBothColours) {
    TextStyle style = Style(60);
    style.color = Color{1, 1, 1, 1};
    style.outlineWidth = 4;
    style.outlineColor = Color{1, 0, 0, 1};
    const RenderedText outlined = TextRenderer::Get().Render("O", style, {});
    style.outlineWidth = 0;
    const RenderedText plain = TextRenderer::Get().Render("O", style, {});
    // A plain picture is a mask that takes its colour when drawn, while an outlined one needs two
    // colours and so carries them in its pixels.
    EXPECT_FALSE(outlined.alphaMask);
    EXPECT_TRUE(plain.alphaMask);
    // An outline of 4 on both sides would add 8 columns; asking for more than 6 leaves room for
    // rounding.
    EXPECT_GT(outlined.width, plain.width + 6);

    bool red = false, white = false;
    for (size_t i = 0; i + 3 < outlined.pixels.size(); i += 4) {
        const auto* p = &outlined.pixels[i];
        // Red is 255 in both the outline and the fill, so green tells them apart. Only opaque
        // pixels count, since blended edges hold mixtures.
        if (p[3] == 255 && p[0] == 255 && p[1] == 0) red = true;
        if (p[3] == 255 && p[0] == 255 && p[1] == 255) white = true;
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(white);
    // A coverage picture is white with its coverage in every channel (premultiplied).
    for (size_t i = 0; i + 3 < plain.pixels.size(); i += 4) ASSERT_EQ(plain.pixels[i], plain.pixels[i + 3]);
}

TEST(TextRenderer, BrokenUtf8AndEmptyTextAreHarmless) {
    // The bytes FF and FE never occur in valid UTF-8; the readable text around them must still be
    // drawn.
    const RenderedText broken = TextRenderer::Get().Render("ok \xff\xfe end", Style(), {});
    EXPECT_GT(broken.width, 0);
    const RenderedText empty = TextRenderer::Get().Render("", Style(), {200, 50});
    // Empty text gives no picture even when the box has a size, so code that uses the result must
    // cope with zero width and an empty pixel buffer.
    EXPECT_EQ(empty.width, 0);
    EXPECT_TRUE(empty.pixels.empty());
    EXPECT_EQ(empty.metrics.lineCount, 0);
}
