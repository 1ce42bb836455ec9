// The UI's draw lists over the scene: clipping, alpha-mask textures, order, bad lists, and the
// batching of neighbouring commands through the atlas.

#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/UiAtlas.h"
#include "engine/render/UiDrawList.h"

using namespace render_test;

namespace {

// Builds draw lists by hand, so a test decides every vertex, clip and command itself. Lists are
// submitted first, a frame is drawn next, and pixels or the draw count are read last.
class UiPass : public RenderFixture {
protected:
    // A quad over the rectangle (x0, y0)-(x1, y1) in screen pixels, origin bottom left.
    static void AddQuad(UiDrawList& list, Vec4 r, const Color& color, std::shared_ptr<Texture> texture = nullptr,
                        Vec4 clip = Vec4(-1e9f, -1e9f, 1e9f, 1e9f), bool alphaMask = false) {
        // Indices count from the start of the list, so the base is taken before the new vertices
        // go in. A second quad has base 4 and the indices 4, 5, 6, 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(list.vertices.size());
        // The rectangle's x and y are its lower left corner, z and w its upper right one. The v
        // coordinate runs from 1 at the bottom to 0 at the top.
        list.vertices.push_back({{r.x, r.y}, {0, 1}, color});
        list.vertices.push_back({{r.z, r.y}, {1, 1}, color});
        list.vertices.push_back({{r.z, r.w}, {1, 0}, color});
        list.vertices.push_back({{r.x, r.w}, {0, 0}, color});
        UiDrawCommand c;
        c.texture = std::move(texture);
        c.clip = clip;
        // Must be read before the six indices are added below, or the command would start past its
        // own quad.
        c.firstIndex = static_cast<std::uint32_t>(list.indices.size());
        c.indexCount = 6;
        c.alphaMask = alphaMask;
        list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        list.commands.push_back(c);
    }
    static constexpr Vec4 kWhole{0, 0, kWidth, kHeight};
    // So large that it cuts nothing on the screen.
    static constexpr Vec4 kNoClip{-1e9f, -1e9f, 1e9f, 1e9f};

    // A texture of one colour (premultiplied), `side` pixels square.
    static std::shared_ptr<Texture> Plain(const Rgba& c, int side = 4) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < side * side; ++i) {
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                         static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.a)});
        }
        return Texture::FromPixels(side, side, pixels);
    }
    // Coverage only, full everywhere: drawn in the vertex colour.
    static std::shared_ptr<Texture> Coverage() {
        // The colour is zero, so drawing this without the alpha mask flag would give black and not
        // the vertex colour.
        auto t = Plain({0, 0, 0, 255});
        t->name = "text";
        return t;
    }
    // Draws a frame and gives the number of draws the UI took in it. Lists have to be submitted
    // beforehand, and a Read afterwards sees this same frame.
    int DrawCalls() {
        Draw();
        return RenderSystem::Get().lastFrame().uiDrawCalls;
    }
};

}  // namespace

TEST_F(UiPass, ClipRectangleCutsTheQuadAndTheQueueEmptiesAfterDrawing) {
    MakeCamera(Vec3(0, 0, -5), Color{0, 0, 0, 1});
    UiDrawList list;
    // Clipped to the left half of the screen.
    AddQuad(list, kWhole, {1, 1, 1, 1}, nullptr, Vec4(0, 0, kWidth / 2, kHeight));
    // The queue is handed a pointer, so the list stays in scope until Draw has run.
    UiDrawQueue::Submit(&list);
    Draw();
    EXPECT_TRUE(Near(Read(10, 10), {255, 255, 255}));
    EXPECT_TRUE(Near(Read(kWidth - 10, 10), {0, 0, 0}));
    EXPECT_TRUE(UiDrawQueue::lists().empty());
    // Not submitted again: the next frame has no UI.
    EXPECT_TRUE(Near(DrawAndRead(10, 10), {0, 0, 0}));
}

TEST_F(UiPass, AlphaMaskTextureIsCoverageTintedByTheVertexColour) {
    // Coverage only: rgb zero, alpha full on the left column and zero on the right.
    std::vector<std::uint8_t> pixels = {0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0};
    auto mask = Texture::FromPixels(2, 2, pixels);
    // Stretching two columns over the whole screen would otherwise blend them into each other;
    // nearest keeps each half purely on or off.
    mask->filter = Texture::Filter::Nearest;
    UiDrawList list;
    AddQuad(list, kWhole, {0, 1, 0, 1}, mask, Vec4(-1e9f, -1e9f, 1e9f, 1e9f), true);
    UiDrawQueue::Submit(&list);
    Draw();
    EXPECT_TRUE(Near(Read(5, kHeight / 2), {0, 255, 0}));
    EXPECT_TRUE(Near(Read(kWidth - 5, kHeight / 2), {0, 0, 0}));
}

