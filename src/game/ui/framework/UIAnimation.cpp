/*
 * Runs one tween at a time on targetRect. Play picks Move, Scale or Alpha by the animation mode;
 * each stores a step handler and an end handler in onPlayEvent and onPlayEnd, and StartTiming then
 * waits out the delay and drives them. The handlers and the routine id in timing_ are shared by
 * all kinds of animation, so setting up a new one replaces the last. An end handler sets the exact
 * end value before it runs the caller's action.
 */
#include "game/ui/framework/UIAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/XTimer.h"

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec3;

namespace {

Vec2 Lerp(Vec2 a, Vec2 b, float k) { return a + (b - a) * k; }

}  // namespace

// Only the first enabling puts a moving target at its final position; later ones leave the
// position alone.
void UIAnimation::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (animationMode == AnimatonModeEnum::Move && targetRect) targetRect->SetAnchoredPosition(Vec2(finalPos));
}

float UIAnimation::Progress(float elapsed) const {
    const float t = time > 0 ? elapsed / time : 1.0f;
    return std::clamp(isCurve ? curve.Evaluate(t) : t, 0.0f, 1.0f);
}

void UIAnimation::SetPosition(Vec3 position) {
    if (targetRect) targetRect->SetAnchoredPosition(Vec2(position));
}

void UIAnimation::SetScale(Vec2 scale) {
    if (targetRect) targetRect->transform().SetLocalScale(Vec3(scale, 0.0f));
}

// Creates a missing group only when `add` is true. Alpha asks for that; Resume and Stop do not, so
// they leave a target without a group unchanged.
ui::CanvasGroup* UIAnimation::Group(bool add) {
    if (!targetRect) return nullptr;
    engine::GameObject& target = targetRect->gameObject();
    ui::CanvasGroup* group = target.GetComponent<ui::CanvasGroup>();
    if (!group && add) group = &target.AddComponent<ui::CanvasGroup>();
    return group;
}

// Without a target the call ends here and `action` is not run. In mode Nothing, `action` runs
// within this call.
void UIAnimation::Play(std::function<void()> action, int mode, bool isEditor) {
    if (!targetRect) return;
    switch (animationMode) {
        case AnimatonModeEnum::Nothing: ExecuteAction(action); break;
        case AnimatonModeEnum::Move: Move(std::move(action), mode, isEditor); break;
        case AnimatonModeEnum::Scale: Scale(std::move(action), mode, isEditor); break;
        case AnimatonModeEnum::Alpha: Alpha(std::move(action), mode, false); break;
        case AnimatonModeEnum::Rotation: break;
    }
}

// Mode 0 animates unless the play mode is EndPlay; mode 1 animates only for PingPong and EndPlay.
// With Once, a forward call moves the target and a backward call just runs `action`. With isEditor
// the handlers are set but no timing starts, which leaves them to be called from outside.
void UIAnimation::Move(std::function<void()> action, int mode, bool isEditor) {
    const bool backwardAnimates = playMode == PlayMode::PingPong || playMode == PlayMode::EndPlay;
    if (mode == 0 && playMode != PlayMode::EndPlay) {
        SetPosition(originPos);
        onPlayEvent = [this](float elapsed, float) {
            SetPosition(Vec3(Lerp(Vec2(originPos), Vec2(finalPos), Progress(elapsed)), 0.0f));
        };
        onPlayEnd = [this, action] {
            SetPosition(finalPos);
            ExecuteAction(action);
        };
        if (!isEditor) StartTiming(mode);
    } else if (mode == 0) {
        // EndPlay does not animate forward, so the target jumps to the place a later backward run
        // starts from.
        SetPosition(finalPos);
        ExecuteAction(action);
    } else if (mode == 1 && backwardAnimates) {
        SetPosition(finalPos);
        onPlayEvent = [this](float elapsed, float) {
            SetPosition(Vec3(Lerp(Vec2(finalPos), Vec2(originPos), Progress(elapsed)), 0.0f));
        };
        onPlayEnd = [this, action] {
            SetPosition(originPos);
            ExecuteAction(action);
        };
        if (!isEditor) StartTiming(mode);
    } else if (mode == 1) {
        ExecuteAction(action);
    }
}

