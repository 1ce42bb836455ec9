#pragma once
// The run controller's face: the live controller of the main scene and the operations through
// which start-up and the screens drive a run.
//
// Incomplete: the rhythm run issue adds the concrete controller; the base bodies do nothing, so a
// main scene with only this face loads and stays behind the loading screen.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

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

    static inline engine::Ref<BaseGameController> theCtrl;

    int ThemeIdx = 1;
    int Theme = 0;
    int CameraType = 0;
    GameData currentGameData;

    virtual bool IsLoadingSong() const { return isLoadingSong; }
    virtual bool Playing() const { return playing; }
    virtual bool Running() const { return running; }

    virtual void Initialize() { theCtrl = this; }
    virtual void StartRun() {}
    virtual void Pause(bool /*pause*/) {}
    virtual void ResetLevel() {}
    virtual void GoNextLevel() {}

protected:
    void Awake() override { theCtrl = this; }

    bool isLoadingSong = false;
    bool playing = false;
    bool running = false;
};