TEST_F(UiPass, ListsDrawFromLowToHighSortingOrderOverTheScene) {
    MakeCamera(Vec3(0, 0, -5), Color{0, 0, 1, 1});
    UiDrawList top, bottom;
    // The list with the higher order is submitted first, so drawing in order of submission would
    // put green over the red and fail.
    top.sortingOrder = 5;
    AddQuad(top, Vec4(0, 0, kWidth / 2, kHeight), {1, 0, 0, 1});
    // The vertex alpha is not multiplied into the colour beforehand: green at 0.5 over blue gives
    // 0, 128, 128 where the red list does not cover it.
    AddQuad(bottom, kWhole, {0, 1, 0, 0.5f});
    UiDrawQueue::Submit(&top);
    UiDrawQueue::Submit(&bottom);
    Draw();
    EXPECT_TRUE(Near(Read(5, 5), {255, 0, 0}));
    // Half green over the scene's blue.
    EXPECT_TRUE(Near(Read(kWidth - 5, 5), {0, 128, 128}));
}

TEST_F(UiPass, ListPointingOutsideItsVerticesIsSkipped) {
    UiDrawList broken;
    AddQuad(broken, kWhole, {1, 1, 1, 1});
    // The list has four vertices, so index 999 points far past them.
    broken.indices[2] = 999;
    UiDrawList overrun;
    AddQuad(overrun, kWhole, {1, 1, 1, 1});
    // Here each index is good, but the command claims 600 of them where the list holds 6. The two
    // lists therefore break different rules, and both must leave the screen black.
    overrun.commands[0].indexCount = 600;
    UiDrawQueue::Submit(&broken);
    UiDrawQueue::Submit(&overrun);
    EXPECT_TRUE(Near(DrawAndRead(10, 10), {0, 0, 0}));
}

// Four commands with a picture, a coverage mask, no texture and a half-transparent picture need
// only one draw, and each must still come out in its own colours.
TEST_F(UiPass, NeighboursWithOtherSmallTexturesDrawAsOneAndKeepTheirColours) {
    UiDrawList list;
    const float third = kWidth / 3.0f;
    AddQuad(list, Vec4(0, 0, third, kHeight), {1, 1, 1, 1}, Plain({255, 0, 0, 255}));
    AddQuad(list, Vec4(third, 0, 2 * third, kHeight), {0, 1, 0, 1}, Coverage(), kNoClip, true);
    AddQuad(list, Vec4(2 * third, 0, kWidth, kHeight / 2.0f), {0, 0, 1, 1});
    // Half-transparent red over the blue: the page keeps premultiplied alpha.
    AddQuad(list, Vec4(2 * third, 0, kWidth, kHeight / 4.0f), {1, 1, 1, 1}, Plain({128, 0, 0, 128}));
    UiDrawQueue::Submit(&list);
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_TRUE(Near(Read(10, kHeight / 2), {255, 0, 0}));
    EXPECT_TRUE(Near(Read(kWidth / 2, kHeight / 2), {0, 255, 0}));
    // Read counts rows from the top while quads count from the bottom, so 20 rows below the middle
    // is inside the blue half but still above the red quarter.
    EXPECT_TRUE(Near(Read(kWidth - 5, kHeight / 2 + 20), {0, 0, 255}));
    // The red is already multiplied by its alpha, so it is added whole: 128 of red, plus blue at
    // 255 * (1 - 128/255) = 127. Multiplying by alpha again would give about 64 of red.
    EXPECT_TRUE(Near(Read(kWidth - 5, kHeight - 10), {128, 0, 127}));
    // Near the top of the screen, above the blue quad's half height, nothing was drawn.
    EXPECT_TRUE(Near(Read(kWidth - 5, 10), {0, 0, 0}));
}

