#pragma once
// The level's 3D title: the song's name and difficulty, and the invincibility countdown. The home
// screen and the HUD write it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

class New3DUi : public engine::Component {
public:
    // Template: the three 3D texts.
    engine::Ref<engine::TextMesh> musicName;
    engine::Ref<engine::TextMesh> musicDifficulty;
    engine::Ref<engine::TextMesh> invincibleTime;

    // All three off.
    void Init();
    void ShowMusicData(const std::string& name, const std::string& difficulty, engine::Color color);
    // The song's name and difficulty off; the countdown stays as it is.
    void Hide();
    void ShowInvincible();
    // The countdown off, reading "0".
    void HideInvincible();
    // In the general numeric format: 3 reads "3", 2.5 reads "2.5".
    void UpdateInvincibleTime(float number);
};
