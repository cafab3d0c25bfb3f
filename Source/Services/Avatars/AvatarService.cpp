/*
 * Chooses which picture stands for the local player and for the opponent. People's pictures come
 * from the repository, which caches them; computer opponents get a built-in face, and the
 * placeholder fills in where there is no user, opponent or picture. The Cache methods only fill
 * the repository ahead of time, so a later Fetch for the same player can be answered without a
 * download. Calling them first is optional.
 */
#include "Services/Avatars/AvatarService.h"

#include "Messaging/LocalUser.h"
#include "Models/AIMatch.h"
#include "Models/MultiplayerMatch.h"
#include "Services/Avatars/AvatarRepository.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

namespace {

/// The opponent whose picture a multiplayer match shows; nothing while the match waits for one.
Option<PlayerRef> OpponentOf(const MatchOption& matchOpt)
{
    return matchOpt.OfType<const MultiplayerMatch>().Bind(
        [](const std::shared_ptr<const MultiplayerMatch>& match) { return match->OpponentPlayer(); });
}

} // namespace

AvatarService::AvatarService(
    AvatarRepository& avatarRepository, AvatarReferences avatarReferences, LocalUser& localUser)
    : _repository(avatarRepository), _references(std::move(avatarReferences)), _localUser(localUser)
{
    InstanceTracker::Register(*this);
}

AvatarService::~AvatarService()
{
    InstanceTracker::Deregister(*this);
}

Task<> AvatarService::CachePlayerSprite()
{
    // Without a signed-in value there is no uuid to ask for, so the test has to come before
    // Uuid().
    if (_localUser.Value().IsSomething())
        co_await _repository.CacheSpriteForPlayerUuid(_localUser.Uuid(), true);
}

Task<SpriteRef> AvatarService::FetchPlayerSprite()
{
    if (_localUser.Value().IsNothing())
        co_return _references.Placeholder;
    co_return co_await FetchSpriteOrPlaceholder(_localUser.Uuid(), true);
}

// A match against the computer, or one still waiting for an opponent, has nobody to download for
// and ends at once. Muting is not looked at here, only when the sprite is fetched.
Task<> AvatarService::CacheOpponentSprite(MatchOption matchOpt)
{
    const auto opponent = OpponentOf(matchOpt);
    if (opponent.IsSomething()) {
        // The empty string is never used, as IsSomething was tested above; Select just needs a
        // result for both cases.
        const auto uuid = opponent.Select(
            [] { return std::string(); }, [](const PlayerRef& player) { return player->Uuid(); });
        co_await _repository.CacheSpriteForPlayerUuid(uuid, false);
    }
}

Task<SpriteRef> AvatarService::FetchOpponentSprite(MatchOption matchOpt)
{
    if (matchOpt.IsNothing())
        co_return _references.Placeholder;
    // Tested before the multiplayer case, because a computer opponent has a face but no uuid to
    // download by.
    if (const auto ai = matchOpt.OfType<const AIMatch>(); ai.IsSomething())
        co_return ai.Select([] { return SpriteRef(); },
            [this](const std::shared_ptr<const AIMatch>& match) {
                return _references.ForDifficulty(match->Difficulty());
            });
    const auto multiplayer = matchOpt.OfType<const MultiplayerMatch>();
    if (multiplayer.IsNothing())
        throw InvalidOperationException("invalid match type");
    // Read once, before the download: a mute set during the wait counts from the next fetch on.
    const bool muted = multiplayer.Select([] { return false; },
        [](const std::shared_ptr<const MultiplayerMatch>& match) { return match->IsMuted(); });
    const auto opponent = OpponentOf(matchOpt);
    // A muted opponent's picture is not even requested, and a match without an opponent yet shows
    // the same placeholder.
    if (muted || opponent.IsNothing())
        co_return _references.Placeholder;
    const auto uuid =
        opponent.Select([] { return std::string(); }, [](const PlayerRef& player) { return player->Uuid(); });
    co_return co_await FetchSpriteOrPlaceholder(uuid, false);
}

// The placeholder is read after the wait, so the service has to live until the fetch has finished.
Task<SpriteRef> AvatarService::FetchSpriteOrPlaceholder(std::string playerUuid, bool isLocalPlayer)
{
    const auto sprite = co_await _repository.FetchSpriteForPlayerUuid(std::move(playerUuid), isLocalPlayer);
    co_return sprite.Select(
        [this] { return _references.Placeholder; }, [](const SpriteRef& found) { return found; });
}

} // namespace Kavelo
