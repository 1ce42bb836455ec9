#pragma once
// A text box: a press focuses it, typed text and keys edit it, Return or a press elsewhere ends
// the edit, Escape puts back what it held before.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Graphic;
class Text;

class InputField : public Selectable, public PointerClickHandler, public TextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    bool multiLine = false;
    int characterLimit = 0;  // characters (not bytes); 0 for none
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    bool isFocused() const { return focused_; }
    // The caret, in characters from the start.
    int caretPosition() const { return caret_; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKeyDown(Key key) override;

protected:
    void OnEnable() override;

private:
    void Set(std::string text, bool notify);
    // Keeps what the content type and the limit allow; control characters never pass.
    std::string Filter(const std::string& typed) const;
    void Show();

    std::string text_;
    std::string before_;  // when the edit began
    int caret_ = 0;
    bool focused_ = false;
};

}  // namespace engine::ui
