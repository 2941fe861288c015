#pragma once
// A one-line text entry. A press on it takes the focus; from the next frame
// on, the text typed each frame is appended (backspace removes the last
// character) up to `characterLimit` characters. Return ends the editing, as
// does the focus moving away (a press elsewhere); both raise `onEndEdit` with
// the text. Escape ends it too, after restoring the text it had at the start.
// `textComponent` shows the text; `placeholder` shows while it is empty.
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class InputField final : public Selectable {
public:
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to `characterLimit`; raises `onValueChanged` when the text changes.
    void set_text(std::string v) { SetText(std::move(v), true); }
    void SetTextWithoutNotify(std::string v) { SetText(std::move(v), false); }
    // In characters (not bytes); 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int v);

    Text* textComponent() const { return textComponent_.get(); }
    void set_textComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void set_placeholder(Graphic* g);

    bool isFocused() const { return focused_; }
    // Where typing goes, in characters from the start (always the end of the text).
    int caretPosition() const;

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetText(std::string v, bool notify);
    void Refresh();
    void Type(const std::string& typed, bool backspaceKey, bool submitKey);
    void EndEdit();

    std::string text_;
    std::string original_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    long long focusFrame_ = -1;
};

}  // namespace engine
