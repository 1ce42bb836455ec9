// The prize wheel's spin: up to full speed over a second, on until two seconds have passed, then an
// easing onto the end angle that settles within a degree of it.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LogManager.h"
#include "game/meta/rewards/LuckyTurntable.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/songs/PopMusicUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"

namespace {

// Seconds the won picture shows before the coins fly.
constexpr float kWonPause = 0.5f;
// Degrees from the end angle at which the wheel counts as stopped.
constexpr float kSettled = 1;

}  // namespace

void LuckyTurntable::Init(int index) {
    gameObject().SetActive(true);
    number = index;
    _state = State::Start;
    _time = 0;
    OnStopClick();
}

void LuckyTurntable::OnStartClick() {
    _state = State::Start;
    _time = 0;
}

void LuckyTurntable::OnStopClick() {
    EndAngle(static_cast<float>(number));
    _state = State::Prepared;
}

void LuckyTurntable::EndAngle(float angle) {
    const float a = std::fabs(angle);
    LogManager::Log("End Angle: " + std::to_string(angle));
    // Two whole turns past the rest orientation, clockwise.
    _endAngle = -720 - std::fmod(a, 360.0f);
}

void LuckyTurntable::ResetData() {
    if (node) node->transform().SetLocalEulerAngles(engine::Vec3(0.0f));
}

float LuckyTurntable::GetCurClockwiseAngle() const {
    const float z = node ? node->transform().localEulerAngles().z : 0.0f;
    return std::fmod(-(360.0f - z), 360.0f);
}

void LuckyTurntable::Update() {
    if (_state == State::None) return;
    const float dt = engine::Time::deltaTime();
    _time += dt;
    if (_state == State::End) {
        _tmpAngle += (_endAngle - _tmpAngle) * std::clamp(2 * dt, 0.0f, 1.0f);
        if (node) node->transform().SetLocalEulerAngles({0, 0, _tmpAngle});
        if (std::fabs(_endAngle - _tmpAngle) <= kSettled) {
            _state = State::None;
            if (bonusAnimator) bonusAnimator->Play("Loop");
            StartRoutine(TurntableAnimator());
            std::vector<OnFinishCallback> finished;
            finished.swap(OnFinish);
            for (auto& callback : finished) {
                if (callback) callback();
            }
        }
        return;
    }
    _factor = std::min(_time / AcceleateTime, 1.0f);
    if (node) {
        const float step = dt * _factor * static_cast<float>(velocity);
        // About the backward axis: clockwise on screen.
        node->transform().SetLocalRotation(node->transform().localRotation() * engine::EulerToQuat({0, 0, -step}));
    }
    if (_state == State::Prepared && _time > _minTime) {
        _state = State::End;
        _tmpAngle = GetCurClockwiseAngle();
    }
}

engine::Routine LuckyTurntable::TurntableAnimator() {
    if (goGetImage) goGetImage->SetActive(true);
    co_await engine::Seconds(kWonPause);
    if (SongOnOffer() && SongSector(turntableIndex)) {
        InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
        if (PopMusicUIPanel* pop = root ? root->GetPopMusicUIPanel() : nullptr) {
            pop->Show(*rewardMusicInfoItem, 2);
            co_return;
        }
        // Without the pop-up the song stays won and the settlement goes on.
        RewardSteps::HandBack(settlementUIPanel)();
        co_return;
    }
    const engine::Vec2 from = RewardSteps::CanvasPoint(goGoldStartPosition.Get());
    RewardSteps::FlyCoins(from, RewardSteps::HandBack(settlementUIPanel), RewardSteps::Flight::Settlement);
}
