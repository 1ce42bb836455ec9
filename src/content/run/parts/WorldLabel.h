#pragma once
// Shows a text of the text table on a text standing in the world, in the current language, each
// time it is switched on.

#include "engine/core/Component.h"

namespace content::run {

class WorldLabel final : public engine::Component {
public:
    int textId = 0;

protected:
    void OnEnable() override;
};

}  // namespace content::run
