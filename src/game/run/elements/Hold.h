/*
 * Groups the model, light and effect references of a hold with a few plain state values, which the
 * getters return unchanged. Many of the references come in pairs, one bare and one with the suffix
 * _3D. The particle and point types are only forward declared here, so a source file that uses
 * what these references point to has to include their headers, as Hold.cpp does.
 */
#pragma once
// Looks of a hold kept on the hold templates as data; the run reads none of it.

#include <vector>

#include "game/run/elements/BaseElement.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class HoldPointItem;

class Hold : public BaseElement {
public:
    engine::Ref<engine::GameObject> goHoldPerfectModel;
    engine::Ref<engine::GameObject> goHoldMissModel;
    engine::Ref<engine::GameObject> startHold;
    engine::Ref<engine::GameObject> endHold;
    engine::Ref<engine::GameObject> goHoldPerfectModel_3D;
    engine::Ref<engine::GameObject> goHoldMissModel_3D;
    engine::Ref<engine::GameObject> startHold_3D;
    engine::Ref<engine::GameObject> endHold_3D;
    std::vector<engine::Ref<engine::GameObject>> goLight;
    engine::Ref<engine::GameObject> goPoint;
    float pointDistence = 0.75f;
    std::vector<engine::Ref<HoldPointItem>> allPoint;
    std::vector<engine::Ref<engine::ParticleSystem>> allPerfect;
    std::vector<engine::Ref<engine::ParticleSystem>> allGreat;
    std::vector<engine::Ref<engine::ParticleSystem>> allPerfect_3D;
    std::vector<engine::Ref<engine::ParticleSystem>> allGreat_3D;
    engine::Ref<engine::ParticleSystem> missEffect;
    engine::Ref<engine::ParticleSystem> invincibleMissEffect;
    engine::Ref<engine::ParticleSystem> missEffect_3D;
    engine::Ref<engine::ParticleSystem> invincibleMissEffect_3D;
    bool isMove = false;
    bool isMoveMiss = false;
    // A number, not a flag: it starts at −1, which a plain truth test would take as true.
    int isPerfect = -1;
    int holdPointCount = 0;
    float holdEndNumber = 1.0f;
    engine::Ref<engine::GameObject> endMiss;
    engine::Ref<engine::GameObject> goEndModel;
    // Handed out by GetHoldHoldEndPoint as a BaseElement, so callers see only the base interface.
    engine::Ref<HoldPointItem> goHoldEndPoint;
    std::vector<engine::Ref<engine::GameObject>> allEffect;

    BaseElement* GetHoldHoldEndPoint() const;
    int GetIsPerfect() const { return isPerfect; }
    int GetHoldPoint() const { return holdPointCount; }
};
