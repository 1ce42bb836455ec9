#pragma once
// A jump pad: a tile that judges the landing and launches the role toward the next landing.

#include "game/run/elements/Tile.h"

class Jump : public Tile {
public:
    float JumpDistance = 3.0f;  // along the role's forward axis
    bool cameraFollow = false;
    float JumpHeightParam = 0.3f;  // height per unit of distance
    float jumpHeightMax = 2.0f;
    engine::Ref<engine::GameObject> goRing;
    engine::Ref<engine::GameObject> goQuad;
    bool isTap = false;
    engine::Ref<engine::Animator> jumpAnimator;
    float initJumpDistance = 0;  // as loaded from the record

    void TriggerEnter(BaseBall* ball) override;
    void PreInitialize(const ElementData& data) override;
    void Initialize() override;
    void ResetElement() override;
    void DrawEditorView() override;

    float JumpHeight() const;
    engine::Collider* GetJumpBoxCollider() const { return colliders.Get(); }
    // The role revives on this pad: it gives no judgement until the next reset.
    void JumpDeath();
    void Init();
    void StartFollowEndAnimator();
    void FollowEndAnimator();
    // The pad's judgement and looks for a contact at role x.
    void UIChange(float x);

private:
    void PlayOwnState(const char* state, float normalizedTime);
};
