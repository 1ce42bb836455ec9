#pragma once
// The launch object: starts the boot one frame after it comes alive, carries the scene's debug
// switches, and reports every pause and quit as leaving the game.

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Tonvale::Qorr {

class Launch : public engine::Component {
public:
    static inline engine::Ref<Launch> Instance;

    bool isDebug = false;
    int themeIndex = 0;
    bool autoPlay = false;  // the scene's "auto" switch: the role plays by itself
    bool ShowFPS = false;
    bool inAD = false;
    engine::DateTime dtIn;

    bool IsDebug() const { return isDebug; }
    void IsDebug(bool value) { isDebug = value; }
    bool Auto() const { return autoPlay; }
    void Auto(bool value) { autoPlay = value; }
    bool InAD() const { return inAD; }
    void InAD(bool value) { inAD = value; }

    void Init();
    void LeaveEvent();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

private:
    engine::Routine InitAtEndOfFrame();
    bool started_ = false;
};

}  // namespace Tonvale::Qorr
