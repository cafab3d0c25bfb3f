// The solo edition's saved game, as a damaged or hand-edited preferences file may hold it. For each
// input the solo edition starts from its real root on an in-memory machine with the input stored as
// the saved game, the player picks a variant, and when the edition offers to continue the saved game
// he takes the offer and the table plays what was saved. What must hold: nothing crashes, no error
// goes unhandled on the main loop, the menu comes up whatever was saved, and a saved game that cannot
// be played is never offered.
#include "App/SoloAppLifetimeScope.h"
#include "App/SoloGameLifetimeScope.h"
#include "EditionFixture.h"
#include "Flow/Setup/GameSetup.h"
#include "Fuzz/FuzzInput.h"
#include "Match/Solo/SoloSavedGameManager.h"
#include "Solo/UI/ContinueGameModal.h"

using namespace Kavelo;
using namespace Kavelo::Fuzzing;
using namespace Kavelo::Testing;

namespace {

constexpr Seconds FrameTime {1.0 / 60};

/// Runs frames until the condition holds, at most for the time given; whether it came to hold.
template <typename Condition>
bool RunUntil(EditionMachine& machine, Condition condition, Seconds limit)
{
    for (Seconds waited {0}; waited < limit; waited += FrameTime) {
        if (condition())
            return true;
        machine.Stage.Loop.RunFrames(1);
    }
    return condition();
}

/// The text and what the edition wrote about it, for the report of a broken property.
std::string Report(const EditionMachine& machine, std::string_view text)
{
    std::string report(text);
    const auto& console = machine.Stage.Loop.Console;
    for (const auto* lines : {&console.Lines, &console.Warnings, &console.Errors})
        for (const auto& line : *lines)
            report += "\n  " + line;
    return report;
}

void RequireNoUnhandledError(const EditionMachine& machine, std::string_view text)
{
    for (const auto& line : machine.Stage.Loop.Console.Errors)
        Require(!line.starts_with("Unhandled error in "), "an error went unhandled",
            line + "\n" + std::string(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(AsText(data, size));
    MemoryPreferences preferences;
    preferences.SetString(SoloSavedGameManager::SavedGameKey, text);
    {
        EditionMachine machine(preferences);
        auto edition = CreateSoloEdition(machine.Ports());
        auto& root = static_cast<SoloAppLifetimeScope&>(*edition);
        Finger finger(machine);

        Require(RunUntil(
                    machine, [&] { return finger.FindButton("Fives") != nullptr; }, Seconds(2)),
            "the main menu does not come up", text);
        Require(finger.Tap("Fives"), "the variant cannot be picked", text);
        SoloGameLifetimeScope& game = *root.Game();
        const bool offered = RunUntil(
            machine, [&] { return game.Menus.ContinueModal.IsOpen(); }, Seconds(1));
        if (offered && finger.Tap("Continue")) {
            Require(RunUntil(
                        machine, [&] { return game.GameSetup.Game() != nullptr; }, Seconds(3)),
                "a saved game that was offered does not start", Report(machine, text));
            // The table plays the saved turn.
            machine.Stage.Loop.RunFor(Seconds(0.5));
        }
        RequireNoUnhandledError(machine, text);
    }
    return 0;
}
