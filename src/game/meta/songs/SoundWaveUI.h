#pragma once
// The spectrum ring of a song preview: bars standing on circular arcs, each frame moved half-way
// towards a height proportional to its band of the spectrum of the source that plays the preview.
// One ring exists at a time, away from the UI; panels show its picture while a preview plays. It
// hides itself by destroying its object; the UI root makes a new one on the next request.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

class SoundWaveUI : public engine::Component {
public:
    enum class UIType { InternalUI = 0, ExternalUI = 1, NewExternalUI = 2 };
    enum class DirectionType { None = 0, Left = 1, Right = 2, Special = 3, LeftDown = 4, RightDown = 5 };
    enum class PhaseType { None = 0, One = 1, Two = 2, Three = 3, Four = 4 };

    static constexpr engine::Color kGrey{0.709f, 0.709f, 0.709f, 1};
    static constexpr engine::Color kPurple{0.19f, 0.102f, 0.424f, 1};

    // A bar; its first child holds the sprite renderer. The arcs are the bars' parents.
    engine::Template obj;
    engine::Ref<engine::GameObject> parentLeft;
    engine::Ref<engine::GameObject> parentRight;
    engine::Ref<engine::GameObject> parentLeftTwo;
    engine::Ref<engine::GameObject> parentRightTwo;
    // Degrees spanned by `iconCount` bar steps.
    float radian = 360;
    std::vector<float> spectrumData;
    int iconCount = 64;
    float fRadius = 190;
    int iCount = 32;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::GameObject>> allSoundWaveItemLeft;
    std::vector<engine::Ref<engine::GameObject>> allSoundWaveItemRigth;
    std::vector<engine::Ref<engine::GameObject>> allSoundWaveItemLeftTwo;
    std::vector<engine::Ref<engine::GameObject>> allSoundWaveItemRigthTwo;
    std::vector<engine::Ref<engine::GameObject>> newSoundWaveItem;
    UIType uIType = UIType::InternalUI;
    float intensityValue = 50;
    float phaseValue = 3;
    float maxLength = 3.5f;
    float length = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> effectLevel;
    bool isInternal = false;
    bool isStart = false;

    void Init(engine::AudioSource* source);
    void Hide();
    void CreatCircle();
    void InstantiationObject(int count, int startValue, float angle, engine::GameObject* parent,
                             DirectionType directionType);
    void InternalUI(int i);
    void ExternalUI(int i);
    void NewExternalUI(int i);
    void LeftRight(DirectionType direction);
    void ChangeColor(engine::Color color);
    void ReplaceMusic();
    void PhaseTransformation(PhaseType phase);
    static engine::Color ColorSwitch(PhaseType phase, float vlaue);

    // The next height of a bar at `height` fed by spectrum value `value`.
    float NextHeight(float height, float value, bool atLeastOne = false) const;

protected:
    void Update() override;

private:
    // Gives the bar its next height from spectrum value `value`; returns it.
    float Grow(engine::GameObject& bar, float value, bool atLeastOne = false);
    static void SetHeight(engine::GameObject* bar, float height);
    static void Flatten(std::vector<engine::Ref<engine::GameObject>>& bars);
};
