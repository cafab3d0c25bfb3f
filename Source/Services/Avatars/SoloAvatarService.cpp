/*
 * Answers picture requests from the built-in references alone. The caching methods finish at once
 * with nothing to do, so fetching does not depend on their having run. The player gets the
 * placeholder, and a computer opponent the picture for its difficulty.
 */
#include "Services/Avatars/SoloAvatarService.h"

#include "Models/AIMatch.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

SoloAvatarService::SoloAvatarService(AvatarReferences avatarReferences)
    : _references(std::move(avatarReferences))
{
    InstanceTracker::Register(*this);
}

SoloAvatarService::~SoloAvatarService()
{
    InstanceTracker::Deregister(*this);
}

Task<> SoloAvatarService::CachePlayerSprite()
{
    co_return;
}

Task<SpriteRef> SoloAvatarService::FetchPlayerSprite()
{
    co_return _references.Placeholder;
}

Task<> SoloAvatarService::CacheOpponentSprite(MatchOption)
{
    co_return;
}

Task<SpriteRef> SoloAvatarService::FetchOpponentSprite(MatchOption matchOpt)
{
    // No match at all is a normal case and shows the placeholder; a match of another kind throws
    // below.
    if (matchOpt.IsNothing())
        co_return _references.Placeholder;
    const auto ai = matchOpt.OfType<const AIMatch>();
    if (ai.IsNothing())
        throw InvalidOperationException("invalid match type");
    co_return ai.Select([] { return SpriteRef(); },
        [this](const std::shared_ptr<const AIMatch>& match) {
            return _references.ForDifficulty(match->Difficulty());
        });
}

} // namespace Kavelo
