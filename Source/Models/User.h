#pragma once

#include "Runtime/Json.h"

#include <memory>
#include <string>

namespace Kavelo {

/// An account as a match knows it. Shared as std::shared_ptr<const User>: holders compare users by
/// identity, so a new User object always replaces a held one (that is how a changed name arrives);
/// Equals compares the uuids.
class User {
public:
    User() = default;
    User(std::string uuid, std::string username) : _uuid(std::move(uuid)), _username(std::move(username)) { }

    const std::string& Uuid() const { return _uuid; }
    const std::string& Username() const { return _username; }

    /// The same account: equal uuids, exactly.
    bool Equals(const User& other) const { return _uuid == other._uuid; }
    std::size_t Hash() const { return std::hash<std::string>()(_uuid); }

    /// {"player_uuid": .., "username": ..}.
    Data ToData() const;
    /// "<User> {uuid} {username}".
    std::string ToString() const { return "<User> " + _uuid + " " + _username; }

private:
    std::string _uuid;
    std::string _username;
};

} // namespace Kavelo
