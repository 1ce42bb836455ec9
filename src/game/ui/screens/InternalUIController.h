#pragma once
// The in-run HUD, with the run-wide display fields that other parts read.
//
// Incomplete: the run screens issue builds the HUD itself.

#include "engine/core/Component.h"

class InternalUIController : public engine::Component {
public:
    bool isStop = false;
    bool isStay = false;
    bool isInsertScreen = false;
    static inline bool needShowBanner = false;
    int energy = 0;
    int duration = 0;
    int missTimes = 0;

    virtual void ShowHideLoad(bool /*show*/) {}
};
