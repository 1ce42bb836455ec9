#pragma once
// Decides which offers open by themselves when the home screen opens as the menu, and chains them.
//
// Incomplete: the meta-game issue builds the queue; until then no offer opens by itself.

#include "game/core/Singleton.h"

class AutoUIPanelController {
public:
    static AutoUIPanelController& Instance() { return Singleton<AutoUIPanelController>::Instance(); }

    // Settlement screens since the last automatic lucky-spin, push or challenge offer.
    int LevelNumber() const { return levelNumber; }
    void SetLevelNumber(int value) { levelNumber = value; }

    void Init() {}
    // A panel this opened has closed.
    void NextAutoUIPanel() {}

private:
    int levelNumber = 0;
};
