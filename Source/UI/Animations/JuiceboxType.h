#pragma once

namespace Kavelo {

/// Which banner the juice box shows; the numbers travel with the queued animations' diagnostics.
enum class JuiceboxType : int { None = 0, Pass = 1, NewRound = 2, PlayAgain = 3, Domino = 4, Locked = 5 };

} // namespace Kavelo
