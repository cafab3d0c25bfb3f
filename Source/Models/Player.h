#pragma once

#include "Models/MatchEnums.h"
#include "Models/User.h"
#include "Tools/Functional/Option.h"

#include <memory>
#include <string>

namespace Kavelo {

/// One side of a multiplayer match. Immutable and shared; compared by identity.
class Player {
public:
    /// An empty user, in progress, offline, no score.
    Player() : _user(std::make_shared<const Kavelo::User>()) { }
    Player(std::shared_ptr<const Kavelo::User> user, PlayerInMatchStatus status, std::string onlineStatus,
        int score, int accessMask);

    const Kavelo::User& User() const { return *_user; }
    const std::shared_ptr<const Kavelo::User>& UserRef() const { return _user; }
    PlayerInMatchStatus Status() const { return _status; }
    /// Non-empty means online.
    const std::string& OnlineStatus() const { return _onlineStatus; }
    int Score() const { return _score; }
    int AccessMask() const { return _accessMask; }
    const std::string& Uuid() const { return _user->Uuid(); }
    const std::string& Username() const { return _user->Username(); }

    /// A new player with a new user of the same uuid and name, and the given score and status.
    std::shared_ptr<const Player> CopyWith(
        Option<int> score = {}, Option<PlayerInMatchStatus> status = {}) const;

    /// "<Player> {user} {status} {score}".
    std::string ToString() const;

private:
    std::shared_ptr<const Kavelo::User> _user;
    PlayerInMatchStatus _status = PlayerInMatchStatus::InProgress;
    std::string _onlineStatus;
    int _score = 0;
    int _accessMask = 0;
};

using PlayerRef = std::shared_ptr<const Player>;

namespace PlayerAccessMask {
/// The access level bits are all clear: the account is gone.
inline bool IsDeleted(int accessMaskValue)
{
    return (accessMaskValue & static_cast<int>(PlayerAccessLevel::CheckMask)) == 0;
}
} // namespace PlayerAccessMask

class Match;

namespace OnlineStatusExtensions {
/// Online when the player's online text is not empty; the match is not consulted.
OnlineStatus GetOnlineStatus(const Player& player, const Match* match = nullptr);
} // namespace OnlineStatusExtensions

} // namespace Kavelo