TEST_F(UiPass, CommandsThatCannotShareADrawKeepTheirOwn) {
    const Vec4 left(0, 0, kWidth / 2.0f, kHeight), right(kWidth / 2.0f, 0, kWidth, kHeight);
    struct Case {
        const char* what;
        // Fills an empty list for the case; the number beside it is how many draws that list must
        // take.
        std::function<void(UiDrawList&)> build;
        int draws;
    };
    const std::vector<Case> cases{
        {"a material of its own between two pictures",
         [&](UiDrawList& l) {
             AddQuad(l, left, {1, 1, 1, 1}, Plain({255, 0, 0, 255}));
             AddQuad(l, right, {1, 1, 1, 1});
             // The middle command has a shader of its own and has to stay between its neighbours.
             // The first and third could share a draw, but joining them would change the order,
             // hence three.
             l.commands.back().material = std::make_shared<Material>(
                 Shader::Create("Fill", "void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0); }", BlendMode::Opaque));
             AddQuad(l, right, {1, 1, 1, 0.5f}, Plain({0, 0, 255, 255}));
         },
         3},
        {"a texture whose uvs repeat",
         [&](UiDrawList& l) {
             AddQuad(l, left, {1, 1, 1, 1}, Plain({255, 0, 0, 255}));
             AddQuad(l, right, {1, 1, 1, 1}, Plain({0, 255, 0, 255}));
             // Vertices 4 to 7 belong to the second quad. Its uvs now reach 3, which asks for the
             // picture to repeat, and on a shared page the texels beyond its edge are not its own.
             for (size_t v = 4; v < 8; ++v) l.vertices[v].uv *= 3.0f;
         },
         2},
        {"a mipmapped texture shown smaller than its pixels",
         [&](UiDrawList& l) {
             AddQuad(l, left, {1, 1, 1, 1}, Plain({255, 0, 0, 255}));
             auto big = Plain({0, 255, 0, 255}, 256);
             big->mipmaps = true;
             AddQuad(l, right, {1, 1, 1, 1}, big);
         },
         2},
        {"a mipmapped texture shown at half its size, from its next level",
         [&](UiDrawList& l) {
             AddQuad(l, left, {1, 1, 1, 1}, Plain({255, 0, 0, 255}));
             // A picture kWidth wide on a quad half that wide has two texels to each pixel across,
             // which is exactly its next smaller level. That level can be placed with the others,
             // so one draw is enough.
             auto twice = Plain({0, 255, 0, 255}, kWidth);
             twice->mipmaps = true;
             AddQuad(l, right, {1, 1, 1, 1}, twice);
         },
         1},
        {"the same mipmapped texture shown larger",
         [&](UiDrawList& l) {
             AddQuad(l, left, {1, 1, 1, 1}, Plain({255, 0, 0, 255}));
             // Eight pixels are stretched over half the screen, so the smaller levels are not
             // needed and the mipmap flag does not cost a draw.
             auto small = Plain({0, 255, 0, 255}, 8);
             small->mipmaps = true;
             AddQuad(l, right, {1, 1, 1, 1}, small);
         },
         1},
        {"a texture too large for a page",
         [&](UiDrawList& l) {
             AddQuad(l, left, {1, 1, 1, 1}, Plain({255, 0, 0, 255}));
             // One pixel over the limit is the smallest size that must be drawn from its own
             // texture.
             AddQuad(l, right, {1, 1, 1, 1}, Plain({0, 255, 0, 255}, gpu::UiAtlas::kMaxSide + 1));
         },
         2},
        {"two clips that each cut their quad",
         [&](UiDrawList& l) {
             // Both quads cover the whole screen, so each clip really removes something: one keeps
             // rows 0 to 40, the other 40 to 80. No single rectangle gives both results.
             AddQuad(l, kWhole, {1, 0, 0, 1}, nullptr, Vec4(0, 0, kWidth, 40));
             AddQuad(l, kWhole, {0, 1, 0, 1}, nullptr, Vec4(0, 40, kWidth, 80));
         },
         2},
        {"a quad inside its neighbour's clip takes that clip",
         [&](UiDrawList& l) {
             AddQuad(l, kWhole, {1, 0, 0, 1}, nullptr, Vec4(0, 0, kWidth, 80));
             // This quad ends at 50 while its own clip reaches 60, so that clip cuts nothing and
             // may be swapped for the neighbour's, which contains the quad too.
             AddQuad(l, Vec4(10, 10, 50, 50), {0, 1, 0, 1}, Plain({255, 255, 255, 255}), Vec4(0, 0, 60, 60));
             // Has no clip of its own and ends at row 70, below the neighbour's limit of 80, so it
             // can join as well.
             AddQuad(l, Vec4(10, 60, 50, 70), {0, 0, 1, 1});
         },
         1},
        {"a quad outside its neighbour's clip",
         [&](UiDrawList& l) {
             AddQuad(l, kWhole, {1, 0, 0, 1}, nullptr, Vec4(0, 0, kWidth, 80));
             // Rows 90 to 100 lie above the neighbour's limit of 80. Sharing that clip would make
             // this quad vanish.
             AddQuad(l, Vec4(10, 90, 50, 100), {0, 1, 0, 1});
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiDrawList list;
        c.build(list);
        UiDrawQueue::Submit(&list);
        // The queue empties with each frame, so the count belongs to this case alone.
        EXPECT_EQ(DrawCalls(), c.draws);
    }
    // The clip still cuts the quad that shares its scissor with an unclipped neighbour.
    UiDrawList list;
    AddQuad(list, kWhole, {1, 0, 0, 1}, nullptr, Vec4(0, 0, kWidth, 80));
    AddQuad(list, Vec4(10, 10, 50, 50), {0, 1, 0, 1});
    UiDrawQueue::Submit(&list);
    EXPECT_EQ(DrawCalls(), 1);
    // Near the top of the screen, far above row 80, the red quad must still be cut away although
    // its neighbour has no clip.
    EXPECT_TRUE(Near(Read(5, 5), {0, 0, 0}));
    EXPECT_TRUE(Near(Read(5, kHeight - 5), {255, 0, 0}));
    EXPECT_TRUE(Near(Read(20, kHeight - 20), {0, 255, 0}));
}

TEST_F(UiPass, EditedPixelsShowAndTextsMadeEachFrameReuseTheirRoom) {
    auto texture = Plain({255, 0, 0, 255});
    auto draw = [&](const std::shared_ptr<Texture>& t) {
        UiDrawList list;
        AddQuad(list, kWhole, {1, 1, 1, 1}, t);
        // The second quad has no texture. Together with the first it takes one draw only when the
        // picture is placed on a shared page, which is what the count checks.
        AddQuad(list, Vec4(0, 0, 10, 10), {1, 1, 1, 1});
        UiDrawQueue::Submit(&list);
        EXPECT_EQ(DrawCalls(), 1);
    };
    draw(texture);
    EXPECT_TRUE(Near(Read(kWidth / 2, kHeight / 2), {255, 0, 0}));
    // The texture object stays the same and only its bytes change, so a copy kept from the first
    // draw must not be shown again.
    for (std::uint8_t& b : texture->EditPixels()) b = 255;
    draw(texture);
    EXPECT_TRUE(Near(Read(kWidth / 2, kHeight / 2), {255, 255, 255}));
    // A score that changes every frame: a new texture each time, the old one gone.
    for (int frame = 0; frame < 3000; ++frame) {
        // The side goes round from 64 to 68, so freed room does not always fit the next picture
        // exactly.
        auto score = Plain({0, static_cast<int>(frame % 256), 0, 255}, 64 + frame % 5);
        draw(score);
    }
    // The last frame is 2999, whose green is 2999 - 11 * 256 = 183.
    EXPECT_TRUE(Near(Read(kWidth / 2, kHeight / 2), {0, 2999 % 256, 0}));
}

TEST_F(UiPass, AtlasTakesBackTheRoomOfGoneTexturesWithoutStartingOver) {
    // Checked on the atlas itself: through the pass a leak would only show as the pages starting over.
    gpu::UiAtlas atlas;
    std::vector<gpu::UiAtlas::Place> places;
    // Held for the whole test, so its place must survive while room around it is freed and used
    // again.
    const auto kept = Plain({255, 0, 0, 255}, 100);
    for (int frame = 0; frame < 3000; ++frame) {
        atlas.BeginFrame();
        // The test's only handle to the second texture ends with this statement, so its room can
        // be reclaimed in a later frame. Its side changes between 120 and 126.
        atlas.PlaceAll({{kept, false, 0}, {Plain({0, 255, 0, 255}, 120 + frame % 7), true, 0}}, places);
        ASSERT_EQ(places.size(), 2u);
        ASSERT_EQ(places[0].page, 0);
        ASSERT_EQ(places[1].page, 0);
    }
    EXPECT_EQ(atlas.resets(), 0);
    EXPECT_EQ(atlas.pageCount(), 1);
    // Room for the kept picture, the current one and one that is gone but not yet cleared. Without
    // clearing there would be about 3000 entries.
    EXPECT_LE(atlas.entryCount(), 3u);
}

TEST_F(UiPass, AtlasCopiesOnlyWhatChanged) {
    // A panel at rest copies nothing after its first frame, and a changed picture copies itself only.
    gpu::UiAtlas atlas;
    std::vector<gpu::UiAtlas::Place> places;
    const auto icon = Plain({255, 0, 0, 255}, 30), label = Plain({0, 255, 0, 255}, 50);
    const auto frame = [&] {
        atlas.BeginFrame();
        // The icon is listed twice in a frame but must be copied once, as the sums below count it
        // a single time.
        atlas.PlaceAll({{icon, false, 0}, {label, true, 0}, {icon, false, 0}}, places);
    };
    const auto side = [](int s) {
        // A copy includes the padding on both edges, so a picture of side 30 counts (30 + 2 *
        // kPadding) squared texels.
        return static_cast<std::uint64_t>((s + 2 * gpu::UiAtlas::kPadding) * (s + 2 * gpu::UiAtlas::kPadding));
    };
    frame();
    EXPECT_EQ(atlas.texelsCopied(), side(30) + side(50));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(atlas.texelsCopied(), side(30) + side(50));
    // One byte changes, yet the whole label is copied again, which adds one more side(50). The
    // icon adds nothing.
    label->EditPixels()[0] = 9;
    frame();
    EXPECT_EQ(atlas.texelsCopied(), side(30) + 2 * side(50));
    EXPECT_EQ(atlas.pageCount(), 1);
    EXPECT_EQ(atlas.resets(), 0);
}

TEST_F(UiPass, PictureTooLargeForThePagesShowsEachEditInItsFrame) {
    // Drawn from its own texture, whose storage each edit refills while queued frames may read it.
    const auto picture = Plain({255, 0, 0, 255}, gpu::UiAtlas::kMaxSide + 88);
    UiDrawList list;
    AddQuad(list, {20, 40, 70, 120}, {1, 1, 1, 1}, picture);
    for (int frame = 0; frame < 6; ++frame) {
        auto& pixels = picture->EditPixels();
        // Only green is rewritten; red and alpha keep their 255. The highest value is 40 * 5 =
        // 200, which fits a byte.
        for (size_t i = 0; i < pixels.size(); i += 4) pixels[i + 1] = static_cast<std::uint8_t>(40 * frame);
        UiDrawQueue::Submit(&list);
        Draw();
        // Reading back makes the test wait for the GPU, so even frames skip it and the next edit
        // arrives while they may still be queued.
        if (frame % 2) {
            EXPECT_TRUE(Near(Read(45, 80), {255, 40 * frame, 0})) << frame;
        }
    }
}

TEST_F(UiPass, PictureChangedWhileEarlierFramesMayStillReadItsPageDrawsAnew) {
    // Frames go to the GPU without waiting for it, so a change can land on a page that queued frames
    // still read; every frame must show the picture as it was when that frame was drawn.
    const auto picture = Plain({255, 0, 0, 255}, 40);
    UiDrawList list;
    AddQuad(list, {20, 40, 70, 120}, {1, 1, 1, 1}, picture);
    for (int frame = 0; frame < 8; ++frame) {
        auto& pixels = picture->EditPixels();
        for (size_t i = 0; i < pixels.size(); i += 4) {
            // Even frames are red and odd ones blue, so a picture left over from the frame before
            // shows up as the wrong colour.
            pixels[i] = frame % 2 ? 0 : 255;
            pixels[i + 2] = frame % 2 ? 255 : 0;
        }
        UiDrawQueue::Submit(&list);
        Draw();
        // Only every third frame waits for the GPU by reading back.
        if (frame % 3 == 2) {
            // Reached in frames 2 and 5, one red and one blue, so both colours are checked along
            // the way.
            EXPECT_TRUE(Near(Read(45, 80), {frame % 2 ? 0 : 255, 0, frame % 2 ? 255 : 0})) << frame;
        }
    }
    // The last frame is 7, an odd one, so blue must remain.
    EXPECT_TRUE(Near(Read(45, 80), {0, 0, 255}));
}
