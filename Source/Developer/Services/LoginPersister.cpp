/*
 * Turns an optional user into the text kept under one preference key, replacing whatever an
 * earlier call stored there.
 */
#include "Developer/Services/LoginPersister.h"

#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Runtime/Preferences.h"

namespace Kavelo {

void LoginPersister::OnLocalUserUpdate(const Option<std::shared_ptr<const User>>& user)
{
    _preferences.SetString(LocalUserPrefKey,
        user.Select([] { return std::string(); }, [](const auto& u) { return ToJsonText(u->ToData()); }));
}

} // namespace Kavelo
