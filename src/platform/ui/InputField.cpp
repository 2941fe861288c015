/*
 * Edits a line of UTF-8 text while the field has focus. Focus comes from a press or a selection;
 * Update then passes each frame's typed characters to Type, which builds the new text and stores
 * it through SetText. SetText applies the limit, refreshes the visible parts and reports changes,
 * and EndEdit gives up the focus and reports the final text.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace engine {

namespace {

// UTF-8 bytes after the first of a sequence have the form 10xxxxxx. In "é", bytes C3 A9, only A9
// matches, so it counts as one character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CountCharacters(const std::string& s)
{
    int n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// The first `limit` characters (whole UTF-8 sequences).
std::string Truncate(const std::string& s, int limit)
{
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // The cut falls on the first byte of the character after the limit: "néo" limited to 2
        // keeps three bytes, "né".
        if (n == limit) return s.substr(0, i);
        ++n;
    }
    return s;
}

void RemoveLastCharacter(std::string& s)
{
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if (!IsContinuation(c)) return;
    }
}

long long CurrentFrame() { return Engine::current().time().frameCount; }

}  // namespace

void InputField::set_characterLimit(int v)
{
    characterLimit_ = v > 0 ? v : 0;
    // Text already longer than the new limit is shortened at once, and listeners hear of it.
    SetText(text_, true);
}

void InputField::set_textComponent(Text* t)
{
    textComponent_ = t;
    Refresh();
}

void InputField::set_placeholder(Graphic* g)
{
    placeholder_ = g;
    Refresh();
}

int InputField::caretPosition() const { return CountCharacters(text_); }

void InputField::SetText(std::string v, bool notify)
{
    if (characterLimit_ > 0) v = Truncate(v, characterLimit_);
    // Unchanged text is no event, but the components are still brought in line with it.
    if (v == text_) {
        Refresh();
        return;
    }
    text_ = std::move(v);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Refresh()
{
    if (textComponent_) textComponent_->set_text(text_);
    if (placeholder_) placeholder_->set_enabled(text_.empty());
}

void InputField::ActivateInputField()
{
    // A press and a selection may both arrive for one click; the second finds the field focused
    // and leaves `original_` alone.
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    // Keys of the frame that gave the focus still belong to whatever had it before.
    focusFrame_ = CurrentFrame();
    original_ = text_;
}

void InputField::DeactivateInputField() { EndEdit(); }

void InputField::EndEdit()
{
    if (!focused_) return;
    // Cleared before the listeners run, so a listener that ends the edit again does not cause a
    // second report.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    ActivateInputField();
}

void InputField::OnSelect()
{
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect()
{
    Selectable::OnDeselect();
    EndEdit();
}

void InputField::OnDisable()
{
    // Losing the object is no end of editing: listeners may already be gone with it.
    focused_ = false;
    Selectable::OnDisable();
}

void InputField::Update()
{
    Selectable::Update();
    if (!focused_ || CurrentFrame() == focusFrame_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Escape restores the text from when focus was gained, so onEndEdit reports that text.
        SetText(original_, true);
        EndEdit();
        return;
    }
    std::string typed = Input::inputString();
    // Keys that a backend reports both as a key and as a character count once.
    bool backspaceKey = Input::GetKeyDown(KeyCode::Backspace) && typed.find('\b') == std::string::npos;
    bool submitKey = (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) &&
                     typed.find_first_of("\r\n") == std::string::npos;
    Type(typed, backspaceKey, submitKey);
}

void InputField::Type(const std::string& typed, bool backspaceKey, bool submitKey)
{
    std::string t = text_;
    bool submit = submitKey;
    int count = CountCharacters(t);
    for (size_t i = 0; i < typed.size() && !submit;) {
        // Takes a whole UTF-8 sequence at a time, so a character is added or skipped as one.
        size_t len = 1;
        while (i + len < typed.size() && IsContinuation(static_cast<unsigned char>(typed[i + len]))) ++len;
        unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c == '\b') {
            if (!t.empty()) {
                // Applied in typing order: "ab\bc" typed into an empty field leaves "ac".
                RemoveLastCharacter(t);
                --count;
            }
        } else if (c == '\n' || c == '\r') {
            // Ends the loop, so characters after the line break are dropped.
            submit = true;
        } else if (c >= 0x20 && c != 0x7F && (characterLimit_ == 0 || count < characterLimit_)) {
            t += typed.substr(i, len);
            ++count;
        }
        i += len;
    }
    if (backspaceKey) RemoveLastCharacter(t);
    SetText(std::move(t), true);
    // Follows SetText so that onEndEdit carries the text with this frame's typing in it.
    if (submit) EndEdit();
}

}  // namespace engine
