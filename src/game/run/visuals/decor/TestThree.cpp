/*
 * Runs shader slots on key presses and keeps a shared flag in step with them. Update picks the
 * first free entry and starts its Timer, whose tween writes the slot value and frees the entry at
 * the end. isUse links the two: it blocks reuse during a run and decides when "Eat" returns to 0.
 */
#include "game/run/visuals/decor/TestThree.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace {

// Property name of a slot: 3 gives "C3".
std::string Slot(int id) { return fmt::format("C{0}", id); }

}  // namespace

void TestThree::Start() {
    allTestData.clear();
    for (int i = 1; i <= numnberSum; ++i) {
        // Ids count from 1 while positions count from 0, hence the id - 1 passed to Timer.
        allTestData.push_back({i, false});
        if (goRenderer) goRenderer->SetFloat(Slot(i), 0.0f);
    }
    if (goRenderer) goRenderer->SetInt("Eat", 0);
}

void TestThree::Update() {
    if (!goRenderer) return;
    if (engine::Input::GetKeyDown(engine::Key::Space)) {
        // A press while every slot runs has nothing to start.
        auto free = std::find_if(allTestData.begin(), allTestData.end(), [](const TestData& d) { return !d.isUse; });
        if (free != allTestData.end()) {
            free->isUse = true;
            Timer(free->id - 1);
            if (goRenderer->GetInt("Eat") == 0) goRenderer->SetInt("Eat", 1);
        }
    }
    const bool anyInUse =
        std::any_of(allTestData.begin(), allTestData.end(), [](const TestData& d) { return d.isUse; });
    // Polled here rather than in the tween's completion, since other slots may still be running
    // when one ends.
    if (!anyInUse && goRenderer->GetInt("Eat") == 1) goRenderer->SetInt("Eat", 0);
}

void TestThree::Timer(int index) {
    if (!goRenderer || index < 0 || index >= static_cast<int>(allTestData.size())) return;
    TestData& entry = allTestData[static_cast<size_t>(index)];
    // Set again for direct callers, who do not pass through the search in Update.
    entry.isUse = true;
    const std::string slot = Slot(entry.id);
    goRenderer->SetFloat(slot, 0.0f);
    // The list is not resized while a timer runs; the material is held so that it outlives a swap.
    auto material = goRenderer;
    engine::Tween::Float(*this, 0.0f, 1.0f, 1.0f, [material, slot](float v) {
        material->SetFloat(slot, v);
    }).OnComplete([this, material, slot, index] {
        // The slot drops back from 1 to 0 before it is offered for reuse.
        material->SetFloat(slot, 0.0f);
        allTestData[static_cast<size_t>(index)].isUse = false;
    });
}
