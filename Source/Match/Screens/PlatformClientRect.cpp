#include "Match/Screens/PlatformClientRect.h"

#include "Runtime/JsonFull.h"

#include <fmt/format.h>
#include <string>

namespace Kavelo {

Json FloatJson(float value)
{
    // The shortest text that reads back as this float, read as a double, prints the same text.
    return Json(std::stod(fmt::format("{}", value)));
}

Data PlatformClientRect::ToData() const
{
    return Json {{"left", FloatJson(Left)}, {"top", FloatJson(Top)}, {"width", FloatJson(Width)},
        {"height", FloatJson(Height)}};
}

} // namespace Kavelo
