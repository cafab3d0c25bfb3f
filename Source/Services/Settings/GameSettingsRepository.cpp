/*
 * Translates between bus messages and settings values, using one topic and key for both
 * directions. Incoming messages pass through ReadSettings, which yields an empty optional for
 * those it can't use, and the stream then filters these out.
 */
#include "Services/Settings/GameSettingsRepository.h"

#include "Messaging/ITopicMessageBus.h"
#include "Messaging/TopicMessage.h"
#include "Runtime/JsonFull.h"
#include "Tools/Constants/Names.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/Remote.h"

#include <optional>

namespace Kavelo {

namespace {

constexpr std::string_view DataKey = "DATA";

std::optional<IncomingGameSettingsState> ReadSettings(const TopicMessagePtr& message)
{
    // A message without a payload is dropped without a log entry; only data that fails to parse is
    // logged.
    if (!message || !message->Payload())
        return std::nullopt;
    // The exception is caught here, so one malformed message doesn't throw into the stream's
    // subscribers.
    try {
        return IncomingGameSettingsState::FromData(*message->Payload());
    } catch (const std::exception& error) {
        Remote::Log("GameSettingsRepository", "IncomingGameSettings", ExceptionExtensions::Log(error));
        return std::nullopt;
    }
}

} // namespace

Observable<IncomingGameSettingsState> GameSettingsRepository::IncomingGameSettings()
{
    // The last step may dereference the optional because the filter before it lets only filled
    // ones pass.
    return _tmb.IncomingMessages(std::string(TMTopic::GameSettings), std::string(DataKey))
        .Select(&ReadSettings)
        .Where([](const std::optional<IncomingGameSettingsState>& settings) { return settings.has_value(); })
        .Select([](const std::optional<IncomingGameSettingsState>& settings) { return *settings; });
}

void GameSettingsRepository::SendSettings(const OutgoingGameSettingsState& state)
{
    _tmb.SendMessage(TopicMessage(TMTopic::GameSettings, DataKey, 0, 0, {}, {}, {}, false,
        std::make_shared<const Data>(state.ToData())));
}

} // namespace Kavelo
