/*
 * Hands one shared emote library to the picker and both players at scene start, skipping those
 * that no longer exist.
 */
#include "UI/Emotes/EmotesSetup.h"

#include "Runtime/Errors.h"
#include "UI/Emotes/EmoteLibrary.h"
#include "UI/Emotes/EmotePlayer.h"
#include "UI/Emotes/EmotesPicker.h"

namespace Kavelo {

EmotesSetup::EmotesSetup(Parts parts)
    : _library(std::move(parts.Library)), _picker(parts.Picker), _localPlayer(parts.LocalPlayer),
      _opponentPlayer(parts.OpponentPlayer)
{
    // Refused here so that Start and Library can dereference it unchecked.
    if (!_library)
        throw ArgumentNullException("library");
}

void EmotesSetup::Start()
{
    if (auto picker = _picker.Get())
        picker->SetEmotes(*_library);
    for (auto player : {_localPlayer.Get(), _opponentPlayer.Get()})
        if (player)
            player->SetEmotes(*_library);
}

} // namespace Kavelo
