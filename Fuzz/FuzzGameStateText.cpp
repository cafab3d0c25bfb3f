// The compact text form of a game state, as it arrives inside another device's turn record. Whatever
// the text, reading it either gives a state or fails with a FormatException; a state that was read
// writes a text that reads back to the same state and writes the same text again. The state is then
// put through what every holder of a copy does with it.
#include "Fuzz/FuzzConsole.h"
#include "Fuzz/FuzzInput.h"
#include "Game/GameData.h"
#include "Game/GameDataHelper.h"
#include "Game/GameInvariants.h"
#include "Runtime/Errors.h"

#include <optional>

using namespace Kavelo;
using namespace Kavelo::Fuzzing;

namespace {
constexpr std::string_view Match = "c0c0c0c0-0000-4000-8000-00000000000c";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzConsole console;
    console.Clear();
    const std::string_view text = AsText(data, size);

    std::optional<GameData> read;
    try {
        read.emplace(text, Match);
    } catch (const FormatException&) {
        return 0;
    }

    const std::string written = GameDataHelper::Serialize(*read);
    std::optional<GameData> again;
    try {
        again.emplace(written, Match);
    } catch (const FormatException& error) {
        Require(false, "a written state does not read back", written + "\n" + error.what());
    }
    Require(*again == *read, "a written state reads back to another state", written);
    Require(GameDataHelper::Serialize(*again) == written, "a state read back writes another text", written);

    // Seen from the other side twice is the state itself.
    const GameData swapped = GameDataHelper::CopyWithSwappedPlayers(*read);
    Require(GameDataHelper::CopyWithSwappedPlayers(swapped) == *read,
        "swapping the players twice changes the state", written);

    // What the holders of a copy do with it: heads and count, the first player, the dump, the unused
    // bones and the consistency checks.
    GameData copy = GameDataHelper::Copy(*read);
    copy.CalculateAll();
    copy.DetermineFirstPlayerByHighestBone();
    (void)copy.ToString();
    (void)copy.GetUnusedBones();
    (void)GameInvariants::Violations(copy);
    return 0;
}
