#pragma once

#include "Engine/Graphics/Label.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Event.h"

#include <string>

namespace Kavelo {

/// A line of text that the player types, as the sign-in by user name needs. A click gives it the
/// focus and opens the system's text input; typed text goes in at the caret; Enter submits and lets
/// the focus go. The label shows the text, or the placeholder while it is empty; the caret node,
/// if any, stands after the text before the caret.
class TextField : public Component, public IPointerClickHandler, public IKeyboardHandler {
public:
    TextField(Label& label, std::string placeholder = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// The caret as a byte offset into the text, always at the start of a character.
    size_t Caret() const { return _caret; }
    void SetCharacterLimit(size_t characters) { _limit = characters; }
    void SetCaretNode(Node* caret);
    bool IsFocused() const { return _focused; }
    void Focus();
    void Blur();

    Event<const std::string&> ValueChanged;
    Event<const std::string&> Submitted;

    void OnPointerClick(const PointerEventData& pointer) override;
    void OnTextInput(std::string_view text) override;
    void OnKey(KeyEvent::Key key) override;
    void OnFocusLost() override;

protected:
    void OnCreated() override { Show(); }
    void OnDisable() override { Blur(); }

private:
    void Show();
    void Changed();
    size_t CharacterCount() const;

    WeakRef<Label> _label;
    std::string _placeholder;
    std::string _text;
    size_t _caret = 0;
    size_t _limit = 0;
    bool _focused = false;
    WeakRef<Node> _caretNode;
};

} // namespace Kavelo
