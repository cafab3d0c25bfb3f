#pragma once

#include "Solo/UI/GenericModal.h"

namespace Kavelo {

/// The place of a rating prompt. The solo edition has no store to rate in, so it never opens and
/// shows no control; asking for it only leaves a line on the console.
class RatePromptModal final : public GenericModal {
public:
    void CheckShowRatePrompt() { }
    void OnRatePromptClicked();
};

} // namespace Kavelo
