#pragma once
// A pick-up: always Perfect, one coin, and a flight to the HUD. Its effects ride along with the
// railway for a while after the contact. Chains of pick-ups between break points are laid out by the
// authoring tools in PickableChain.cpp.

#include <vector>

#include "game/run/elements/BaseElement.h"
#include "game/run/role/BaseBall.h"

class Pickable : public BaseElement {
public:
    // The effects ride this far past the pick-up before they return.
    static constexpr float RideDistance = 30.0f;

    std::vector<BaseBall::AudioType> scoreAudios{BaseBall::AudioType::Score0, BaseBall::AudioType::Score1,
                                                 BaseBall::AudioType::Score2};
    std::vector<engine::Ref<BaseElement>> allFlowerGroup;
    engine::Ref<Pickable> flowerParent;
    std::vector<engine::Ref<BaseElement>> startFlowerGroup;
    std::vector<engine::Ref<BaseElement>> endFlowerGroup;
    engine::Ref<BaseElement> startBreak;
    engine::Ref<BaseElement> endBreak;
    bool isMove = false;
    engine::Vec3 startVector{0.0f};

    void TriggerEnter(BaseBall* ball) override;
    void PreInitialize(const ElementData& data) override { BaseElement::PreInitialize(data); }
    void Initialize() override;
    void ResetElement() override;
    void OnBreak() override { SetBreak(); }

    // ---- Chain tools (authoring) ----
    void InitFlowerGroup() { allFlowerGroup.clear(); }
    void SetFlowerGroup(BaseElement* goFlower) { allFlowerGroup.emplace_back(goFlower); }
    const std::vector<engine::Ref<BaseElement>>& GetFlowerGroup() const { return allFlowerGroup; }
    void SetBreak();
    void UpdateAllBreakData();
    void UpdateBreakData();
    void SelectionUpdateBreakData();
    void EditorSelectionUpdateBreakData();
    static engine::Vec3 GetBetweenPoint(engine::Vec3 start, engine::Vec3 end, float percent);

protected:
    void Update() override;

private:
    void ClearBreakData();
    void ReturnEffects();
};
