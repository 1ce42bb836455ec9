#include "content/run/parts/WorldLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/data/Utilitys.h"

namespace content::run {

void WorldLabel::OnEnable() { Show(); }

void WorldLabel::Update() {
    if (shown_ != Utilitys::CurrentLanguage) Show();
}

void WorldLabel::Show() {
    auto* text = GetComponent<engine::TextMesh>();
    if (!text || textId == 0) return;
    // Before the tables are in, the text the template gave it stays.
    const std::string value = Utilitys::GetInfoById(textId);
    if (value.empty()) return;
    text->SetText(value);
    shown_ = Utilitys::CurrentLanguage;
}

}  // namespace content::run
