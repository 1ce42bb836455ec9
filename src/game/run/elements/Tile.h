#pragma once
// An element the role lands on and rolls over. Each landing is judged: within perfectRange of the
// tile's centre it is Perfect, else Great. A tile of kind Hold keeps a cursor under the rolling role
// and carries hold points that repeat the landing's judgement (TileHold.cpp).

#include <vector>

#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/run/elements/BaseElement.h"

namespace engine {
class Animator;
class BoxCollider;
class ParticleSystem;
class Transform;
}  // namespace engine

class HoldPointItem;
class Jump;
class ThemeChangeMaterial;

// Where on a revive tile the role reappears.
enum class RevivePos : int { None = 0, Left = 1, Center = 2, Right = 3 };

class Tile : public BaseElement {
public:
    static constexpr float RecycleWidthTolerance = 0.0f;
    static constexpr float RecycleHeightTolerance = 0.3f;
    static constexpr float DefaultBorderSize = 1.4f;
    // A wide tile holds the role this far to either side and along it.
    static constexpr float WideWidth = 4.0f;
    static constexpr float WideHeight = 100.0f;

    RevivePos revivePos = RevivePos::None;
    engine::Ref<engine::BoxCollider> box;
    bool Sp = false;  // wide tile
    std::vector<engine::Ref<engine::GameObject>> startTran;
    std::vector<engine::Ref<engine::GameObject>> endTran;  // [0]: a hold's end point
    bool isStartPlay = false;
    engine::Tween tweenerOne;
    engine::Tween tweenerTwo;
    engine::Ref<engine::Animator> holdAnimator;
    std::vector<engine::Ref<engine::GameObject>> follow;  // hold cursor nodes
    engine::Ref<BaseBall> baseBall;
    bool isUpdatePos = false;
    std::vector<engine::Ref<engine::ParticleSystem>> goHoldEffect;
    engine::Template goHoldPoint;  // template of a hold point
    std::vector<engine::Ref<ThemeChangeMaterial>> holdPointMaterials;
    bool isDeath = false;
    std::vector<engine::Ref<HoldPointItem>> holdPointItems;
    engine::Ref<Jump> holdEndJump;
    std::vector<engine::Ref<engine::GameObject>> goHoldLight;
    bool isPerfect = false;
    std::vector<engine::Ref<engine::GameObject>> goMoveModel;

    // ---- BaseElement overrides ----
    void TriggerEnter(BaseBall* ball) override;
    void PreInitialize(const ElementData& data) override;
    void Initialize() override;
    void ResetElement() override;
    void DrawEditorView() override;

    // ---- Ground operations, in their fixed order ----
    virtual bool IfDroppable() const { return false; }
    virtual engine::Vec3 TileCenter() const;
    virtual float TileWidth() const;
    virtual float TileHeight() const;
    virtual float RealPosY() const;
    virtual void OnCollideBall(BaseBall* ball);
    virtual void OnExitBall(BaseBall* ball);
    virtual void TriggerExit(BaseBall* ball);

    bool GetPerfect() const { return isPerfect; }
    bool CanRevive() const { return revivePos != RevivePos::None; }
    engine::Vec3 ReviveWorldPos() const;
    const std::vector<engine::Ref<ThemeChangeMaterial>>& GetHoldPointMaterial() const { return holdPointMaterials; }

    // ---- Hold tiles ----
    // The role revives on this hold's end pad.
    void Death();
    // The role revives on this hold.
    void Revive();
    void HoldPointThemeChange();
    void SetEndJump(float distence);

protected:
    void Update() override;
    // Judges a landing at the role's x: Perfect within perfectRange, else Great; with effects.
    bool Judge(float roleX);

private:
    void SetUpHold(const ElementData& data);
    void ResetHold();
    void UpdateHoldCursor();
    // The moving models wait hidden at the tile's origin until a landing.
    void HideMoveModels();
};
