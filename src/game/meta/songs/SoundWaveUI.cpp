/*
 * Draws a spectrum around a picture as bars whose heights follow the sound of an audio source.
 * `Init` must come first: it sets the source, sizes the spectrum buffer and, for the two circular
 * layouts, builds the bars once. `Update` then fills the buffer and eases each bar towards its
 * band's value. The phase sets how strongly the bars react, and `LeftRight` recolours the arcs and
 * the effects.
 */
#include "game/meta/songs/SoundWaveUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/ProgressScoreUIPanel.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// Bars shown on an arc at most with `isInternal`: left and right.
constexpr size_t kInternalLeft = 43;
// One less than on the left because the right arc starts at index 1: the left shows indices 0 to
// 42 and the right 1 to 42, so both end at the same angle.
constexpr size_t kInternalRight = 42;
// Spectrum entries before the first one that the laid-out bars show.
constexpr int kNewExternalOffset = 28;
// With the offset of 28, bar 0 shows band 28 and bar 35 shows band 63, the last one;
// `NewExternalUI` leaves later bars alone.
constexpr int kNewExternalBands = 64;

// The sprite sits on the bar's first child, not on the bar itself; a bar without children has
// nothing to paint.
engine::SpriteRenderer* BarRenderer(engine::GameObject* bar) {
    if (!bar || bar->transform().childCount() == 0) return nullptr;
    return bar->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
}

}  // namespace

void SoundWaveUI::Init(engine::AudioSource* source) {
    audioSource = source;
    // The bars are built on the first call only. Later calls change the source and flatten the
    // bars that exist.
    if (!isStart) {
        isStart = true;
        if (uIType == UIType::NewExternalUI) {
            spectrumData.assign(kNewExternalBands, 0.0f);
        } else {
            CreatCircle();
        }
    }
    switch (uIType) {
        case UIType::InternalUI:
            iCount = iconCount;
            // Must follow `CreatCircle`, since it paints the bars already in the lists.
            LeftRight(DirectionType::None);
            Flatten(allSoundWaveItemLeftTwo);
            Flatten(allSoundWaveItemRigthTwo);
            break;
        case UIType::ExternalUI: iCount = iconCount / 2; break;
        case UIType::NewExternalUI: Flatten(newSoundWaveItem); return;
    }
    Flatten(allSoundWaveItemLeft);
    Flatten(allSoundWaveItemRigth);
}

// Destroys the object instead of deactivating it, so `isStart` and the spectrum buffer do not
// carry over to a later show.
void SoundWaveUI::Hide() { engine::Destroy(&gameObject()); }

void SoundWaveUI::CreatCircle() {
    const float angle = radian / static_cast<float>(iconCount);
    // Two entries per icon leave room for the window of bands that `Update` picks from the middle
    // or lower part of the buffer.
    spectrumData.assign(static_cast<size_t>(2 * iconCount), 0.0f);
    if (uIType == UIType::InternalUI) {
        const int n = iconCount / 2;
        InstantiationObject(n, 0, angle, parentLeft.Get(), DirectionType::Left);
        InstantiationObject(n, 1, angle, parentRight.Get(), DirectionType::Right);
        InstantiationObject(n, 0, angle, parentLeftTwo.Get(), DirectionType::LeftDown);
        InstantiationObject(n, 1, angle, parentRightTwo.Get(), DirectionType::RightDown);
        // Half a turn about y negates x, and about z negates both x and y. A bar built at (x, y)
        // thus lands at (-x, y) under `parentLeft`, (x, -y) under `parentLeftTwo` and (-x, -y)
        // under `parentRightTwo`, which closes the circle from one quarter's layout.
        if (parentLeft) parentLeft->transform().SetLocalEulerAngles({0, 180, 0});
        if (parentLeftTwo) parentLeftTwo->transform().SetLocalEulerAngles({0, 180, -180});
        if (parentRightTwo) parentRightTwo->transform().SetLocalEulerAngles({0, 0, -180});
    } else if (uIType == UIType::ExternalUI) {
        InstantiationObject(iconCount, 0, angle, parentLeft.Get(), DirectionType::Left);
        InstantiationObject(iconCount, 1, angle, parentRight.Get(), DirectionType::Right);
        if (parentLeft) parentLeft->transform().SetLocalEulerAngles({0, 180, 0});
    }
}

