/*
 * Repeats an announcement on the message bus from a coroutine until one of two flags ends it: the
 * acknowledgement handler sets one, Dispose the other.
 */
#include "Flow/Host/GameReadyMessenger.h"

#include "Messaging/ITopicMessageBus.h"
#include "Messaging/TopicMessage.h"
#include "Tools/Diagnostics/Remote.h"

namespace Kavelo {

GameReadyMessenger::GameReadyMessenger(ITopicMessageBus& tmb, IAppStateLogger& asl) : _tmb(tmb), _asl(asl)
{
}

void GameReadyMessenger::Start()
{
    _tasks.Start(ReadyLoop(this));
}

void GameReadyMessenger::Dispose()
{
    _cancelled = true;
    _sub.Dispose();
}

Task<> GameReadyMessenger::ReadyLoop(GameReadyMessenger* self)
{
    // The bus never hands replies to subscribers, so only a plain acknowledgement is heard.
    self->_sub = self->_tmb.IncomingMessages("CLIENT.GAME_UI", "GAME_READY_ACK")
                     .Subscribe([self](const TopicMessagePtr&) { self->_confirmed = true; });
    // The subscription already stands here, so an answer to the very first ping is heard. Both
    // flags are read before each send: an answer that comes during the delay prevents another
    // ping.
    while (!self->_confirmed && !self->_cancelled) {
        self->_tmb.SendMessage("CLIENT.GAME_UI", "GAME_READY", nullptr);
        self->_asl.Log("GameReady: ping");
        co_await Delay(RetryInterval);
    }
    self->_asl.Log("GameReady: ack");
    self->_sub.Dispose();
}

} // namespace Kavelo
