#pragma once
// Starts the asset system at boot, applies catalogue updates from the content server, then lets
// the boot go on, whatever the outcome.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class AAManager : public engine::Component {
public:
    using OnAAInitCompleted = std::function<void()>;

    static constexpr const char* DEBUG_KEY = "Addressables_Debug_Flag";
    static inline engine::Ref<AAManager> Instance;
    static inline bool debugFlag = false;

    // Raised once when the start-up is over.
    std::vector<OnAAInitCompleted> onAAInitCompleted;

    // The content variant: "test" for a debug build or with the debug flag, else "production".
    static std::string RemotePath();
    void AAInit();

protected:
    void Awake() override;

private:
    void InitDone();
    engine::Routine CheckCatalogs();
    void RaiseCompleted();
};
