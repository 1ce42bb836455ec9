#pragma once
// The base of every level element the role can meet: tiles, pads, pick-ups, holds, portals,
// partners, the finish, drop zones. The level map copies an element from its template, places it,
// hands it its record (PreInitialize), then Initialize; it moves elements as the role approaches
// (UpdateElement), pops them in, resets them for a new try or an endless lap and returns them after
// a revive. The role calls TriggerEnter on contact.
//
// BaseElement.cpp holds the life cycle and motion; BaseElementLooks.cpp the per-look models,
// effects and the pop-in; EditorViews.cpp the authoring aids of every element kind.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/run/map/MapData.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class BaseBall;
class GameControllerForRuntime;
class Portal;
class ThemeController;

class BaseElement : public engine::Component {
public:
    // Pick-up chain break points and their members; from the record.
    bool isBreak = false;
    int group = 0;
    float blendTimeSwitch = 1.5f;
    ElementUpdateType updateType = ElementUpdateType::None;
    // A Move element starts moving `begin` units ahead of the role and arrives `end` units ahead.
    float begin = 50;
    float end = 5;
    engine::Vec3 mstartPos{0.0f};  // local start offset of a Move element
    engine::Vec3 mstartMove{0.0f};
    engine::Vec3 mendMove{0.0f};
    float startX = 0;
    float mfendPos = 0;
    engine::Vec3 mfstartMove{0.0f};
    bool msLeft = false;
    engine::Vec3 msStartPos{0.0f};
    bool update = false;
    bool triggered = false;
    engine::Ref<engine::Collider> colliders;
    engine::Ref<GameControllerForRuntime> gameControllerForRuntime;
    engine::Ref<ThemeController> themeController;
    float perfectRange = 0.5f;  // template
    CubeType cubeType = CubeType::None;
    float cacheX = 0;
    float posZ = 0;
    float posX = 0;
    float musicTime = 0;  // seconds into the song
    float holdMusicTime = 0;
    engine::Vec3 initPosition{0.0f};
    engine::Ref<BaseBall> ball;
    engine::Tween tweenerOne;
    engine::Tween tweenerTwo;  // the pop-in
    float animatorMoveDistence = 15;
    bool isPlayAnimator = true;
    bool isHappyTime = false;
    bool isTail = false;
    bool istheme = false;
    std::vector<float> holdPointList;  // world z
    bool isGiftBox = false;            // template
    // One entry per look; the entry at the run's Theme is the visible one. Template values.
    std::vector<engine::Ref<engine::GameObject>> goModel;
    std::vector<engine::Ref<engine::GameObject>> goModelEffect;
    std::vector<engine::Ref<engine::GameObject>> goModelGreatEffect;
    engine::Ref<engine::GameObject> goFollowNormal;
    engine::Ref<engine::GameObject> goFollowDown;
    std::vector<engine::Ref<engine::GameObject>> followNormalModel;
    std::vector<engine::Ref<engine::GameObject>> followDowmModel;
    engine::Ref<Portal> portal;
    float holdPosZ = 0;
    engine::Vec3 startEulerAngles{0.0f};
    int CameraType = 3;  // 3: the 3D view, 2: the 2D view
    int endlessModeNumber = 0;
    int forceSwitchs = 0;
    float startPosZ = 0;
    engine::Vec3 editorInitPosition{0.0f};
    bool isAnimatorOver = false;
    std::string animatorName;
    float animatorTime = 0;

    // ---- Virtual operations, in their fixed order ----
    virtual void TriggerEnter(BaseBall* /*ball*/) {}
    virtual void PreInitialize(const ElementData& data);
    virtual void Initialize();
    virtual void UpdateElement(float dis);
    virtual float GetPercent(float dis);
    virtual void ResetElement();
    virtual void OnRevive();
    // Authoring aid, drawn while gizmo drawing is on: the judgement band and the motion markers.
    virtual void DrawEditorView();
    virtual void OnBreak() {}

    // ---- Looks, by the run's current Theme ----
    void ShowEffect();
    void ShowGreatEffect();
    void PlayAnimator(const std::string& name);
    void ModelShowHide(bool isShow, bool isALL, bool isAnimator);
    void SetThemeChange(bool isAnimator);
    void SetAimator();
    void ThemeChange();
    void PortalAnimator();
    void PortalMethod();
    void FollowModelNormalShow();
    void FollowModelDownShow();
    void FollowNormalThemeChange();
    void FollowDowmThemeChange();

    // ---- Pop-in ----
    void StartAnimator();
    void EndAnimator();
    void InitAnimator();

    // 1 within perfectRange of the element's x (bounds included), else 2.
    int IsPerfect(float posX) const;
    void SetTheme(bool& isthemes);
    void DisableUpdate() { update = false; }
    bool GetCollider() const;
    void SetCollider();
    // Where the level map measures from.
    engine::Vec3 Position() const;
    // After the level map moved the element ahead for the next endless lap.
    void ResetAfter();

    bool GetIsGiftBox() const { return isGiftBox; }
    engine::Vec3 StartEulerAngles() const { return startEulerAngles; }
    void StartEulerAngles(engine::Vec3 v) { startEulerAngles = v; }
    float StartPosZ() const { return startPosZ; }
    void StartPosZ(float v) { startPosZ = v; }
    int ForceSwitchs() const { return forceSwitchs; }
    void ForceSwitchs(int v) { forceSwitchs = v; }
    int EndlessModeNumber() const { return endlessModeNumber; }
    void EndlessModeNumber(int v) { endlessModeNumber = v; }
    engine::Vec3 EditorInitPosition() const { return editorInitPosition; }
    bool IsHappyTime() const { return isHappyTime; }
    void IsHappyTime(bool v) { isHappyTime = v; }
    engine::Vec3 GetInitPosition() const { return initPosition; }
    bool IsAnimatorOver() const { return !isPlayAnimator; }

    // The live run controller's current look, 0 without one.
    static int CurrentTheme();
    // Rises whenever any element's pop-in may start anew or its place along the map changes:
    // Initialize, ResetElement, Init and a lap's recycling. The pop-in's schedule compares it.
    static inline unsigned long long popInChanges = 0;

protected:
    void OnDrawGizmos() override { DrawEditorView(); }
    // The entry of a per-look list for the current look, or null.
    static engine::GameObject* ForTheme(const std::vector<engine::Ref<engine::GameObject>>& list);
    bool IsFollow() const { return cubeType == CubeType::Follow; }
    void SwitchCollider(bool on);
    // The live run controller, as the elements know it.
    GameControllerForRuntime* Ctrl() const { return gameControllerForRuntime.Get(); }
};
