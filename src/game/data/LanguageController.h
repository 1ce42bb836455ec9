#pragma once
// Shows the text of a fixed id in the current language on the labels of its object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class LanguageController : public engine::Component {
public:
    int textID = 0;  // 0 leaves the label alone
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Text> textMeshPro;
    bool isUpdate = false;

    void UpdateContent();

protected:
    void Awake() override;
    void OnEnable() override { UpdateContent(); }
};
