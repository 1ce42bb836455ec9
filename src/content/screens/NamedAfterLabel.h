#pragma once
// Names a list row after the text its list gave it, so that each row can be found by what it
// says. The list fills the label after instantiation, before the row's first update.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace content::screens {

class NamedAfterLabel final : public engine::Component {
protected:
    void Start() override {
        if (const auto* label = gameObject().GetComponentInChildren<engine::ui::Text>(true);
            label && !label->text().empty()) {
            gameObject().SetName(label->text());
        }
    }
};

}  // namespace content::screens
