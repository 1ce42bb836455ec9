/*
 * Switches three optional text meshes on and off and fills them. The song texts and the countdown
 * are handled apart, so hiding one group leaves the other as it was. ShowInvincible only makes the
 * countdown visible; its number comes from UpdateInvincibleTime.
 */
#include "game/run/visuals/New3DUi.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"

namespace {

// Toggles the whole object that holds the text; an unset reference is skipped.
void SetActive(const engine::Ref<engine::TextMesh>& text, bool active) {
    if (text) text->gameObject().SetActive(active);
}

}  // namespace

void New3DUi::Init() {
    SetActive(musicName, false);
    SetActive(musicDifficulty, false);
    SetActive(invincibleTime, false);
}

void New3DUi::ShowMusicData(const std::string& name, const std::string& difficulty, engine::Color color) {
    SetActive(musicName, true);
    SetActive(musicDifficulty, true);
    if (musicName) musicName->SetText(name);
    if (musicDifficulty) {
        musicDifficulty->SetText(difficulty);
        musicDifficulty->color = color;
    }
}

void New3DUi::Hide() {
    SetActive(musicName, false);
    SetActive(musicDifficulty, false);
}

void New3DUi::ShowInvincible() { SetActive(invincibleTime, true); }

void New3DUi::HideInvincible() {
    SetActive(invincibleTime, false);
    // Clears the old number so that the next ShowInvincible does not open with it.
    if (invincibleTime) invincibleTime->SetText("0");
}

void New3DUi::UpdateInvincibleTime(float number) {
    if (!invincibleTime) return;
    // Seven significant digits without trailing zeros: 3 reads "3", 2.5 reads "2.5".
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(number));
    invincibleTime->SetText(text);
}