void UIAnimation::Scale(std::function<void()> action, int mode, bool isEditor) {
    const bool backwardAnimates = playMode == PlayMode::PingPong || playMode == PlayMode::EndPlay;
    if (mode == 0 && playMode != PlayMode::EndPlay) {
        SetScale(originSize);
        onPlayEvent = [this](float elapsed, float) { SetScale(Lerp(originSize, finalSize, Progress(elapsed))); };
        onPlayEnd = [this, action] {
            SetScale(finalSize);
            ExecuteAction(action);
        };
        if (!isEditor) StartTiming(mode);
    } else if (mode == 0) {
        ExecuteAction(action);
    } else if (mode == 1 && backwardAnimates) {
        // No start size is set here: the first step brings it, or Resume when there is a delay.
        onPlayEvent = [this](float elapsed, float) { SetScale(Lerp(finalSize, originSize, Progress(elapsed))); };
        onPlayEnd = [this, action] {
            SetScale(originSize);
            ExecuteAction(action);
        };
        if (!isEditor) StartTiming(mode);
    } else if (mode == 1) {
        ExecuteAction(action);
    }
}

void UIAnimation::Alpha(std::function<void()> action, int mode, bool /*isEditor*/) {
    ui::CanvasGroup* group = Group(true);
    if (!group) return;
    // The handlers run later, when the group may be gone, so they hold a Ref and test it before
    // they write.
    const engine::Ref<ui::CanvasGroup> fade(group);
    const bool backwardAnimates = playMode == PlayMode::PingPong || playMode == PlayMode::EndPlay;
    if (mode == 0 && playMode != PlayMode::EndPlay) {
        // With targetAplha 0.2, half the progress gives 0.2 + 0.8 * 0.5 = 0.6, and full progress
        // gives 1.
        onPlayEvent = [this, fade](float elapsed, float) {
            if (fade) fade->alpha = targetAplha + (1 - targetAplha) * Progress(elapsed);
        };
        onPlayEnd = [fade, action] {
            if (fade) fade->alpha = 1;
            ExecuteAction(action);
        };
        StartTiming(mode);
    } else if (mode == 1 && backwardAnimates) {
        onPlayEvent = [this, fade](float elapsed, float) {
            if (fade) fade->alpha = 1 + (targetAplha - 1) * Progress(elapsed);
        };
        onPlayEnd = [this, fade, action] {
            if (fade) fade->alpha = targetAplha;
            ExecuteAction(action);
        };
        StartTiming(mode);
    } else if (mode == 1) {
        group->alpha = 0;
        ExecuteAction(action);
    }
}

void UIAnimation::StartTiming(int mode) {
    // A new animation takes over from a running one: the old timing would otherwise end the new
    // one early, and run its action twice.
    StopRoutine(timing_);
    const float startTime = engine::Time::time();
    // No step runs during the delay, so Resume sets what the target shows meanwhile.
    if (delayTime > 0) Resume(mode);
    // timing_ holds the delay's routine first and the animation's once the delay ends, so the
    // StopRoutine above reaches whichever is current. `time` is read only when the delay is over.
    timing_ = StartRoutine(XTimer::Timing(delayTime, [this, startTime] {
        timing_ = StartRoutine(XTimer::InTimingPa(
            time,
            [this, startTime](float elapsed) {
                if (onPlayEvent) onPlayEvent(elapsed, startTime);
            },
            [this] {
                // Cleared before the end handler runs: its action may start another animation,
                // whose id must not be wiped afterwards.
                timing_ = 0;
                if (onPlayEnd) onPlayEnd();
            }));
    }));
}

void UIAnimation::Resume(int mode) {
    if (!targetRect) return;
    switch (animationMode) {
        case AnimatonModeEnum::Alpha:
            if (ui::CanvasGroup* group = Group(false)) group->alpha = targetAplha;
            break;
        case AnimatonModeEnum::Scale:
            if (mode == 1) SetScale(finalSize);
            if (mode == 0) SetScale(originSize);
            break;
        case AnimatonModeEnum::Move:
            if (mode == 1) SetPosition(finalPos);
            if (mode == 0) SetPosition(originPos);
            break;
        default: break;
    }
}

// Puts up the end state of a forward run, whichever direction ran last.
void UIAnimation::Stop() {
    if (!targetRect) return;
    switch (animationMode) {
        case AnimatonModeEnum::Alpha:
            if (ui::CanvasGroup* group = Group(false)) group->alpha = 1;
            break;
        case AnimatonModeEnum::Scale: SetScale(finalSize); break;
        case AnimatonModeEnum::Move: SetPosition(finalPos); break;
        default: break;
    }
}
