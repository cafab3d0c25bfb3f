/*
 * Makes players that hold a user from construction on, and answers a change with a new object.
 */
#include "Models/Player.h"

#include "Runtime/Errors.h"

#include <fmt/format.h>

namespace Kavelo {

Player::Player(std::shared_ptr<const Kavelo::User> user, PlayerInMatchStatus status, std::string onlineStatus,
    int score, int accessMask)
    : _user(std::move(user)), _status(status), _onlineStatus(std::move(onlineStatus)), _score(score),
      _accessMask(accessMask)
{
    // Tests the member, because the parameter has already been moved from here; Uuid and Username
    // dereference it unchecked.
    if (!_user)
        throw ArgumentNullException("user");
}

// An empty option keeps the current value: with score 3, passing only a score of 5 changes 3 to 5
// and keeps the status.
std::shared_ptr<const Player> Player::CopyWith(Option<int> score, Option<PlayerInMatchStatus> status) const
{
    return std::make_shared<const Player>(
        std::make_shared<const Kavelo::User>(_user->Uuid(), _user->Username()), status.GetOrElse(_status),
        _onlineStatus, score.GetOrElse(_score), _accessMask);
}

std::string Player::ToString() const
{
    return fmt::format("<Player> {0} {1} {2}", _user->ToString(), EnumName(_status), _score);
}

OnlineStatus OnlineStatusExtensions::GetOnlineStatus(const Player& player, const Match*)
{
    return player.OnlineStatus().empty() ? OnlineStatus::Offline : OnlineStatus::Online;
}

} // namespace Kavelo
