/*
 * Converts the autorotation flag to and from a one-key JSON object; a payload without the key
 * reads as false.
 */
#include "Models/AutorotateSetting.h"

#include "Runtime/JsonFull.h"

namespace Kavelo {

Data AutorotateSetting::ToData() const
{
    return Data {{"autorotate", Autorotate}};
}

AutorotateSetting AutorotateSetting::FromData(const Data& data)
{
    return AutorotateSetting {data.value("autorotate", false)};
}

std::string AutorotateSetting::ToString() const
{
    return ToData().dump();
}

} // namespace Kavelo
