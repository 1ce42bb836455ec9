// The template catalogue and the names authoring gives to templates.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/run/elements/Elements.h"

namespace {

// Checks the two lookups of the template catalogue: from an authored object name to an index, and
// from an index plus a theme set to a template. The name lookup is static and needs no object. The
// template lookup builds a catalogue in a freshly reset runtime, fills one of its two sets, and
// reads it back by index and through the getters for single kinds. Both tests share one numbering:
// the index expected for a name is also its position in the table of expected templates.
TEST(ElementsTest, NamesMapToCatalogueIndicesByPrefix) {
    struct Case {
        const char* name;
        int index;
    };
    // Several prefixes overlap, so the longer one has to win: "JumpMax (3)" also begins with
    // "Jump" but must give 10, not 2. Text after the prefix is ignored, and case counts: "jump"
    // gives -1.
    for (const Case& c :
         {Case{"JumpMax (3)", 10}, Case{"JumpAccent", 1}, Case{"Jump", 2}, Case{"Start", 2}, Case{"Partner_2", 3},
          Case{"Hold", 4}, Case{"PickableContinuous", 5}, Case{"PickableContinuous_Break______________", 5},
          Case{"Pickable (12)", 6}, Case{"Portal", 7}, Case{"Finish", 8}, Case{"Floor", 9}, Case{"FollowMid", 12},
          Case{"FollowEnd", 13}, Case{"Follow", 11}, Case{"Tile", -1}, Case{"", -1}, Case{"jump", -1}}) {
        EXPECT_EQ(Elements::Name2Idx(c.name), c.index) << c.name;
    }
}

TEST(ElementsTest, TemplatesAreLookedUpByIndexAndThemeSet) {
    engine::Runtime::Get().Reset();
    Elements& catalogue = engine::GameObject::Create("Elements").AddComponent<Elements>();
    EXPECT_EQ(Elements::Instance.Get(), &catalogue);
    const auto named = [](const char* name) {
        return engine::Template(
            name, [](engine::Transform* p) -> engine::GameObject& { return engine::GameObject::Create("x", p); });
    };
    EiementItem set;
    set.JumpAccent = named("JumpAccent");
    set.Jump = named("Jump");
    set.Partner = named("Partner");
    set.Hold = named("Hold");
    set.Pickable = named("Pickable");
    set.Portal = named("Portal");
    set.Finish = named("Finish");
    set.Floor = named("Floor");
    set.JumpMax = named("JumpMax");
    set.Follow = named("Follow");
    set.FollowMid = named("FollowMid");
    set.FollowEnd = named("FollowEnd");
    // The empty set comes first, so the filled one is theme set 1 and set 0 can show what missing
    // templates return.
    catalogue.eiementItems = {EiementItem{}, set};

    const char* expected[] = {nullptr,    "JumpAccent", "Jump",      "Partner",   "Hold",
                              "Pickable", "Pickable",   "Portal",    "Finish",    "Floor",
                              "JumpMax",  "Follow",     "FollowMid", "FollowEnd", nullptr};
    // The range takes in 0 and 14, one step outside the named indices at either end; both must
    // give null. Indices 5 and 6 share the Pickable template.
    for (int index = 0; index <= 14; ++index) {
        const engine::Template* t = catalogue.GetGameObject(index, 1);
        if (!expected[index]) {
            EXPECT_EQ(t, nullptr) << index;
        } else {
            ASSERT_NE(t, nullptr) << index;
            EXPECT_EQ(t->name(), expected[index]) << index;
        }
    }
    EXPECT_EQ(catalogue.GetJump(0), nullptr);  // the first set has no templates
    EXPECT_EQ(catalogue.GetJump(2), nullptr);  // there is no third set
    EXPECT_EQ(catalogue.GetJump(-1), nullptr);
    EXPECT_EQ(catalogue.GetFollowEnd(1)->name(), "FollowEnd");
    // Fetching a hold has a side effect: it puts this index back to 0, so a non-zero value is set
    // first to make the change visible.
    catalogue.flowerContinuousIndex = 3;
    EXPECT_EQ(catalogue.GetHold(1)->name(), "Hold");
    EXPECT_EQ(catalogue.flowerContinuousIndex, 0);
    engine::Runtime::Get().Reset();
}

}  // namespace
