#pragma once
// The toolkit's text with the text-table id it was laid out for; it adds no behaviour.

#include "engine/ui/Text.h"

class UIText : public engine::ui::Text {
public:
    int textID = 0;
    bool isUpdate = false;
};
