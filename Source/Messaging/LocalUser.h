#pragma once

#include "Models/User.h"
#include "Tools/ReactiveOption/ReactiveOption.h"

#include <memory>
#include <string>

namespace Kavelo {

/// The signed-in player: an observable optional user, empty until the host or a sign-in names one.
class LocalUser : public ReactiveOption<std::shared_ptr<const User>> {
public:
    LocalUser() = default;
    explicit LocalUser(std::shared_ptr<const User> user)
        : ReactiveOption(Option<std::shared_ptr<const User>>(std::move(user)))
    {
    }

    /// The user's uuid, or "" when nobody is signed in.
    std::string Uuid() const
    {
        return Value().Select([] { return std::string(); }, [](const auto& user) { return user->Uuid(); });
    }
    /// The user's name, or "You" when nobody is signed in.
    std::string Username() const
    {
        return Value().Select(
            [] { return std::string("You"); }, [](const auto& user) { return user->Username(); });
    }
};

} // namespace Kavelo
