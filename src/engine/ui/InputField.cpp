/*
 * Holds UTF-8 text with a caret counted in characters, and edits it from typed text and keys while
 * focused. Changes to the text go through Set, which applies the limit, keeps the caret in range,
 * refreshes what is shown and raises the change event. The content type filters typing only, not
 * text set from code. A click or selection starts an edit; Return on a single line, Escape or
 * losing the selection ends it. Starting and ending both check the focus flag first, because
 * selection changes can call back into them.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// Bytes of the form 10xxxxxx continue a character, so counting the others counts characters: a
// plain letter followed by a two-byte one is three bytes but two characters.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CharacterCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The byte where character `index` starts.
size_t ByteOf(const std::string& s, int index) {
    // An index at or past the end gives the size of the string, which makes it valid for inserting
    // at the end.
    size_t i = 0;
    for (int n = 0; i < s.size() && n < index; ++n) {
        ++i;
        while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    }
    return i;
}

// Splits UTF-8 into characters, dropping bytes that do not form one.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the length: 110 for two bytes, 1110 for three, 11110
        // for four. Zero marks a byte that cannot start a character.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // The length is checked before the loop reads ahead, so a character cut off at the end is
        // not read past the string.
        bool whole = length > 0 && i + length <= s.size();
        for (size_t k = 1; whole && k < length; ++k) whole = IsContinuation(static_cast<unsigned char>(s[i + k]));
        if (whole) {
            out.push_back(s.substr(i, length));
            i += length;
        } else {
            // Skips just one byte, so a whole character right after a broken one is still found.
            ++i;
        }
    }
    return out;
}

}  // namespace

void InputField::Set(std::string text, bool notify) {
    std::string kept;
    int count = 0;
    for (const std::string& c : Characters(text)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        kept += c;
        ++count;
    }
    // Setting the same text again raises no event and leaves the caret where the caller put it.
    if (kept == text_) return;
    text_ = std::move(kept);
    caret_ = std::min(caret_, CharacterCount(text_));
    if (!focused_) caret_ = CharacterCount(text_);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

std::string InputField::Filter(const std::string& typed) const {
    std::string out;
    // A minus is accepted only as the very first character, and only if the text does not already
    // begin with one.
    const bool negativeAllowed = caret_ == 0 && (text_.empty() || text_[0] != '-');
    // Covers the text and the typing together: "1.2.3" typed into an empty decimal field gives
    // "1.23".
    bool dot = text_.find('.') != std::string::npos;
    for (const std::string& c : Characters(typed)) {
        const auto ch = static_cast<unsigned char>(c[0]);
        if (c.size() == 1 && ch < 0x20 && !(multiLine && ch == '\n')) continue;
        if (c.size() == 1 && ch == 0x7F) continue;
        switch (contentType) {
            case ContentType::IntegerNumber:
                // In this switch, continue drops the character and break keeps it.
                if (!(std::isdigit(ch) || (ch == '-' && negativeAllowed && out.empty()))) continue;
                break;
            case ContentType::DecimalNumber:
                if (ch == '.' && !dot) {
                    dot = true;
                } else if (!(std::isdigit(ch) || (ch == '-' && negativeAllowed && out.empty()))) {
                    continue;
                }
                break;
            case ContentType::Alphanumeric:
                // Letters outside ASCII take more than one byte and are refused here.
                if (c.size() != 1 || !std::isalnum(ch)) continue;
                break;
            default: break;
        }
        out += c;
    }
    return out;
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::vector<std::string> typed = Characters(Filter(utf8));
    // Only as much of the typing as the limit leaves room for.
    if (characterLimit > 0) {
        // The typing is cut here because Set would cut the end of the text instead, losing old
        // characters when inserting in the middle. With a limit of 5 and 4 characters held, "abc"
        // adds only "a". The max keeps text already over the limit from turning into a huge size.
        typed.resize(std::min(typed.size(), static_cast<size_t>(std::max(0, characterLimit - CharacterCount(text_)))));
    }
    if (typed.empty()) return;
    std::string insert;
    for (const std::string& c : typed) insert += c;
    std::string next = text_;
    next.insert(ByteOf(next, caret_), insert);
    // Moved before Set, so that change handlers already see the caret after the inserted text.
    caret_ += static_cast<int>(typed.size());
    Set(std::move(next), true);
}

void InputField::OnKeyDown(Key key) {
    if (!focused_) return;
    const int count = CharacterCount(text_);
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) {
                std::string next = text_;
                // Both ends are character starts, so a character of several bytes goes as a whole.
                const size_t from = ByteOf(next, caret_ - 1), to = ByteOf(next, caret_);
                next.erase(from, to - from);
                --caret_;
                Set(std::move(next), true);
            }
            break;
        case Key::Delete:
            if (caret_ < count) {
                std::string next = text_;
                const size_t from = ByteOf(next, caret_), to = ByteOf(next, caret_ + 1);
                next.erase(from, to - from);
                Set(std::move(next), true);
            }
            break;
        case Key::Left: caret_ = std::max(0, caret_ - 1); break;
        case Key::Right: caret_ = std::min(count, caret_ + 1); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = count; break;
        case Key::Return:
            if (multiLine) {
                // Goes through the normal typing path, so the limit applies and number fields
                // still refuse the line break.
                OnTextInput("\n");
            } else {
                // Submit is raised while the field is still focused, and the end of the edit
                // follows it.
                onSubmit.Invoke(text_);
                DeactivateInputField();
            }
            break;
        case Key::Escape:
            // Handlers get a change event if the text differs, and then an end event with the
            // restored text.
            Set(before_, true);
            DeactivateInputField();
            break;
        default: break;
    }
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    // Set before Select, since OnSelect calls this method again and must find the edit already
    // begun.
    focused_ = true;
    before_ = text_;
    caret_ = CharacterCount(text_);
    if (EventSystem::Get().currentSelectedGameObject() != &gameObject()) Select();
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the handlers and the selection change, so that a nested OnDeselect returns at
    // once and the end is reported once per edit.
    focused_ = false;
    Show();
    onEndEdit.Invoke(text_);
    // Looked up after the end handler, which may have selected something else; that selection is
    // then kept.
    if (EventSystem::Get().currentSelectedGameObject() == &gameObject()) {
        EventSystem::Get().SetSelectedGameObject(nullptr);
    }
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        if (contentType == ContentType::Password) {
            // One star per character, not per byte; the events still carry the real text.
            t->SetText(std::string(static_cast<size_t>(CharacterCount(text_)), '*'));
        } else {
            t->SetText(text_);
        }
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

}  // namespace engine::ui
