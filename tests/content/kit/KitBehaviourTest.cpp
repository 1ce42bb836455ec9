// The kit's motion and state: presses sink and spring back, panels pop in even while time stands
// still, tabs keep one selected, bars light their stars, and missing art never stops a screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "KitFixture.h"
#include "content/kit/Kit.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace kit_test;
namespace kit = content::kit;

namespace {

class KitBehaviour : public KitTest {};

// Reads the position relative to the anchors. The object must carry a RectTransform, as the
// pointer is used directly.
Vec2 Position(Transform* t) { return t->gameObject().GetComponent<ui::RectTransform>()->anchoredPosition(); }

}  // namespace

// Runs one press and release on each kind of button. The face, the sprite and the click are
// checked right after the pointer event, the spring over the frames that follow.
TEST_F(KitBehaviour, PressSinksTheFaceOntoItsLipAndReleaseSpringsItBack) {
    struct Case {
        const char* name;
        std::function<kit::Placed<ui::Button>(ui::RectTransform&)> make;
        const char* sinking;  // the part that moves down
    };
    // Each maker builds its button only when its case runs, so it gets the canvas of that case and
    // not one from before the reset.
    const std::vector<Case> cases = {
        {"button", [](ui::RectTransform& c) { return kit::Button(c, "playButton", "Play", kit::Mint); }, "Face"},
        {"small button",
         [](ui::RectTransform& c) {
             return kit::Button(c, "playButton", "Play", kit::Cyan, {200, 80});
         },
         "Face"},
        {"icon button",
         [](ui::RectTransform& c) { return kit::IconButton(c, "songsButton", "kit/note", "Songs", kit::Pink); },
         "Face"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp once per test, not once per loop pass, so each case resets the
        // runtime and sets the fixture up by hand.
        Runtime::Get().Reset();
        SetUp();
        int clicks = 0;
        auto placed = c.make(*canvasRect);
        ui::Button& button = placed.get();
        button.onClick.AddListener(button, [&] { ++clicks; });
        auto* look = button.GetComponent<kit::PressLook>();
        auto* image = button.GetComponent<ui::Image>();
        ASSERT_TRUE(look && image);
        // Kept from before the press, to prove below that the art changes and that the very same
        // sprite returns.
        const auto upSprite = image->sprite;
        Transform* face = button.transform().Find(c.sinking);
        ASSERT_TRUE(face);
        // One frame passes before the resting place and the aim point are measured; everything
        // after is compared with these.
        Step();
        const Vec2 rest = Position(face);
        const Vec2 at = Centre(placed.rect());

        Pointer(PointerEvent::Kind::Down, at);
        // Smaller y is lower here. The margin of 1 asks for a visible move, not a rounding
        // difference.
        EXPECT_LT(Position(face).y, rest.y - 1) << "the face sinks";
        EXPECT_TRUE(look->sunk());
        EXPECT_NE(image->sprite, upSprite) << "the pressed art shows the lip under the face";
        EXPECT_TRUE(kit::Art::Get().failures().empty());

        Pointer(PointerEvent::Kind::Up, at);
        EXPECT_EQ(clicks, 1);
        // The face is back exactly at once; only the scale takes time to recover.
        EXPECT_EQ(Position(face), rest);
        EXPECT_EQ(image->sprite, upSprite);
        EXPECT_LT(button.transform().localScale().x, 1.0f) << "it springs from a little smaller";
        // The spring must be over within 30 frames and end at exactly full size, so that repeated
        // presses cannot leave a button shrunken.
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);
    }
}

TEST_F(KitBehaviour, PressDraggedOffTheButtonComesBackUpWithoutAClick) {
    auto placed = kit::Button(*canvasRect, "claimButton", "Claim", kit::Mint).At(0, 300);
    int clicks = 0;
    placed->onClick.AddListener(placed.get(), [&] { ++clicks; });
    Step();
    const Vec2 at = Centre(placed.rect());
    Pointer(PointerEvent::Kind::Down, at);
    ASSERT_TRUE(placed->GetComponent<kit::PressLook>()->sunk());
    // 400 units from the centre lies outside the button, so the press look must end while the
    // pointer is still held down.
    Pointer(PointerEvent::Kind::Move, at + Vec2(0, 400));
    EXPECT_FALSE(placed->GetComponent<kit::PressLook>()->sunk());
    // The release lands outside too, so the press that began on the button does not count as a
    // click.
    Pointer(PointerEvent::Kind::Up, at + Vec2(0, 400));
    EXPECT_EQ(clicks, 0);
}

