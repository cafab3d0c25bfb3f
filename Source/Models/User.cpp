/*
 * Turns an account into keyed data for its JSON form.
 */
#include "Models/User.h"

#include "Runtime/JsonFull.h"

namespace Kavelo {

Data User::ToData() const
{
    return Data {{"player_uuid", _uuid}, {"username", _username}};
}

} // namespace Kavelo
