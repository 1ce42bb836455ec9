#include "content/run/parts/WorldLabel.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/data/Utilitys.h"

namespace content::run {

void WorldLabel::OnEnable() {
    auto* text = GetComponent<engine::TextMesh>();
    if (!text || textId == 0) return;
    // Before the tables are in, the text the template gave it stays.
    const std::string value = Utilitys::GetInfoById(textId);
    if (!value.empty()) text->SetText(value);
}

}  // namespace content::run
