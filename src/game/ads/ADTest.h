#pragma once
// A developer panel for trying the ads by hand: it starts the ad manager on its own and offers one
// button per bidding processor and a banner toggle, each followed in the log.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class ADTest : public engine::Component {
public:
    // The object the buttons go under, and the button each is a copy of (its child text shows the label).
    engine::Ref<engine::GameObject> Content;
    engine::Template BtnObj;

    void AddTestBtn(const std::string& name, std::function<void()> act);

protected:
    void Start() override;

private:
    bool bannerShown_ = false;
};
