// The HUD's row of hearts: built for a run, emptied by hits and falls, refilled by a revive, and
// the two hearts bought by video, which fly in from the home screen.

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameCacheData.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/UIPlace.h"
#include "game/ui/screens/GoldMoveAnimator.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/InternalUIController.h"

namespace {

// A heart is an outline with its fill as the first child.
engine::ui::Image* Outline(engine::GameObject& heart) { return heart.GetComponent<engine::ui::Image>(); }

engine::ui::Image* Fill(engine::GameObject& heart) {
    if (heart.transform().childCount() == 0) return nullptr;
    return heart.transform().GetChild(0)->gameObject().GetComponent<engine::ui::Image>();
}

void Enable(engine::ui::Image* image, bool on) {
    if (image) image->SetEnabled(on);
}

}  // namespace

void InternalUIController::HPInit(int number, bool isAddHp) {
    for (auto& heart : HPList) {
        if (heart) engine::Destroy(heart.Get());
    }
    HPList.clear();
    for (int i = 0; i < number && goHp && goParentHp; ++i) {
        engine::GameObject& heart = goHp.Instantiate();
        heart.transform().SetParent(&goParentHp->transform(), false);
        heart.transform().SetLocalScale(engine::Vec3(1.0f));
        // The last heart made stands first in the row.
        heart.transform().SetAsFirstSibling();
        if (!isAddHp) {
            Enable(Outline(heart), true);
            Enable(Fill(heart), true);
        }
        HPList.emplace_back(&heart);
    }
    energy = number;
    const int size = static_cast<int>(HPList.size());
    if (isAddHp) {
        for (int i = 0; i <= size - 4; ++i) HpAnimatorShow(i);
        for (int i : {size - 2, size - 3}) {
            if (i < 0) continue;
            Enable(Outline(*HPList[static_cast<size_t>(i)]), true);
            StartRoutine(LoveAfter(i));
        }
    }
    // The last life is not drawn.
    if (size > 0) HPList.back()->SetActive(false);
}

engine::Routine InternalUIController::LoveAfter(int index) {
    co_await engine::Seconds(0.2f);
    CreateLove(index);
    if (startPlayUIPanel) startPlayUIPanel->PlayVideoButtonHide();
}

void InternalUIController::CreateLove(int index) {
    if (!goLove || index < 0 || index >= static_cast<int>(HPList.size()) || !HPList[index]) return;
    engine::GameObject& love = goLove.Instantiate();
    love.transform().SetParent(&transform(), false);
    love.transform().SetLocalScale(engine::Vec3(1.0f));
    love.SetActive(true);
    const engine::Vec2 from = startPlayUIPanel ? startPlayUIPanel->GetStartLovePos() : engine::Vec2(0.0f);
    auto& rect = engine::ui::RectTransform::Of(love);
    rect.SetAnchoredPosition(UIPlace::AnchoredAt(rect, {from.x, from.y, 0}));
    const engine::Vec3 to = HPList[static_cast<size_t>(index)]->transform().position();
    if (GoldMoveAnimator* flight = love.GetComponent<GoldMoveAnimator>()) flight->InternalLoveMove({to.x, to.y}, index);
}

void InternalUIController::HpAnimatorShow(int index) {
    if (index < 0 || index >= static_cast<int>(HPList.size()) || !HPList[index]) return;
    Enable(Outline(*HPList[static_cast<size_t>(index)]), true);
    Enable(Fill(*HPList[static_cast<size_t>(index)]), true);
}

void InternalUIController::SetPlayerHPUI(int number, int hp) {
    GameCacheData* store = GameCacheData::Instance.Get();
    // The tutorial song never costs a heart until the tutorial is over.
    if (store && store->InternalGuide.Get() == 0 && store->PlayerPlayMusicID() == store->GuideMusicName) return;
    if (hp <= 0) {
        isStay = true;
        DeathAudio();
        energy = 0;
    }
    const int size = static_cast<int>(HPList.size());
    const auto heart = [&](int i) -> engine::GameObject* {
        return i >= 0 && i < size && HPList[static_cast<size_t>(i)] ? HPList[static_cast<size_t>(i)].Get() : nullptr;
    };
    if (number > 0) {
        for (int k = 1; k <= number; ++k) {
            if (engine::GameObject* h = heart(numberHp - k)) {
                Enable(Outline(*h), true);
                Enable(Fill(*h), true);
            }
        }
        // More hearts given back than were lost refill the row, no further.
        numberHp = std::max(0, numberHp - number);
        energy = size - numberHp;
    } else if (number < 0 && numberHp < size) {
        const int lost = -number;
        for (int k = 0; k < lost; ++k) {
            if (engine::GameObject* h = heart(numberHp + k)) Enable(Fill(*h), false);
        }
        // No more hearts can be lost than the row holds.
        numberHp = std::min(size, numberHp + lost);
        ++missTimes;
        energy = size - numberHp;
        Level_MIss(1, false);
    }
}

void InternalUIController::DeathAudio() {
    if (!audioSourceInternal) return;
    audioSourceInternal->SetVolume(!GameCacheData::Instance || GameCacheData::Instance->SoundSwitch() ? 1.0f : 0.0f);
    audioSourceInternal->Play();
}
