#pragma once

#include "Runtime/Event.h"

namespace Kavelo {

/// The reload prompt as the game flow sees it: the controller asks for it when the match can no
/// longer be trusted, and the game setup hears when the player confirms it.
class IGameReloader {
public:
    virtual ~IGameReloader() = default;

    /// Shows the prompt that offers to reload the match.
    virtual void PromptReloadMatch() = 0;

    /// The player confirmed the reload.
    Event<> OnConfirmReload;
};

} // namespace Kavelo
