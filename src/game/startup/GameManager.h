#pragma once
// The boot driver: day bookkeeping, the asset system, the data tables, the player state, the
// login report, the first song, and the switch into the main scene for every level.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::Qorr {

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> Instance;
    static constexpr const char* kMainScene = "Marimbola";

    std::string menuSceneName;
    engine::Ref<engine::GameObject> cameraWeDontUse;
    bool isStart = false;
    int loginTime = 0;
    bool isDayNew = false;
    bool isDayFirst = false;
    std::optional<bool> dataTableFlag;
    std::vector<int> sceneCunt;

    void Init();
    void RefreshDay();
    void InitAA();
    void InitDataTables();
    void OnAAInitCompleted();
    void OnDataTablesInitCompleted();
    void InitSDK();
    void GotoLevel();
    void UpdateTheme() { sceneCunt.clear(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void ChooseTheme();
};

}  // namespace Tonvale::Qorr
