#pragma once
// Switches to a fresh copy of a scene: loads it beside the others, unloads the previous active
// scene unless it is the launch scene, makes the new one active and frees memory.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class SwitchSceneUtility : public engine::Component {
public:
    using Named = std::function<void(const std::string& name)>;
    using Progressing = std::function<void(const std::string& name, float progress)>;

    static inline engine::Ref<SwitchSceneUtility> Instance;

    Named onStart;
    Progressing onLoading;
    Named onFinish;
    std::string curName;
    bool isLoading = false;

    // Ignored while a switch runs.
    void SwitchTo(const std::string& name, Named start, Progressing loading, Named finish);

protected:
    void Awake() override;

private:
    engine::Routine Switching();
};
