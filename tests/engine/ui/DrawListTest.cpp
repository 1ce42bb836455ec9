/*
 * Checks the draw lists that are built from the canvases: how elements are joined into commands,
 * in which order they come, how clips, fades and materials affect them, and when the building
 * happens. A test creates elements, steps, fetches the list with DrawListOf and reads its commands
 * and vertices. A plain element is one quad of four vertices and six indices, so the sizes tell
 * how many elements were drawn. The list pointer stays in use across steps, since the list is
 * refilled in place.
 */
#include "UiFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiTest;

namespace {
// Solid opaque white, four bytes to a pixel. A call makes a new texture, so elements given the
// results of two calls cannot share a command.
std::shared_ptr<Texture> Blank(int w = 8, int h = 8) {
    return Texture::FromPixels(w, h, std::vector<std::uint8_t>(static_cast<size_t>(w * h * 4), 255));
}
// Counts how often the UI prepares it for drawing.
class CountedGraphic final : public Graphic {
public:
    int prepared = 0;
    // The count rises when a list is really built; fetching a list that is already up to date
    // leaves it alone.
    void PrepareDraw(float) override { ++prepared; }
};

}  // namespace

TEST_F(UiTest, ConsecutiveElementsWithOneTextureAndClipShareACommand) {
    const auto atlas = Blank(64, 64);
    const auto other = Blank();
    // Two sprites of one atlas, then a plain panel, then the atlas again, then a masked pair.
    auto sprite = [&](const char* name, std::shared_ptr<Texture> t, Rect px) {
        RectTransform& r = Panel(name, {50, 50});
        // Sprites cut from one atlas differ in their pixel rectangle but hold the same texture,
        // and the texture is what decides whether they can be joined.
        r.gameObject().GetComponent<Image>()->sprite = Sprite::Create(std::move(t), px);
        return &r;
    };
    sprite("A", atlas, {0, 0, 32, 32});
    sprite("B", atlas, {32, 0, 32, 32});
    Panel("Plain1", {50, 50});
    Panel("Plain2", {50, 50});
    sprite("C", atlas, {0, 32, 32, 32});
    RectTransform& clip = RectTransform::Create("Clip", canvasRect);
    clip.SetSizeDelta({100, 100});
    clip.gameObject().AddComponent<RectMask2D>();
    // Created under the canvas first and then moved below the mask, which gives it the clip that
    // separates it from C although both use the atlas.
    sprite("D", atlas, {0, 0, 8, 8})->transform().SetParent(&clip.transform(), false);
    sprite("E", atlas, {0, 0, 8, 8})->transform().SetParent(&clip.transform(), false);
    sprite("F", other, {0, 0, 8, 8});
    Step();

    const UiDrawList* list = UiSystem::Get().DrawListOf(*canvas);
    ASSERT_TRUE(list);
    // atlas x2 | plain x2 | atlas | atlas, clipped x2 | other
    ASSERT_EQ(list->commands.size(), 5u);
    // Two triangles of three indices.
    const std::uint32_t quad = 6;
    EXPECT_EQ(list->commands[0].indexCount, 2 * quad);
    EXPECT_EQ(list->commands[0].texture, atlas);
    EXPECT_EQ(list->commands[1].texture, nullptr);
    EXPECT_EQ(list->commands[1].indexCount, 2 * quad);
    EXPECT_EQ(list->commands[2].indexCount, quad);
    EXPECT_EQ(list->commands[3].indexCount, 2 * quad);
    // The bounds are min x, min y, max x, max y: the 100x100 mask around the canvas centre (540,
    // 960) reaches 50 to either side.
    EXPECT_EQ(list->commands[3].clip, Vec4(490, 910, 590, 1010));
    EXPECT_EQ(list->commands[4].texture, other);
    // The index ranges follow one another without gap or overlap. With counts of 12, 12, 6, 12 and
    // 6, the later commands start 12, 24, 30 and 42 indices after the first.
    for (size_t i = 1; i < list->commands.size(); ++i) {
        EXPECT_EQ(list->commands[i].firstIndex, list->commands[i - 1].firstIndex + list->commands[i - 1].indexCount);
    }
    // Submitted once, however many frames pass without a renderer to take it.
    Step();
    EXPECT_EQ(std::count(UiDrawQueue::lists().begin(), UiDrawQueue::lists().end(), list), 1);
}

