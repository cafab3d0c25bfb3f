/*
 * Writes a marker line to the console when the rating prompt is asked for.
 */
#include "Solo/UI/RatePromptModal.h"

#include "Runtime/Console.h"

namespace Kavelo {

void RatePromptModal::OnRatePromptClicked()
{
    Console::Log("-`-`-`-`-`-`-`-`-`-`- SHOW RATE PROMPT MODAL -`-`-`-`-`-`-`-`-`-`-");
}

} // namespace Kavelo