void SoundWaveUI::InstantiationObject(int count, int startValue, float angle, engine::GameObject* parent,
                                      DirectionType directionType) {
    if (!obj) return;
    for (int i = startValue; i < startValue + count; ++i) {
        engine::GameObject& bar = obj.Instantiate(parent ? &parent->transform() : nullptr);
        bar.SetActive(true);
        // Despite its name, `radian` holds degrees, so `angle` does too; only the sine and cosine
        // need the conversion.
        const float degrees = static_cast<float>(i) * angle;
        const float theta = degrees * kDegreesToRadians;
        bar.transform().SetLocalPosition({fRadius * std::sin(theta), fRadius * std::cos(theta), 0});
        // Turns the bar to point outwards. At 90 degrees it stands at (fRadius, 0) and gets |90 -
        // 360| = 270, the same as a quarter turn clockwise.
        bar.transform().SetLocalEulerAngles({0, 0, std::fabs(degrees - 360)});
        bar.SetName(std::to_string(i));
        std::vector<engine::Ref<engine::GameObject>>* list = nullptr;
        size_t limit = 0;
        switch (directionType) {
            case DirectionType::Left:
                list = &allSoundWaveItemLeft;
                limit = kInternalLeft;
                break;
            case DirectionType::LeftDown:
                list = &allSoundWaveItemLeftTwo;
                limit = kInternalLeft;
                break;
            case DirectionType::Right:
                list = &allSoundWaveItemRigth;
                limit = kInternalRight;
                break;
            case DirectionType::RightDown:
                list = &allSoundWaveItemRigthTwo;
                limit = kInternalRight;
                break;
            default: break;
        }
        if (!list) continue;
        // Surplus bars are hidden but still listed, so a position in the list keeps matching its
        // spectrum band.
        if (isInternal && list->size() >= limit) bar.SetActive(false);
        list->emplace_back(&bar);
    }
}

void SoundWaveUI::Update() {
    // While the source is silent the bars keep their last height; they are not lowered here.
    if (!audioSource || !audioSource->clip() || !audioSource->isPlaying() || spectrumData.empty()) return;
    const int count = static_cast<int>(spectrumData.size());
    audioSource->GetSpectrumData(spectrumData.data(), count, 1, engine::FFTWindow::Rectangular);
    if (uIType == UIType::NewExternalUI) {
        for (int i = 0; i < static_cast<int>(newSoundWaveItem.size()); ++i) NewExternalUI(i);
        return;
    }
    const int from = uIType == UIType::InternalUI ? iCount / 2 : iCount;
    // The window gives one band per bar of an arc. With `iconCount` 128 the buffer has 256
    // entries: the internal layout reads 64 to 127 for its 64 bars, the external one 64 to 191 for
    // its 128.
    for (int i = from; i < count - iCount; ++i) {
        if (uIType == UIType::InternalUI) {
            InternalUI(i);
        } else {
            ExternalUI(i);
        }
    }
}

// Moves half of the remaining way to the target on each call: from 1 towards 5 the heights are 3,
// 4, 4.5. The cap rises with the phase, so `maxLength` 10 allows 10 in phase one and 12 in phase
// three. The lower bound is applied last and wins over the cap.
float SoundWaveUI::NextHeight(float height, float value, bool atLeastOne) const {
    const float target = value * intensityValue * phaseValue + length;
    float next = height + (target - height) * 0.5f;
    next = std::min(next, phaseValue + maxLength - 1);
    if (atLeastOne) next = std::max(next, 1.0f);
    return next;
}

// The bar's own y scale serves as the stored height, so after `Flatten` it grows again from 0.
float SoundWaveUI::Grow(engine::GameObject& bar, float value, bool atLeastOne) {
    const float next = NextHeight(bar.transform().localScale().y, value, atLeastOne);
    SetHeight(&bar, next);
    return next;
}

void SoundWaveUI::SetHeight(engine::GameObject* bar, float height) {
    // Width and depth are set every time because `Flatten` zeroes them as well.
    if (bar) bar->transform().SetLocalScale({3, height, 1});
}

void SoundWaveUI::Flatten(std::vector<engine::Ref<engine::GameObject>>& bars) {
    for (auto& bar : bars) {
        if (bar) bar->transform().SetLocalScale(engine::Vec3(0.0f));
    }
}