TEST_F(UiTest, DrawOrderFollowsSortingAndTheHierarchy) {
    RectTransform& back = Panel("Back", {100, 100});
    RectTransform& front = Panel("Front", {100, 100});
    // Two colours tell the panels apart in the vertex data, where names are not kept.
    back.gameObject().GetComponent<Image>()->color = Color::Hex(0xff0000);
    front.gameObject().GetComponent<Image>()->color = Color::Hex(0x00ff00);

    RectTransform& popup = RectTransform::Create("Popup", canvasRect);
    auto& popupCanvas = popup.gameObject().AddComponent<Canvas>();
    popupCanvas.overrideSorting = true;
    popupCanvas.sortingOrder = 10;
    Panel("InPopup", {10, 10}, {}, &popup);
    Step();

    const UiDrawList* list = UiSystem::Get().DrawListOf(*canvas);
    const UiDrawList* top = UiSystem::Get().DrawListOf(popupCanvas);
    ASSERT_TRUE(list && top);
    EXPECT_EQ(list->vertices.size(), 8u);  // the popup's panel is in its own list
    EXPECT_EQ(list->vertices[0].color, Color::Hex(0xff0000));
    // Vertices 0 to 3 belong to the first quad and 4 to 7 to the second, so index 4 is the first
    // corner of the panel drawn on top.
    EXPECT_EQ(list->vertices[4].color, Color::Hex(0x00ff00));
    EXPECT_EQ(top->sortingOrder, 10);
    EXPECT_EQ(top->vertices.size(), 4u);

    back.transform().SetAsLastSibling();
    Step();
    // Back now comes after Front, so the green quad has moved to the start of the same list.
    EXPECT_EQ(list->vertices[0].color, Color::Hex(0x00ff00));
}

TEST_F(UiTest, GroupsFadeAndMasksCull) {
    RectTransform& group = RectTransform::Create("Group", canvasRect);
    group.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    // The element's own alpha multiplies with the group's: 0.8 * 0.5 = 0.4.
    Panel("Faded", {10, 10}, {}, &group).gameObject().GetComponent<Image>()->color = Color{1, 1, 1, 0.8f};

    RectTransform& view = RectTransform::Create("View", canvasRect);
    view.SetSizeDelta({100, 100});
    view.SetAnchoredPosition({0, 500});
    view.gameObject().AddComponent<RectMask2D>();
    Panel("Inside", {10, 10}, {}, &view);
    Panel("Outside", {10, 10}, {0, 300}, &view);  // scrolled out of the view
    Step();

    const UiDrawList* list = UiSystem::Get().DrawListOf(*canvas);
    // Two quads, Faded and Inside. Outside lies 300 above the middle of a view that reaches 50 up,
    // so it leaves no vertices at all.
    ASSERT_EQ(list->vertices.size(), 8u);
    EXPECT_NEAR(list->vertices[0].color.a, 0.4f, 1e-6f);

    group.gameObject().GetComponent<CanvasGroup>()->alpha = 0;
    Step();
    // A fully faded element is left out rather than drawn invisibly, so just the quad of Inside
    // remains.
    EXPECT_EQ(list->vertices.size(), 4u);
}

TEST_F(UiTest, RawImageShowsItsUvRectTheRightWayUp) {
    RectTransform& r = RectTransform::Create("Preview", canvasRect);
    auto& raw = r.gameObject().AddComponent<RawImage>();
    // Starts at u 0.25 and is 0.5 wide, so u runs from 0.25 to 0.75 while v covers the full
    // height.
    raw.uvRect = {0.25f, 0, 0.5f, 1};
    struct Case {
        std::shared_ptr<Texture> texture;
        float bottomV;  // v at the bottom-left vertex
    };
    // Textures made from pixels have their first row at the top, so the bottom edge needs v = 1; a
    // render target is stored the other way up and needs v = 0.
    for (const Case& c : {Case{Blank(), 1.0f}, Case{Texture::RenderTarget(64, 64), 0.0f}}) {
        raw.texture = c.texture;
        Step();
        const UiDrawList* list = UiSystem::Get().DrawListOf(*canvas);
        ASSERT_EQ(list->vertices.size(), 4u);
        EXPECT_EQ(list->vertices[0].uv, Vec2(0.25f, c.bottomV));
        // Vertex 2 is the corner opposite vertex 0, so checking these two covers both ends of u
        // and v.
        EXPECT_EQ(list->vertices[2].uv, Vec2(0.75f, 1.0f - c.bottomV));
        EXPECT_EQ(list->commands[0].texture, c.texture);
    }
}

