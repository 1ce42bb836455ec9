/*
 * Rebuilds the percentage marks under a parent: it removes the old ones, works out how many whole
 * steps fit into 100, then places and labels a template copy for each.
 */
#include "game/run/authoring/PercentageLine.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/run/authoring/PercentageLineText.h"

void PercentageLine::Click() {
    engine::GameObject* parent = goParent.Get();
    if (!parent) return;
    // Handles first: a mark nested in another goes with it.
    std::vector<engine::Ref<engine::GameObject>> old;
    for (PercentageLineText* text : parent->GetComponentsInChildren<PercentageLineText>(true)) {
        old.emplace_back(&text->gameObject());
    }
    for (const auto& mark : old) {
        if (mark) engine::DestroyImmediate(mark.Get());
    }
    // Whole marks only: a step of 30 gives 30, 60 and 90.
    const int marks = percentage != 0 ? 100 / percentage : 0;
    number = static_cast<float>(marks);
    // The old marks are already gone here, so a missing template or end point leaves the parent
    // without marks.
    if (!goItem || !goStart || !goEnd) return;
    const float length = goEnd->transform().position().z - goStart->transform().position().z;
    for (int i = 1; i <= marks; ++i) {
        engine::GameObject& mark = goItem.Instantiate(&parent->transform());
        // Start and end supply only the length. With a step of 5 and a length of 200, mark 3 lies
        // at 0.05 * 3 * 200 = 30.
        mark.transform().SetPosition({0, 0, static_cast<float>(percentage) / 100.0f * static_cast<float>(i) * length});
        mark.SetActive(true);
        if (auto* text = mark.GetComponent<PercentageLineText>()) text->Init(static_cast<float>(i * percentage));
    }
}
