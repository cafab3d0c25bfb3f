/*
 * Logs on each update without any condition, so the output grows with the frame rate.
 */
#include "UI/Helpers/DebugBuildTest.h"

#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

#include <fmt/format.h>

namespace Kavelo {

void DebugBuildTest::Update()
{
    Console::Log(fmt::format("THIS SHOULD APPEAR {}", MainLoop::Current().RealTime().count()));
}

} // namespace Kavelo
