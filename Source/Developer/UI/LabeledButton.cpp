/*
 * Keeps its own copy of the label, so a tap can report it even after the text component is gone.
 */
#include "Developer/UI/LabeledButton.h"

#include "Engine/Graphics/Label.h"

namespace Kavelo {

void LabeledButton::SetLabel(std::string label)
{
    _label = std::move(label);
    if (auto text = _text.Get())
        text->SetText(_label);
}

void LabeledButton::Tap()
{
    if (OnTap)
        OnTap(_label);
}

} // namespace Kavelo
