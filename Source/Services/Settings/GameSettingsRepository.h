#pragma once

#include "Runtime/Observable.h"
#include "Services/Settings/IncomingGameSettingsState.h"

namespace Kavelo {

class ITopicMessageBus;

/// The player's settings on their way between the host and the module, on "CLIENT.GAME_SETTINGS" "DATA".
class GameSettingsRepository {
public:
    explicit GameSettingsRepository(ITopicMessageBus& tmb) : _tmb(tmb) { }

    /// The settings of every message from the host. A message whose data cannot be read is dropped and
    /// written to the remote warning log.
    Observable<IncomingGameSettingsState> IncomingGameSettings();
    /// One message to the host, not awaiting a reply.
    void SendSettings(const OutgoingGameSettingsState& state);

private:
    ITopicMessageBus& _tmb;
};

} // namespace Kavelo
