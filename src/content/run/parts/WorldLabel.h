#pragma once
// Shows a text of the text table on a text standing in the world, in the current language: when
// switched on, and again whenever the player picks another language.

#include <optional>

#include "engine/core/Component.h"
#include "game/data/LanguageType.h"

namespace content::run {

class WorldLabel final : public engine::Component {
public:
    int textId = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();
    std::optional<LanguageType> shown_;
};

}  // namespace content::run
