#pragma once

#include "Models/User.h"
#include "Runtime/Subscription.h"
#include "Tools/Functional/Option.h"

#include <memory>

namespace Kavelo {

class IPreferences;
class LocalUser;

/// Writes the signed-in user to the stored preferences, as JSON, or "" once nobody is signed in.
/// Nothing calls it on its own yet: the host names the user at every start.
class LoginPersister {
public:
    static constexpr const char* LocalUserPrefKey = "Proxy.LocalUser";

    LoginPersister(LocalUser& localUser, IPreferences& preferences)
        : _localUser(localUser), _preferences(preferences)
    {
    }

    /// Follows nothing: the stored user is not read back.
    void Start() { }
    void OnLocalUserUpdate(const Option<std::shared_ptr<const User>>& user);

private:
    LocalUser& _localUser;
    IPreferences& _preferences;
    Disposables _disposables;
};

} // namespace Kavelo