// Left and right ease separately towards the same band. Each second bar copies the height of its
// partner instead of easing by itself, which keeps the pair equal. The size checks cover bands
// that have no bar, as with an odd `iconCount`.
void SoundWaveUI::InternalUI(int i) {
    const size_t k = static_cast<size_t>(i - iCount / 2);
    const float value = spectrumData[static_cast<size_t>(i)];
    if (k < allSoundWaveItemLeft.size() && allSoundWaveItemLeft[k]) {
        const float height = Grow(*allSoundWaveItemLeft[k], value);
        if (k < allSoundWaveItemLeftTwo.size()) SetHeight(allSoundWaveItemLeftTwo[k].Get(), height);
    }
    if (k < allSoundWaveItemRigth.size() && allSoundWaveItemRigth[k]) {
        const float height = Grow(*allSoundWaveItemRigth[k], value);
        if (k < allSoundWaveItemRigthTwo.size()) SetHeight(allSoundWaveItemRigthTwo[k].Get(), height);
    }
}

void SoundWaveUI::ExternalUI(int i) {
    const size_t k = static_cast<size_t>(i - iCount);
    const float value = spectrumData[static_cast<size_t>(i)];
    if (k < allSoundWaveItemLeft.size() && allSoundWaveItemLeft[k]) Grow(*allSoundWaveItemLeft[k], value);
    if (k < allSoundWaveItemRigth.size() && allSoundWaveItemRigth[k]) Grow(*allSoundWaveItemRigth[k], value);
}

void SoundWaveUI::NewExternalUI(int i) {
    const size_t band = static_cast<size_t>(i + kNewExternalOffset);
    if (band >= spectrumData.size() || !newSoundWaveItem[static_cast<size_t>(i)]) return;
    // The minimum of 1 keeps a laid-out bar visible through silent bands.
    Grow(*newSoundWaveItem[static_cast<size_t>(i)], spectrumData[band], true);
}

void SoundWaveUI::LeftRight(DirectionType direction) {
    const engine::Color color = direction == DirectionType::None ? kGrey : kPurple;
    ChangeColor(color);
    for (auto& effect : effectLevel) {
        if (effect) effect->startColor = color;
    }
    // Every direction other than `None` turns purple, but only `Special` also triggers the phase
    // change on the score panel.
    if (direction != DirectionType::Special) return;
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    InternalUIController* hud = root ? root->internalUIController.Get() : nullptr;
    if (hud && hud->progressScoreUIPanel) hud->progressScoreUIPanel->PhaseTransformation();
}

void SoundWaveUI::ChangeColor(engine::Color color) {
    const auto paint = [&color](const std::vector<engine::Ref<engine::GameObject>>& upper,
                                const std::vector<engine::Ref<engine::GameObject>>& lower) {
        for (size_t i = 0; i < upper.size(); ++i) {
            if (auto* renderer = BarRenderer(upper[i].Get())) renderer->color = color;
            // The second lists are filled only in the internal layout, so a missing partner is
            // normal here.
            if (auto* renderer = i < lower.size() ? BarRenderer(lower[i].Get()) : nullptr) renderer->color = color;
        }
    };
    paint(allSoundWaveItemLeft, allSoundWaveItemLeftTwo);
    paint(allSoundWaveItemRigth, allSoundWaveItemRigthTwo);
}

void SoundWaveUI::ReplaceMusic() { Flatten(newSoundWaveItem); }

void SoundWaveUI::PhaseTransformation(PhaseType phase) {
    switch (phase) {
        case PhaseType::One: phaseValue = 1, length = 0; break;
        case PhaseType::Two: phaseValue = 2, length = 1; break;
        case PhaseType::Three: phaseValue = 3, length = 2; break;
        // Any other phase, `Four` included, keeps the strength and base length set last.
        default: break;
    }
}

engine::Color SoundWaveUI::ColorSwitch(PhaseType phase, float /*vlaue*/) {
    switch (phase) {
        case PhaseType::One: return kGrey;
        case PhaseType::Two:
        case PhaseType::Three:
        case PhaseType::Four: return kPurple;
        default: return {1, 1, 1, 1};
    }
}