TEST_F(KitBehaviour, PopInGrowsWithALittleOvershootAndEndsWholeEvenWhileTimeStandsStill) {
    // With the scale at 0 scaled time does not advance, so the pop has to run on unscaled time to
    // finish at all.
    Time::SetTimeScale(0);
    auto& panel = ui::RectTransform::Create("StopUIPanel", canvasRect);
    // The panel is inactive while PopIn is added, so the activation below is the first one the
    // component sees and the one that starts the pop.
    panel.gameObject().SetActive(false);
    auto& pop = panel.gameObject().AddComponent<kit::PopIn>();
    panel.gameObject().SetActive(true);
    auto* group = panel.gameObject().GetComponent<ui::CanvasGroup>();
    ASSERT_TRUE(group);
    // The starting state, 0.8 in size and fully transparent, must hold before any frame has run;
    // otherwise the panel would flash at full size first.
    EXPECT_NEAR(panel.transform().localScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(group->alpha, 0.0f, 1e-4f);

    float largest = 0;
    // The peak can fall on any frame, so the largest scale of all 30 is kept. A plain ease from
    // 0.8 to 1 would peak at 1 and fail the lower bound of 1.005.
    for (int i = 0; i < 30; ++i) {
        Step();
        largest = std::max(largest, panel.transform().localScale().x);
    }
    EXPECT_GT(largest, 1.005f) << "a slight overshoot";
    EXPECT_LT(largest, 1.1f);
    EXPECT_FALSE(pop.playing());
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    // Shown again, it eases in again; switched off halfway, it is left whole.
    panel.gameObject().SetActive(false);
    panel.gameObject().SetActive(true);
    // One frame leaves the second pop unfinished, as the alpha below 1 shows, so the switch-off
    // that follows really interrupts it.
    Step();
    EXPECT_LT(group->alpha, 1.0f);
    panel.gameObject().SetActive(false);
    // Without this a panel hidden in mid-pop would keep a partial size and alpha.
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(KitBehaviour, TabsKeepOneSelectedAndShowItInPink) {
    auto tabs = kit::Tabs(*canvasRect, "tabs", {{"allTab", "All"}, {"popTab", "Pop"}, {"newTab", "New"}}, 0);
    Step();
    // The toggles come in the order the tabs were given: 0 is allTab, 1 is popTab, 2 is newTab.
    const auto toggles = tabs->toggles();
    ASSERT_EQ(toggles.size(), 3u);
    // Looks the label up by its child name, so renaming that child in the kit breaks this test.
    const auto label = [&](int i) {
        return toggles[i]->transform().Find("Label")->gameObject().GetComponent<ui::Text>();
    };
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(label(0)->color, kit::palette::White);
    EXPECT_EQ(label(1)->color, kit::palette::Lavender);

    ui::RectTransform* pop = toggles[1]->gameObject().GetComponent<ui::RectTransform>();
    // Down and up at the same point make a click. Selecting the second tab must also switch the
    // first off, with label colours and graphics following both changes.
    Pointer(PointerEvent::Kind::Down, Centre(*pop));
    Pointer(PointerEvent::Kind::Up, Centre(*pop));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(label(0)->color, kit::palette::Lavender);
    EXPECT_EQ(label(1)->color, kit::palette::White);
    EXPECT_TRUE(toggles[1]->graphic->enabled());
    EXPECT_FALSE(toggles[0]->graphic->enabled());
}

TEST_F(KitBehaviour, BarFillsToItsValueAndLightsTheStarsItReaches) {
    auto bar = kit::Bar(*canvasRect, "progress", 0.4f, kit::Cyan, {600, 36}, {0.3f, 0.6f, 1.0f});
    kit::Meter& meter = bar.get();
    // Counts the marks whose star shows the meter's lit sprite, that is, what is drawn and not
    // what is computed.
    const auto lit = [&] {
        int n = 0;
        for (const auto& m : meter.marks) n += m.star->sprite == meter.lit ? 1 : 0;
        return n;
    };
    // The start value 0.4 has reached the mark at 0.3 but not the one at 0.6, so one star is lit.
    EXPECT_EQ(lit(), 1);
    EXPECT_FLOAT_EQ(meter.fill->anchorMax().x, 0.4f);
    // A mark counts as reached when the value equals it: 0.6 lights two. Values are clamped to
    // 0..1, so 7 is stored as 1 and -1 as 0, and a NaN becomes 0 instead of spreading into the
    // layout.
    const struct {
        float value, stored;
        int stars;
    } cases[] = {{0.6f, 0.6f, 2}, {1.0f, 1.0f, 3}, {7.0f, 1.0f, 3}, {-1.0f, 0.0f, 0}, {std::nanf(""), 0.0f, 0}};
    for (const auto& c : cases) {
        meter.SetValue(c.value);
        EXPECT_FLOAT_EQ(meter.value(), c.stored) << c.value;
        EXPECT_EQ(lit(), c.stars) << c.value;
    }
    // Relies on the last case above having left the value at 0; a new case with a larger value
    // belongs before it.
    EXPECT_FALSE(meter.fill->gameObject().activeSelf()) << "an empty bar shows no sliver of fill";
}

TEST_F(KitBehaviour, ArtComesFromTheAtlasWithItsBordersAndIsSharedOnceLoaded) {
    auto& art = kit::Art::Get();
    // Read ahead on the workers, as a screen about to be built asks; the sprite is the same.
    art.Preload("kit/button_mint");
    auto button = art.Sprite("kit/button", kit::Mint);
    ASSERT_TRUE(button && button->texture);
    EXPECT_EQ(button->border, Vec4(40, 48, 40, 46));
    EXPECT_EQ(button->pixels.size(), Vec2(140, 120));
    // The same pointer is expected, not just equal art: a base name with a colour and the full
    // name lead to one shared sprite.
    EXPECT_EQ(art.Sprite("kit/button_mint"), button);
    // Straight alpha in the file, premultiplied in the texture: no pixel is brighter than it is opaque.
    const auto& px = button->texture->pixels();
    // Four bytes make a pixel, with alpha last. Premultiplying scales each colour by alpha, so 200
    // at alpha 128 becomes about 100 and can never exceed 128; a larger value would mean straight
    // alpha was uploaded.
    for (size_t i = 0; i < px.size(); i += 4) {
        ASSERT_LE(std::max({px[i], px[i + 1], px[i + 2]}), px[i + 3]) << "pixel " << i / 4;
    }
    EXPECT_TRUE(art.failures().empty());
}

TEST_F(KitBehaviour, MissingArtIsAPlaceholderAndNeverStopsTheScreen) {
    namespace fs = std::filesystem;
    const fs::path root = BuildPath("test-data/kit-broken");
    // Clears what an earlier run left behind, so the cases see only the files written here.
    fs::remove_all(root);
    fs::create_directories(root / "art");
    // The stream is a temporary: it truncates the old atlas and closes at the end of the
    // statement, so the text is on disk before the kit reads it.
    const auto write = [&](const char* text) { std::ofstream(root / "art/atlas.json") << text; };

    // Each case breaks a different stage: finding the atlas, parsing it, opening the picture,
    // keeping its path inside the root, and looking up the name. The path that climbs out must
    // fail even if a picture lies there.
    const struct {
        const char* name;
        const char* atlas;  // none: no atlas at all
        const char* sprite;
    } cases[] = {
        {"no atlas", nullptr, "kit/card"},
        {"damaged atlas", "{\"sprites\": [1,", "kit/card"},
        {"missing picture", R"({"sprites": {"kit/card": {"file": "art/kit/card.png"}}})", "kit/card"},
        {"path leading out", R"({"sprites": {"kit/card": {"file": "../../content/art/kit/card.png"}}})", "kit/card"},
        {"unknown name", R"({"sprites": {}})", "kit/nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Get().Reset();
        SetUp();
        // Set after SetUp, so that the broken folder is the root in force when the art is first
        // asked for.
        Application::SetPaths(BuildPath("test-data/kit"), BuildPath("test-data/kit-cache"), root.string());
        if (c.atlas)
            write(c.atlas);
        else
            fs::remove(root / "art/atlas.json");
        // Asked for ahead or not, a bad picture is the placeholder.
        kit::Art::Get().Preload(c.sprite);
        auto sprite = kit::Art::Get().Sprite(c.sprite);
        ASSERT_TRUE(sprite && sprite->texture);
        // The failure is recorded under the sprite's name, and once, although it was asked for
        // twice.
        EXPECT_EQ(kit::Art::Get().failures().count(c.sprite), 1u);
        // The screen still builds, draws and answers.
        auto& card = kit::Card(*canvasRect, {600, 400});
        auto button = kit::Button(card, "okButton", "OK", kit::Mint);
        Step();
        EXPECT_TRUE(button->isActiveAndEnabled());
    }
}
