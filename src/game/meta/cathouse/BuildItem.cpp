/*
 * Drives one furniture slot from the stored choice for its floor and type: Init copies the table
 * row, UpdateData shows or hides the slot by the floor's count, and UpdateHead picks between the
 * variant's picture and the build prompt. A tap hands the slot to the panel, which keeps it as the
 * open buildItem. The variant button then stores the choice and starts BuildAnimator for a first
 * furnishing, or calls Animator and UpdateHead for a change. Since UpdateHead reads the store, the
 * choice has to be stored before it runs.
 */
#include "game/meta/cathouse/BuildItem.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/GameCacheData.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/CatHouseFloor.h"
#include "game/meta/cathouse/HouseSteps.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"

using HouseSteps::Pulse;
using HouseSteps::SetShown;

namespace {

// Seconds of the tools before the piece appears, and from then to the seating step.
constexpr float kToolsSeconds = 0.8f;
constexpr float kToSeating = 0.5f;
// How far the pops swell or sink.
constexpr float kPopPeak = 1.2f;
constexpr float kPressDepth = 0.85f;

GameCacheData* Store() { return GameCacheData::Instance.Get(); }
bool SoundOn() { return Store() && Store()->SoundSwitch(); }

}  // namespace

void BuildItem::Start() {
    if (!bulidButton) bulidButton = gameObject().GetComponent<engine::ui::Button>();
    PanelSteps::OnClick(*this, bulidButton.Get(), [this] { BulidButtonClick(); });
}

// The row is copied, so the pointer need not outlive the call; a null row leaves buildingData
// empty, and UpdateData then hides the slot whatever the count.
void BuildItem::Init(CatHouseBuildingUIPanel* panel, int floorNumber, const cat_house_building* row, int number) {
    transform().SetLocalScale(engine::Vec3(1.0f));
    catHouseBuildingUIPanel = panel;
    floor = floorNumber;
    buildingData = row ? std::optional<cat_house_building>(*row) : std::nullopt;
    UpdateData(number);
}

void BuildItem::UpdateData(int number) {
    // A slot the table has no row for has no variants to offer.
    if (buildingData && number >= buildingData->selectableConditions) {
        Show();
    } else {
        Hide();
    }
}

void BuildItem::Show() {
    SetShown(goSelectedImage, false);
    gameObject().SetActive(true);
    UpdateHead(false);
}

void BuildItem::Hide() { gameObject().SetActive(false); }

int BuildItem::GetSelectedFurnitureTypeNumber() const {
    GameCacheData* store = Store();
    return store ? store->GetSelectedFurnitureType(floor, type) : 0;
}

void BuildItem::UpdateHead(bool) {
    const int placed = GetSelectedFurnitureTypeNumber();
    // Variants count from 1 and the icon list from 0, so variant 3 shows icon[2]. With nothing
    // placed this wraps to a huge number, which is why it is used only inside the branch for a
    // placed variant. A number past the list's end clears the picture.
    const auto index = static_cast<std::size_t>(placed - 1);
    if (placed != 0) {
        SetShown(goBuild, false);
        if (headImage) {
            const bool named = buildingData && index < buildingData->icon.size();
            headImage->sprite = named && catHouseBuildingUIPanel
                                    ? catHouseBuildingUIPanel->GetBuildSprite(buildingData->icon[index])
                                    : nullptr;
        }
        return;
    }
    SetShown(goBuild, true);
    if (headImage) headImage->sprite = defaultHead;
    if (buildAnimator && buildAnimator->gameObject().activeInHierarchy()) buildAnimator->Play("None");
}

void BuildItem::ShowOrHideSelectedImage(bool isShow) { SetShown(goSelectedImage, isShow); }

void BuildItem::BulidButtonClick() {
    RewardSteps::ClickSound();
    SetShown(goSelectedImage, true);
    if (catHouseBuildingUIPanel) catHouseBuildingUIPanel->ShowDownUI(type, floor, this);
    PressDownAnimator();
}

void BuildItem::BuildAnimator(int floorNumber) { StartRoutine(Build(floorNumber)); }

engine::Routine BuildItem::Build(int floorNumber) {
    if (buildAnimator && buildAnimator->gameObject().activeInHierarchy()) buildAnimator->Play("Tools");
    if (SoundOn()) PlaySound(BuildSound());
    GameCacheData* store = Store();
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (store && store->BuildingGuide.Get() == HouseSteps::kGuideFurnish && root) {
        if (GuideMask* mask = root->GetFetgoGuideHolder()) mask->IsStart();
    }
    // BuildingDownItem::Select starts this routine before it stores the chosen variant; the store
    // is up to date by the time the wait ends and UpdateHead reads it.
    co_await engine::Seconds(kToolsSeconds);
    CatHouseBuildingUIPanel* panel = catHouseBuildingUIPanel.Get();
    if (!panel) co_return;
    if (CatHouseFloor* storey = panel->GetCatHouseFloor(floorNumber)) storey->UpdateData();
    // HideDownUI closes the bar but leaves buildItem set, which lets this step still find the
    // slot. If CloseDownButtonClick has cleared it meanwhile, the pop, the new picture and the end
    // sound are skipped.
    if (BuildItem* open = panel->buildItem.Get()) {
        open->Animator();
        open->UpdateHead(true);
        if (engine::AudioSource* tools = open->BuildSound()) tools->Stop();
        if (SoundOn()) PlaySound(open->EndSound());
    }
    co_await engine::Seconds(kToSeating);
    // Reached 1.3 seconds after the start (0.8 of tools, then 0.5), so the tutorial's next cue
    // comes after the piece has appeared. The panel is checked again because it may have gone
    // during the second wait.
    if (catHouseBuildingUIPanel) catHouseBuildingUIPanel->GuideFour();
}

void BuildItem::Animator() { Pulse(*this, pop_, popBack_, kPopPeak); }

void BuildItem::PressDownAnimator() { Pulse(*this, pressDownTweener, pressDownTweenerTwo, kPressDepth); }

void BuildItem::PlaySound(engine::AudioSource* source) {
    if (!source) return;
    // Stopping first makes a sound that is still playing start over.
    source->Stop();
    source->Play();
}

engine::AudioSource* BuildItem::BuildSound() const {
    return goBuild ? goBuild->GetComponent<engine::AudioSource>() : nullptr;
}

engine::AudioSource* BuildItem::EndSound() const { return gameObject().GetComponent<engine::AudioSource>(); }
