#pragma once
// What the game asks of the few UI controls it drives directly. The game builds no visuals: content
// puts a subclass of these beside the toolkit's control and shows the value there.

#include <functional>
#include <string>

#include "engine/core/Component.h"

class UiLabel : public engine::Component {
public:
    void SetText(std::string value) {
        text_ = std::move(value);
        Show(text_);
    }
    const std::string& text() const { return text_; }

protected:
    virtual void Show(const std::string& /*text*/) {}

private:
    std::string text_;
};

class UiFillImage : public engine::Component {
public:
    // 0 to 1.
    void SetFillAmount(float amount) {
        fill_ = amount;
        Show(fill_);
    }
    float fillAmount() const { return fill_; }

protected:
    virtual void Show(float /*amount*/) {}

private:
    float fill_ = 0;
};

class UiButton : public engine::Component {
public:
    std::function<void()> onClick;
    // Called by the control when it is pressed and released.
    void Click() {
        if (onClick) onClick();
    }
};
