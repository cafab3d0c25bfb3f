#pragma once

#include <boost/describe/enum.hpp>

namespace Kavelo {

/// How often the phone vibrates with the game's cues: a cue marked Low vibrates from Low on, a cue marked
/// High only at High, and nothing vibrates at Never.
enum class HapticsFrequency { Never = 0, Low = 1, High = 2 };
BOOST_DESCRIBE_ENUM(HapticsFrequency, Never, Low, High)

} // namespace Kavelo
