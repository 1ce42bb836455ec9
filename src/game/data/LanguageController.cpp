/*
 * Finds up to two text labels once in Awake and fills them with the table text of textID each time
 * the object is enabled or UpdateContent is called.
 */
#include "game/data/LanguageController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/Utilitys.h"

void LanguageController::Awake() {
    const auto labels = gameObject().GetComponents<engine::ui::Text>();
    if (!labels.empty()) text = labels[0];
    if (labels.size() > 1) textMeshPro = labels[1];
}

void LanguageController::UpdateContent() {
    if (textID == 0) return;
    const std::string value = Utilitys::GetInfoById(textID);
    if (text) text->SetText(value);
    if (textMeshPro) textMeshPro->SetText(value);
}
