#pragma once
// The loading screen of the launch scene: the boot face while the game starts, the progress face
// for every level switch, and the failed view with its retry.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Tonvale::Qorr {

class LoadingUIPanel : public engine::Component {
public:
    static inline engine::Ref<LoadingUIPanel> Instance;

    engine::Ref<engine::ui::Image> fillImage;  // of type Filled
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::GameObject> failNode;
    engine::Ref<engine::GameObject> progressNode;
    engine::Ref<engine::GameObject> initNode;
    bool isFirstLoading = true;
    float cache = 0;
    bool IsInitLoading = false;
    std::function<void()> failClickEvent;
    float startTime = 0;
    float endTime = 0;
    engine::Ref<engine::GameObject> goTips;
    engine::Ref<engine::GameObject> goNormal;
    int loadingNumber = 0;
    bool isLodingOver = false;
    engine::Ref<engine::ui::Text> loadingText;
    engine::Ref<engine::ui::Text> downLoadText;
    engine::Ref<engine::ui::Text> tileText;
    float startWaitingTime = 0;
    float endWaitingTime = 0;

    void ShowInit();
    void HideInit();
    void Show(bool isFirst);
    void Hide(bool isInitGame, bool hidebannder);
    void Progress(float p);
    void ShowFailed(std::function<void()> onFailed);
    void FailClick();
    void StartWaiting();
    void Waiting(bool isHide);

protected:
    void Awake() override;

private:
    void InitLoadingLanguage();
};

}  // namespace Tonvale::Qorr