TEST_F(UiTest, AnotherMaterialEndsTheBatch) {
    const auto shine = std::make_shared<Material>(
        Shader::Create("Shine", "void main() { fragColor = vColor; }", BlendMode::Transparent));
    // A copy with the same shader and settings, yet a different object: the batch ends on which
    // material it is, not on what the material contains.
    const auto hole = std::make_shared<Material>(*shine);
    // Gives the runs shine x2, hole, none x2, shine: four commands. The last shine cannot join the
    // first pair because others are drawn in between.
    const std::shared_ptr<Material> order[] = {shine, shine, hole, nullptr, nullptr, shine};
    int n = 0;
    for (const auto& material : order) {
        // The temporary string lives until the end of the full statement, so the pointer from
        // c_str() is valid during the call to Panel.
        Panel(("Panel" + std::to_string(n++)).c_str(), {50, 50}).gameObject().GetComponent<Image>()->material =
            material;
    }
    Step();
    const UiDrawList* list = UiSystem::Get().DrawListOf(*canvas);
    ASSERT_EQ(list->commands.size(), 4u);
    EXPECT_EQ(list->commands[0].material, shine);
    EXPECT_EQ(list->commands[0].indexCount, 12u);
    EXPECT_EQ(list->commands[1].material, hole);
    EXPECT_EQ(list->commands[2].material, nullptr);
    EXPECT_EQ(list->commands[2].indexCount, 12u);
    EXPECT_EQ(list->commands[3].material, shine);
}

TEST_F(UiTest, DrawListsAreBuiltOnceAFrameAndOnlyWhenAskedFor) {
    RectTransform& r = RectTransform::Create("Counted", canvasRect);
    r.SetSizeDelta({100, 100});
    auto& counted = r.gameObject().AddComponent<CountedGraphic>();
    Runtime::Get().Frame(0.1);  // five steps of 20 ms, one draw that nobody takes
    // The frame's draw queues the list without building it, so nothing has been prepared yet.
    EXPECT_EQ(counted.prepared, 0);
    UiDrawQueue::Build();
    UiDrawQueue::Build();
    // The second Build finds the list up to date and does no work.
    EXPECT_EQ(counted.prepared, 1);

    // Steps without a draw build nothing, and the hit test still finds things where they now are.
    r.SetAnchoredPosition({0, 400});
    Runtime::Get().Step(1.0 / 60);
    // The panel's centre moved from y 960 to 1360. Hit testing follows the current layout, not the
    // vertices of the last built list.
    EXPECT_EQ(EventSystem::Get().TopmostAt({540, 1360}), &r.gameObject());
    EXPECT_EQ(EventSystem::Get().TopmostAt({540, 960}), nullptr);
    Runtime::Get().Draw();
    EXPECT_EQ(counted.prepared, 1);
    // A reader gets the list as the last step left it.
    EXPECT_EQ(UiSystem::Get().DrawListOf(*canvas)->vertices[0].position, Vec2(490, 1310));
    EXPECT_EQ(counted.prepared, 2);
    // Repeated draws have not queued the same list a second time.
    EXPECT_EQ(std::count(UiDrawQueue::lists().begin(), UiDrawQueue::lists().end(), UiSystem::Get().DrawListOf(*canvas)),
              1);
}

TEST_F(UiTest, ACanvasOfItsOwnFadesAndLocksWithTheGroupsItSitsIn) {
    // A drop-down list drawn above everything, inside a panel that fades out.
    RectTransform& panel = RectTransform::Create("Panel", canvasRect);
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    RectTransform& popup = RectTransform::Create("List", &panel);
    auto& own = popup.gameObject().AddComponent<Canvas>();
    own.overrideSorting = true;
    own.sortingOrder = 10;
    RectTransform& row = Panel("Row", {100, 100}, {}, &popup);
    Step();
    // The nested canvas has a list of its own, and the alpha of the group above it must still
    // reach that list.
    const UiDrawList* list = UiSystem::Get().DrawListOf(own);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->vertices.size(), 4u);
    EXPECT_NEAR(list->vertices[0].color.a, 0.5f, 1e-6f);
    EXPECT_EQ(EventSystem::Get().TopmostAt(Centre(row)), &row.gameObject());

    group.blocksRaycasts = false;
    // Asked without a step in between: the hit test reads the group's flag at the time of the
    // call.
    EXPECT_EQ(EventSystem::Get().TopmostAt(Centre(row)), nullptr);
    group.alpha = 0;
    Step();
    // The list object stays, so the pointer is still good; it merely has nothing in it.
    EXPECT_TRUE(list->vertices.empty());
}
