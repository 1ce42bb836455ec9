// The UI's draw lists over the scene: clipping, alpha-mask textures, order, and bad lists.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

using namespace render_test;

namespace {

class UiPass : public RenderFixture {
protected:
    // A quad over the rectangle (x0, y0)-(x1, y1) in screen pixels, origin bottom left.
    static void AddQuad(UiDrawList& list, Vec4 r, const Color& color, std::shared_ptr<Texture> texture = nullptr,
                        Vec4 clip = Vec4(-1e9f, -1e9f, 1e9f, 1e9f), bool alphaMask = false) {
        const auto base = static_cast<std::uint32_t>(list.vertices.size());
        list.vertices.push_back({{r.x, r.y}, {0, 1}, color});
        list.vertices.push_back({{r.z, r.y}, {1, 1}, color});
        list.vertices.push_back({{r.z, r.w}, {1, 0}, color});
        list.vertices.push_back({{r.x, r.w}, {0, 0}, color});
        UiDrawCommand c;
        c.texture = std::move(texture);
        c.clip = clip;
        c.firstIndex = static_cast<std::uint32_t>(list.indices.size());
        c.indexCount = 6;
        c.alphaMask = alphaMask;
        list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        list.commands.push_back(c);
    }
    static constexpr Vec4 kWhole{0, 0, kWidth, kHeight};
};

}  // namespace

TEST_F(UiPass, ClipRectangleCutsTheQuadAndTheQueueEmptiesAfterDrawing) {
    MakeCamera(Vec3(0, 0, -5), Color{0, 0, 0, 1});
    UiDrawList list;
    // Clipped to the left half of the screen.
    AddQuad(list, kWhole, {1, 1, 1, 1}, nullptr, Vec4(0, 0, kWidth / 2, kHeight));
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
    top.sortingOrder = 5;
    AddQuad(top, Vec4(0, 0, kWidth / 2, kHeight), {1, 0, 0, 1});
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
    broken.indices[2] = 999;
    UiDrawList overrun;
    AddQuad(overrun, kWhole, {1, 1, 1, 1});
    overrun.commands[0].indexCount = 600;
    UiDrawQueue::Submit(&broken);
    UiDrawQueue::Submit(&overrun);
    EXPECT_TRUE(Near(DrawAndRead(10, 10), {0, 0, 0}));
}
