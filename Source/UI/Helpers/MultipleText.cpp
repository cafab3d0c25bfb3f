/*
 * Checks each weak reference before use, so a destroyed label does not stop the rest.
 */
#include "UI/Helpers/MultipleText.h"

namespace Kavelo {

void MultipleText::SetText(const std::string& text) const
{
    for (const auto& label : _labels)
        if (label)
            label->SetText(text);
}

} // namespace Kavelo
