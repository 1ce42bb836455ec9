#pragma once
// The UI root of the main scene, which hands out every panel.
//
// Incomplete: the UI framework issue creates the panels from their templates; until then the
// getters hand out only what the scene has set.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InternalUIController;
class InternalStartPlayUIPanel;
class DeathUIPanel;
class SettlementUIPanel;
class AudioUIPanel;

class InternalUIRootUIPanel : public engine::Component {
public:
    static inline engine::Ref<InternalUIRootUIPanel> Instance;

    // The panels created so far; empty until their getter first runs.
    engine::Ref<InternalUIController> internalUIController;
    engine::Ref<InternalStartPlayUIPanel> internalStartUIPanel;
    engine::Ref<DeathUIPanel> deathUIPanel;
    engine::Ref<SettlementUIPanel> settlementUIPanel;
    engine::Ref<AudioUIPanel> audioUIPanel;

    AudioUIPanel* GetAudioUIPanel();

protected:
    void Awake() override { Instance = this; }
};
