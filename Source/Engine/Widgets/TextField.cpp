/*
 * Edits one line of UTF-8 text at a caret held as a byte offset. An edit changes the text and the
 * caret, then goes through Changed, which redraws with Show before raising ValueChanged; moving
 * the caret calls Show alone. Focus and OnFocusLost start and stop the system's text input, and
 * typing and keys are ignored without the focus. Blur goes through the dispatcher while that still
 * holds this field, so that the two agree on who has the focus.
 */
#include "Engine/Widgets/TextField.h"

#include "Engine/Drawing/ITextMeasurer.h"
#include "Engine/Input/ITextInput.h"
#include "Engine/Input/InputDispatcher.h"
#include "Engine/Scene/Stage.h"

#include <algorithm>

namespace Kavelo {

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, which this mask picks out.
bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t PreviousCharacter(const std::string& text, size_t at)
{
    if (at == 0)
        return 0;
    --at;
    // Steps back over continuation bytes to the first byte: in "aé", three bytes long, offset 3
    // goes to 1, not 2.
    while (at > 0 && IsContinuation(text[at]))
        --at;
    return at;
}

size_t NextCharacter(const std::string& text, size_t at)
{
    if (at >= text.size())
        return text.size();
    ++at;
    while (at < text.size() && IsContinuation(text[at]))
        ++at;
    return at;
}

} // namespace

TextField::TextField(Label& label, std::string placeholder)
    : _label(label), _placeholder(std::move(placeholder))
{
}

void TextField::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    // The old offset may lie past the end or inside a character of the new text, so the caret goes
    // to the end.
    _caret = _text.size();
    Changed();
}

size_t TextField::CharacterCount() const
{
    return size_t(std::count_if(_text.begin(), _text.end(), [](char c) { return !IsContinuation(c); }));
}

void TextField::SetCaretNode(Node* caret)
{
    _caretNode = WeakRef<Node>(caret);
    Show();
}

void TextField::Focus()
{
    auto stage = GetStage();
    if (_focused || !stage || !IsActiveAndEnabled())
        return;
    stage->Dispatcher().SetFocus(this);
    _focused = true;
    if (auto input = stage->TextInput()) {
        Rect local = Owner().LocalRect();
        // The corners are put in order again after the mapping, because a flipped or turned axis
        // can swap which one is smaller.
        Vec2 a = stage->CanvasToScreen(Owner().LocalToWorld(local.Min()));
        Vec2 b = stage->CanvasToScreen(Owner().LocalToWorld(local.Max()));
        input->Start(Rect::FromMinMax(
            {std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}));
    }
    Show();
}

void TextField::Blur()
{
    if (!_focused)
        return;
    if (auto stage = GetStage(); stage && stage->Dispatcher().Focus() == this)
        stage->Dispatcher().SetFocus(nullptr); // comes back through OnFocusLost
    else
        OnFocusLost();
}

void TextField::OnFocusLost()
{
    // Blur and the dispatcher can both lead here; the flag lets the input be stopped once per
    // focus.
    if (!_focused)
        return;
    _focused = false;
    if (auto stage = GetStage(); stage && stage->TextInput())
        stage->TextInput()->Stop();
    Show();
}

void TextField::OnPointerClick(const PointerEventData&)
{
    Focus();
}

void TextField::OnTextInput(std::string_view text)
{
    if (!_focused)
        return;
    std::string typed;
    // Counted in characters, not bytes: with a limit of 5 and 4 held, typing "éa" adds the two
    // bytes of é and drops the a.
    size_t count = CharacterCount();
    for (size_t i = 0; i < text.size();) {
        size_t end = i + 1;
        while (end < text.size() && IsContinuation(text[end]))
            ++end;
        // One line only, and no more characters than the limit.
        if (text[i] != '\n' && text[i] != '\r' && (_limit == 0 || count < _limit)) {
            typed.append(text.substr(i, end - i));
            ++count;
        }
        i = end;
    }
    if (typed.empty())
        return;
    _text.insert(_caret, typed);
    _caret += typed.size();
    Changed();
}

void TextField::OnKey(KeyEvent::Key key)
{
    if (!_focused)
        return;
    switch (key) {
    case KeyEvent::Key::Backspace:
        if (_caret > 0) {
            size_t from = PreviousCharacter(_text, _caret);
            _text.erase(from, _caret - from);
            _caret = from;
            Changed();
        }
        break;
    case KeyEvent::Key::Delete:
        if (_caret < _text.size()) {
            _text.erase(_caret, NextCharacter(_text, _caret) - _caret);
            Changed();
        }
        break;
    case KeyEvent::Key::Left:
        _caret = PreviousCharacter(_text, _caret);
        Show();
        break;
    case KeyEvent::Key::Right:
        _caret = NextCharacter(_text, _caret);
        Show();
        break;
    case KeyEvent::Key::Home:
        _caret = 0;
        Show();
        break;
    case KeyEvent::Key::End:
        _caret = _text.size();
        Show();
        break;
    case KeyEvent::Key::Enter: {
        // Copied, and the focus let go first, so a listener may set new text or take the focus
        // again without changing what the others receive.
        std::string submitted = _text;
        Blur();
        Submitted.Raise(submitted);
        break;
    }
    case KeyEvent::Key::Escape:
        Blur();
        break;
    }
}

void TextField::Changed()
{
    Show();
    std::string text = _text;
    ValueChanged.Raise(text);
}

void TextField::Show()
{
    auto label = _label.Get();
    if (label)
        label->SetText(_text.empty() ? _placeholder : _text);
    auto caret = _caretNode.Get();
    if (!caret)
        return;
    // Set before the checks below, so the caret hides on losing the focus even with no label or
    // stage.
    caret->SetActive(_focused);
    auto stage = GetStage();
    if (!label || !stage)
        return;
    const auto& style = label->GetStyle();
    float before =
        stage->TextMeasurer().Width(std::string_view(_text).substr(0, _caret), style.Font, style.Size);
    float whole = _text.empty() ? 0 : stage->TextMeasurer().Width(_text, style.Font, style.Size);
    Rect box = label->Owner().LocalRect();
    // For a centred text 80 wide in a box from -100 to 100, start is -40; 30 of text before the
    // caret puts it at -10.
    float start = style.Align == TextAlign::Left ? box.X
        : style.Align == TextAlign::Right        ? box.X + box.Width - whole
                                                 : box.Center().x - whole / 2;
    // The caret hangs in the label's node, at its left edge's height.
    if (caret->Parent() == &label->Owner())
        caret->SetAnchoredPosition({start + before - box.Center().x, caret->AnchoredPosition().y});
}

} // namespace Kavelo
