#pragma once
// Shows one object exactly while another is switched off: a line that stands in for a control
// the panel has taken away.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content::screens {

class ShownWhileOff final : public engine::Component {
public:
    engine::Ref<engine::GameObject> watched;
    engine::Ref<engine::GameObject> shown;

protected:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow() {
        if (watched && shown && shown->activeSelf() == watched->activeSelf()) shown->SetActive(!watched->activeSelf());
    }
};

}  // namespace content::screens
