#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Json.h"

#include <string>
#include <vector>

namespace Kavelo::DeveloperSamples {

/// A player as the simulated server knows one.
struct Tester {
    std::string Uuid;
    std::string Username;
};

/// The testers of the developer menus, "tester1" to "tester6", each with sample matches of their own.
const std::vector<Tester>& Testers();
/// The players whom the testers play against: they can sign in too, and see the other side.
const std::vector<Tester>& Opponents();
/// The tester or opponent with the name, or null: every other name is unknown.
const Tester* FindPlayer(std::string_view username);

/// The sample matches of one tester against the opponents, as the server's records (the wire shape
/// that a fetch returns), so that every screen of a match against a person can be opened without an
/// opponent who moves:
/// - a casual Fives match before its deal, the tester to move (the module deals);
/// - a casual Draw match in its middle on the tester's turn, the opponent having just played;
/// - a casual Fives match in its middle on the opponent's turn, the tester having just played;
/// - a challenge that waits for the tester to accept it;
/// - a blitz match before its deal, the tester to move, its clock running from now;
/// - a finished casual match that the tester won.
/// The uuids follow from the tester's, so each tester has matches of their own.
std::vector<Json> MatchesOf(const Tester& tester, UtcTime now);

/// The length of a blitz turn in the sample blitz match.
inline constexpr int BlitzTurnSeconds = 90;

} // namespace Kavelo::DeveloperSamples
