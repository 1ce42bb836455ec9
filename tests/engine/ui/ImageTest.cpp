/*
 * Has images write their geometry straight into a MeshBuilder and measures the result, without
 * drawing anything. The helpers reduce a mesh to its area, its winding and its distinct
 * coordinates, so most checks do not depend on how the triangles are ordered. Positions are
 * relative to the pivot, which is the centre of the panels used here. Sliced, filled and
 * aspect-preserving images are covered in turn.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiTest;

namespace {

// Adds up half the absolute cross product of two sides for each triangle. Overlapping triangles
// count twice, so an overlap makes the sum too large.
float Area(const MeshBuilder& mesh) {
    float area = 0;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    // Written as k + 2 < size because size() - 2 would wrap around for an empty mesh; as it
    // stands, an empty mesh gives 0.
    for (size_t k = 0; k + 2 < i.size(); k += 3) {
        const Vec2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Counter-clockwise on the screen, y up.
bool AllCounterClockwise(const MeshBuilder& mesh) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (size_t k = 0; k + 2 < i.size(); k += 3) {
        const Vec2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        // The cross product is positive for a counter-clockwise triangle: (0,0), (1,0), (0,1)
        // gives 1, and swapping the last two gives -1. The small tolerance lets triangles without
        // area pass.
        if ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) < -1e-3f) return false;
    }
    return true;
}

// The values, sorted, with near-equal ones merged and rounded to 1/1000.
std::vector<float> Distinct(std::vector<float> values) {
    // Rounding has to come first, since unique merges just exact neighbours: 0.24999 and 0.25001
    // both become 0.25. It also makes the results equal to literals such as 0.8f.
    for (float& v : values) v = std::round(v * 1000.0f) / 1000.0f;
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

std::shared_ptr<Texture> Checker(int w, int h) {
    // Plain opaque white; for these tests the size of the texture is what matters.
    std::vector<std::uint8_t> px(static_cast<size_t>(w * h * 4), 255);
    return Texture::FromPixels(w, h, std::move(px));
}

}  // namespace

TEST_F(UiTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
    RectTransform& r = Panel("Card", {300, 200});
    auto& image = *r.gameObject().GetComponent<Image>();
    // A 40x40 sprite with borders left 10, bottom 12, right 8, top 6.
    image.sprite = Sprite::Create(Checker(40, 40), Vec4(10, 12, 8, 6));
    image.type = Image::Type::Sliced;

    MeshBuilder mesh;
    image.PopulateMesh(mesh, 1.0f);
    // Nine patches with four vertices and six indices each.
    ASSERT_EQ(mesh.vertices().size(), 36u);
    ASSERT_EQ(mesh.indices().size(), 54u);
    std::vector<float> xs, ys, us, vs;
    for (const UiVertex& v : mesh.vertices()) {
        xs.push_back(v.position.x);
        ys.push_back(v.position.y);
        us.push_back(v.uv.x);
        vs.push_back(v.uv.y);
    }
    // The borders keep their size in the 300 wide panel: -150 + 10 = -140 and 150 - 8 = 142.
    // Vertically, -100 + 12 = -88 and 100 - 6 = 94.
    EXPECT_EQ(Distinct(xs), (std::vector<float>{-150, -140, 142, 150}));
    EXPECT_EQ(Distinct(ys), (std::vector<float>{-100, -88, 94, 100}));
    // The cuts in the 40 pixel sprite: 10 / 40 = 0.25 and (40 - 8) / 40 = 0.8.
    EXPECT_EQ(Distinct(us), (std::vector<float>{0, 0.25f, 0.8f, 1}));
    // v runs down the texture rows: the top border is the first 6 rows.
    EXPECT_EQ(Distinct(vs), (std::vector<float>{0, 0.15f, 0.7f, 1}));

    image.fillCenter = false;
    mesh.Clear();
    image.PopulateMesh(mesh, 1.0f);
    // Eight patches are left when the middle one is omitted.
    EXPECT_EQ(mesh.vertices().size(), 32u);

    // Too small for its borders: they shrink together and nothing overlaps.
    r.SetSizeDelta({9, 200});
    mesh.Clear();
    image.fillCenter = true;
    image.PopulateMesh(mesh, 1.0f);
    float minX = 1e9f, maxX = -1e9f;
    for (const UiVertex& v : mesh.vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_NEAR(maxX - minX, 9, 1e-4f);
    // An overlap of the borders would be counted twice and push the sum above 1800.
    EXPECT_NEAR(Area(mesh), 9 * 200, 0.1f);
}

TEST_F(UiTest, FilledImageCoversItsFillAmount) {
    RectTransform& r = Panel("Fill", {200, 200});
    auto& image = *r.gameObject().GetComponent<Image>();
    image.type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, true},     {Image::FillMethod::Horizontal, Image::Right, true},
        {Image::FillMethod::Vertical, Image::Bottom, true},     {Image::FillMethod::Radial360, Image::Bottom360, true},
        {Image::FillMethod::Radial360, Image::Top360, false},   {Image::FillMethod::Radial180, Image::Bottom180, true},
        {Image::FillMethod::Radial90, Image::BottomLeft, true},
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        // Halves (and, for a full turn, quarters) cut a square symmetrically: the area is the fraction.
        for (float amount : {0.0f, 0.25f, 0.5f, 1.0f}) {
            // The checks below run for many combinations, and the trace names the one that failed.
            SCOPED_TRACE(::testing::Message()
                         << static_cast<int>(c.method) << " origin " << c.origin << " at " << amount);
            image.fillAmount = amount;
            MeshBuilder mesh;
            image.PopulateMesh(mesh, 1.0f);
            // Nothing filled means no geometry at all, so there is no area to compare.
            if (amount == 0) {
                EXPECT_TRUE(mesh.empty());
                continue;
            }
            const bool partTurn = c.method == Image::FillMethod::Radial90 || c.method == Image::FillMethod::Radial180;
            // A quarter of a 90-degree sweep turns 22.5 degrees, and in a square that wedge holds
            // about 0.207 of the area, not 0.25.
            if (partTurn && amount == 0.25f) continue;
            EXPECT_NEAR(Area(mesh), 200 * 200 * amount, 1.0f);
            // Other origins and the counter-clockwise sweep must not turn the triangles over.
            EXPECT_TRUE(AllCounterClockwise(mesh));
        }
    }

    // A half horizontal fill from the right keeps the right half, texture included.
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillOrigin = Image::Right;
    image.fillAmount = 0.5f;
    MeshBuilder mesh;
    image.PopulateMesh(mesh, 1.0f);
    for (const UiVertex& v : mesh.vertices()) {
        // The panel spans -100 to 100, so its right half starts at x = 0, and u has to be cut at
        // the same place; otherwise the picture would be squeezed instead of cropped.
        EXPECT_GE(v.position.x, 0.0f);
        EXPECT_GE(v.uv.x, 0.5f);
    }
}

TEST_F(UiTest, PreservedAspectFitsTheSpriteAtThePivot) {
    RectTransform& r = Panel("Icon", {200, 100});
    auto& image = *r.gameObject().GetComponent<Image>();
    image.sprite = Sprite::Create(Checker(50, 50));
    image.preserveAspect = true;
    MeshBuilder mesh;
    image.PopulateMesh(mesh, 1.0f);
    // The square sprite is limited by the height of 100, so it covers 100x100 of the 200x100
    // panel.
    EXPECT_NEAR(Area(mesh), 100 * 100, 0.01f);
    // Centred on the pivot, that square has its bottom-left corner 50 left and 50 down, and the
    // mesh starts with this corner.
    EXPECT_EQ(mesh.vertices()[0].position, Vec2(-50, -50));

    image.SetNativeSize();
    // The native size comes from the sprite's 50x50 pixels and replaces the size the panel was
    // given.
    EXPECT_EQ(r.rect().size(), Vec2(50, 50));
}
