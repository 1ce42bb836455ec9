#pragma once
// A small tween for UI elements set up in the scene: moves a rectangle between two anchored
// positions, scales it between two sizes or fades it between full and a target alpha, forward
// (mode 0, origin to final) or backward (mode 1), after a delay, linearly or along a curve.
// The play mode says which directions animate. Times are seconds of game time.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine::ui {
class RectTransform;
class CanvasGroup;
}  // namespace engine::ui

class UIAnimation : public engine::Component {
public:
    enum class AnimatonModeEnum { Nothing = 0, Move = 1, Scale = 2, Alpha = 3, Rotation = 4 };
    enum class PlayMode { Once = 0, PingPong = 1, StartPlay = 2, EndPlay = 3 };

    AnimatonModeEnum animationMode = AnimatonModeEnum::Nothing;
    engine::Ref<engine::ui::RectTransform> targetRect;
    PlayMode playMode = PlayMode::Once;
    bool isCurve = false;
    float time = 0;
    float delayTime = 0;
    // The alpha at the origin end of a fade.
    float targetAplha = 0;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Vec3 originPos{0.0f};
    engine::Vec3 finalPos{0.0f};
    engine::Vec2 originSize{1.0f};
    engine::Vec2 finalSize{1.0f};
    // The handlers of the animation set up last: the step gets the elapsed seconds and the game
    // time it started at.
    std::function<void(float, float)> onPlayEvent;
    std::function<void()> onPlayEnd;

    void Play(std::function<void()> action, int mode, bool isEditor = false);
    void Move(std::function<void()> action, int mode, bool isEditor = false);
    void Scale(std::function<void()> action, int mode, bool isEditor = false);
    void Alpha(std::function<void()> action, int mode, bool isEditor = false);
    // Shows the start state of `mode` at once.
    void Resume(int mode);
    // Shows the final state at once.
    void Stop();
    static void ExecuteAction(const std::function<void()>& action) {
        if (action) action();
    }

protected:
    void OnEnable() override;

private:
    // Progress in [0, 1] after `elapsed` seconds.
    float Progress(float elapsed) const;
    void StartTiming(int mode);
    void SetPosition(engine::Vec3 position);
    void SetScale(engine::Vec2 scale);
    engine::ui::CanvasGroup* Group(bool add);

    bool enabledOnce_ = false;
    engine::RoutineId timing_ = 0;
};
