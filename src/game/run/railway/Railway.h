#pragma once
// The moving track of a run: it carries the camera rig and the role forward along z at a constant
// speed, and measures the role's sideways offset in its own frame. Its position is the run's clock
// in space; nothing here follows the song.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/run/railway/RailwayMover.h"

namespace engine::ui {
class InputField;
}
class Bezier;

class Railway : public engine::Component {
public:
    enum class RailwayState : int { Static = 0, CutScene = 1, Move = 2 };
    enum class RailwayMoveDir : int { Forward = 0, Backward = 1 };
    using Handler = void (Railway::*)();

    // The live railway: set when it wakes, cleared when that railway is destroyed.
    static inline engine::Ref<Railway> theRailway;

    RailwayState CurrentState = RailwayState::Static;
    std::unique_ptr<RailwayMover> MoveController;
    Handler currentUpdate = nullptr;
    std::map<int, Handler> moveForwardList;
    float SpeedForward = 0;  // units per second
    RailwayMoveDir moveDir = RailwayMoveDir::Forward;
    engine::Ref<engine::ui::InputField> ip1;         // (scene) debug field for the steering sensitivity
    engine::Vec3 StartWorldOrigin{0.0f};             // (scene)
    engine::Vec3 StartWorldRight{1.0f, 0.0f, 0.0f};  // (scene)
    engine::Vec3 StartRailwayPos{0.0f};
    engine::Vec3 WorldOrigin{0.0f};
    engine::Vec3 WorldRight{1.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> goCoinsBG;  // (scene)
    engine::Ref<Bezier> bezier;                 // (scene) a curved stretch's marker; read by nothing

    void Initialize();
    void ResetRailway();
    void ChangeStateTo(RailwayState state);
    void UpdateStatic() {}
    void UpdateMove();
    // Always ends Forward, whatever is asked; true when it had to turn round.
    bool ChangeMoveDirTo(RailwayMoveDir dir);
    // The sideways offset of pos in the railway's frame.
    float GetRightOffset(engine::Vec3 pos) const;

    // Available operations that the run does not call.
    bool IfMoveForward() const { return moveDir == RailwayMoveDir::Forward; }
    RailwayMoveDir GetMoveDir() const { return moveDir; }
    engine::Vec3 GetWorldOrigin() const { return WorldOrigin; }
    engine::Vec3 GetWorldRight() const { return WorldRight; }
    void SetWorldInfo(engine::Vec3 origin, engine::Vec3 right);
    engine::Vec3 GetRoleStartPos() const { return engine::Vec3(0.0f); }
    void StartRailway(bool isRivive);
    void StopRailway();
    void Refresh();
    void UpdateRailway();
    void ResetMoveData(MoveData data, RailwayMover::MoveDir dir);
    void ResetMoveData(MoveData data, RailwayMoveDir dir);
    void GameOverBGAnimator();

    void SetInputField();
    void set1(const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    MoveData ConstantMotion() const;
    engine::Tween bgTween;
};
