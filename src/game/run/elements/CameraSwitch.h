#pragma once
// Camera-switch settings carried by an element; its contact does nothing by itself.

#include "game/run/elements/BaseElement.h"

class CameraSwitch : public BaseElement {
public:
    float blendTime = 2.0f;
    bool force = false;
    bool switchCamera = true;
    int idx = 0;
    bool ifMask = false;
    float cameraMaskTime = 1.0f;

    void TriggerEnter(BaseBall* /*ball*/) override {}
};
