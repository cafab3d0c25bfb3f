/*
 * Fills one row of labels from a match and turns a tap into a load message for the game. SetMatch
 * stores the match and writes the labels; a tap runs OpenMatch, which starts the coroutine Open,
 * and that accepts a pending challenge before it puts the load message on the bus as if it had
 * been received. OpenMatch does nothing until a match, the bus and the repository are all present.
 * Scene parts are held weakly, so one that has gone is skipped.
 */
#include "Developer/UI/MatchCell.h"

#include "Developer/Services/ProxyMatchRepository.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Messaging/ITopicMessageBus.h"
#include "Messaging/TopicMessage.h"
#include "Models/MatchExtensions.h"
#include "Models/MultiplayerMatch.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {

void SetText(const WeakRef<Label>& label, std::string text)
{
    if (auto live = label.Get())
        live->SetText(std::move(text));
}

/// A challenge still to be accepted by the local player, who can only do so on a turn of their own.
bool NeedsAcceptance(const Match& match)
{
    const auto* multiplayer = dynamic_cast<const MultiplayerMatch*>(&match);
    // A match in Matching with no opponent yet gives false, so Open skips the accept call and goes
    // straight to loading.
    return multiplayer && multiplayer->Status() == MultiplayerMatchStatus::Matching &&
        multiplayer->OpponentPlayer().IsSomething() &&
        multiplayer->Turn() != MultiplayerMatch::WhoseTurn::Opponent;
}

} // namespace

MatchCell::MatchCell(const Parts& parts)
    : _blitzBadge(parts.BlitzBadge), _statusText(parts.StatusText), _opponentNameText(parts.OpponentNameText),
      _matchTypeText(parts.MatchTypeText), _scoreText(parts.ScoreText), _button(parts.Button)
{
}

void MatchCell::SetDependencies(ITopicMessageBus& tmb, ProxyMatchRepository& proxyMatchRepo)
{
    _tmb = &tmb;
    _proxyMatchRepo = &proxyMatchRepo;
    OnDependenciesSet();
}

void MatchCell::Init()
{
    if (auto button = _button.Get())
        _disposables += button->Clicked.Subscribe([this] { OpenMatch(); });
}

void MatchCell::SetMatch(MatchRef match)
{
    _match = std::move(match);
    // The null is stored first, so taps then do nothing, while the labels keep their last text.
    if (!_match)
        return;
    SetText(_opponentNameText, MatchExtensions::GetOpponentName(*_match));
    SetText(_matchTypeText, MatchExtensions::GetMatchDescription(*_match));
    if (auto badge = _blitzBadge.Get())
        badge->SetActive(_match->Type() == MatchType::Blitz);
    const auto* multiplayer = dynamic_cast<const MultiplayerMatch*>(_match.get());
    // Other kinds of match get an empty text, which also wipes the status of a match shown
    // earlier.
    SetText(_statusText, multiplayer ? std::string(EnumName(multiplayer->Status())) : std::string());
    SetText(_scoreText,
        fmt::format("{0} - {1}", MatchExtensions::GetPlayerScore(*_match),
            MatchExtensions::GetOpponentScore(*_match)));
}

void MatchCell::OpenMatch()
{
    // Open is static and gets the match by value, so a SetMatch during its wait does not change
    // which match opens.
    if (_match && _tmb && _proxyMatchRepo)
        _tasks.Start(Open(_tmb, _proxyMatchRepo, _match));
}

Task<> MatchCell::Open(ITopicMessageBus* tmb, ProxyMatchRepository* proxyMatchRepo, MatchRef match)
{
    // The load message waits for the accept call to finish; if that call throws, no message goes
    // out.
    if (NeedsAcceptance(*match))
        co_await proxyMatchRepo->AcceptMatch(match->Uuid());
    // The same message the host sends to open a match, so the game loads it the way it always does.
    const bool multiplayer = match->Type() == MatchType::Casual || match->Type() == MatchType::Blitz;
    tmb->MockMessageReceived(
        std::make_shared<const TopicMessage>(LoadTopic, multiplayer ? LoadKey : std::string_view(), 0, 0,
            std::string_view(), std::string_view(), match->Uuid()));
}

} // namespace Kavelo
