#pragma once
// The run controller's face: the live controller of the main scene, the run's state flags, the
// play result, and the operations through which start-up, the elements, the role and the screens
// drive a run. The bodies here do nothing; the concrete controller is GameControllerForRuntime.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BaseBall;

class BaseGameController : public engine::Component {
public:
    // The result of one play, handed by value to the screens.
    struct GameData {
        int MaxScoreNoConver = 0;
        int Score = 0;
        int ScoreNoConver = 0;
        int Coin = 0;
        float Progress = 0;
        float MaxLength = 0;
        int ReviveTime = 0;
        bool IsSuccess = false;
        bool IsIfiniteMode = false;
        int IfiniteCount = 0;
    };

    // Set when the main scene's controller wakes; valid while that scene is loaded.
    static inline engine::Ref<BaseGameController> theCtrl;

    int ThemeIdx = 1;
    int Theme = 0;       // the look of the theme set, 0 or 1
    int CameraType = 0;  // 3: the 3D view, 2: the 2D view
    GameData currentGameData;

    // ---- Properties ----
    bool IsLoadingSong() const { return isLoadingSong; }
    void IsLoadingSong(bool value) { isLoadingSong = value; }
    bool Playing() const { return playing; }
    void Playing(bool value) { playing = value; }
    bool Running() const { return running; }
    void Running(bool value) { running = value; }
    bool MuiscStop() const { return muiscStop; }
    void MuiscStop(bool value) { muiscStop = value; }
    bool MuteAudio() const { return muteAudio; }
    void MuteAudio(bool value) { muteAudio = value; }
    bool MuteVibration() const { return muteVibration; }
    void MuteVibration(bool value) { muteVibration = value; }
    bool IfiniteMode() const { return ifiniteMode; }
    void IfiniteMode(bool value) { ifiniteMode = value; }

    // ---- Virtual operations, in the order of the table ----
    virtual bool HasMoreHp() const { return hasMoreHp; }
    virtual bool IfiniteFinish() const { return ifiniteFinish; }
    // Seconds of the player's audio latency.
    virtual float UserDelayTime() const { return userDelayTime; }
    virtual void UserDelayTime(float value) { userDelayTime = value; }
    // The latency as a distance along z (0 or negative).
    virtual float UserDelayLength() const { return userDelayLength; }
    virtual void UserDelayLength(float value) { userDelayLength = value; }
    virtual void Initialize() { theCtrl = this; }
    virtual void StartRun() {}
    virtual void Pause(bool /*pause*/) {}
    virtual void ResetLevel() {}
    virtual void GoNextLevel() {}
    virtual void BallSwitch() {}
    virtual void WinFinish() {}
    virtual void OnPick(BaseBall* /*ball*/) {}
    virtual void OnPickCoin(BaseBall* /*ball*/) {}
    virtual void ConverCoins() {}
    virtual void Revive() {}
    virtual void ReviveStart() {}
    virtual void SetIfiniteMode(bool /*isIfinite*/) {}
    virtual void ReduceHP() {}
    virtual void RefreshUserDelayTime() {}
    virtual void RefreshUserDelayLength() {}

protected:
    void Awake() override { theCtrl = this; }

    bool isLoadingSong = false;
    bool playing = false;
    bool running = false;
    bool muiscStop = false;
    bool muteAudio = false;
    bool muteVibration = false;
    bool ifiniteMode = false;

    bool hasMoreHp = false;
    bool ifiniteFinish = false;
    float userDelayTime = 0;
    float userDelayLength = 0;
};
