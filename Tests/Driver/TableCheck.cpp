/*
 * Checks a described table against a saved game state. LatestSavedState picks the state's text out
 * of the saved game, and CompareTableWithState parses such a text and sets it against the scene's
 * bones. Bones are compared as sets of keys, so their order in a hand plays no part. Every
 * difference is gathered into one message, so a single failure shows all that is wrong.
 */
#include "Driver/TableCheck.h"

#include "Engine/Math/Rect.h"
#include "Game/GameData.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace Kavelo::Driving {

namespace {

/// Bones that touch along an edge share a line of pixels; more than this is an overlap.
constexpr float OverlapPixels = 1.5f;

std::set<std::string> Keys(const BoneList& bones)
{
    std::set<std::string> keys;
    for (Bone bone : bones)
        keys.insert(bone.Key());
    return keys;
}

/// The bones laid on the board; an empty board has only its empty centre, which is no bone.
std::set<std::string> BoardKeys(const Board& board)
{
    std::set<std::string> keys;
    for (Bone bone : board.GetBones())
        if (!bone.IsEmptySpinner())
            keys.insert(bone.Key());
    return keys;
}

std::set<std::string> KeysAt(const Json& scene, std::string_view place)
{
    std::set<std::string> keys;
    for (const Json& bone : scene["bones"])
        if (bone["place"] == place)
            keys.insert(bone["key"].get<std::string>());
    return keys;
}

std::string Listed(const std::set<std::string>& keys)
{
    // The set is sorted, so the text does not depend on the order of the bones: 66 and 54 are
    // listed as "[54 66]".
    return fmt::format("[{}]", fmt::join(keys, " "));
}

Rect RectOf(const Json& bone)
{
    // Read in the order DescribeScene writes it: left, top, width, height.
    const Json& rect = bone["rect"];
    return {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
}

} // namespace

std::optional<std::string> LatestSavedState(const Json& savedGame)
{
    if (!savedGame.is_object() || !savedGame.contains("match_data"))
        return std::nullopt;
    const Json& events = savedGame["match_data"].value("ges", Json::array());
    std::optional<std::string> latest;
    // Events need not be stored in order of step. Starting at -1 lets step 0 count, and with equal
    // steps the later entry wins.
    int latestStep = -1;
    for (const Json& event : events) {
        const std::string text = event.value("g", "");
        const GameData state(text, event.value("matchUUID", ""));
        if (state.Step >= latestStep) {
            latestStep = state.Step;
            latest = text;
        }
    }
    return latest;
}

std::optional<std::string> CompareTableWithState(const Json& scene, const std::string& state)
{
    GameData game(state, "");
    std::vector<std::string> faults;
    // Recorded without returning, so the comparisons below still add what they find.
    if (scene["bones"].size() != 28)
        faults.push_back(fmt::format("the table shows {} bones", scene["bones"].size()));
    const struct {
        const char* Place;
        std::set<std::string> Expected;
        bool FaceUp;
    } places[] = {
        {"hand", Keys(game.GoodGuy.Bones), true},
        {"opponent", Keys(game.BadGuy.Bones), false},
        {"board", BoardKeys(game.Board), true},
    };
    // Bones in the boneyard or away are not compared by key; they only count towards the 28.
    for (const auto& [place, expected, faceUp] : places) {
        const auto shown = KeysAt(scene, place);
        if (shown != expected)
            faults.push_back(
                fmt::format("{} shows {} but the game has {}", place, Listed(shown), Listed(expected)));
        // Looks at every bone shown at the place, even one that should not be there. The message
        // names the face that is seen, the opposite of the expected one.
        for (const Json& bone : scene["bones"])
            if (bone["place"] == place && bone["faceUp"] != faceUp)
                faults.push_back(fmt::format(
                    "{} {} lies face {}", place, bone["key"].get<std::string>(), faceUp ? "down" : "up"));
    }

    std::vector<const Json*> board;
    for (const Json& bone : scene["bones"])
        if (bone["place"] == "board")
            board.push_back(&bone);
    // Starting at i + 1 takes each pair once and never sets a bone against itself.
    for (size_t i = 0; i < board.size(); ++i)
        for (size_t j = i + 1; j < board.size(); ++j) {
            const Rect overlap = RectOf(*board[i]).Intersect(RectOf(*board[j]));
            // Both sides must exceed the limit: bones sharing a long edge may overlap by 1 x 40
            // pixels and still only touch.
            if (overlap.Width > OverlapPixels && overlap.Height > OverlapPixels)
                faults.push_back(fmt::format("board bones {} and {} overlap by {:.1f} x {:.1f} pixels",
                    (*board[i])["key"].get<std::string>(), (*board[j])["key"].get<std::string>(),
                    overlap.Width, overlap.Height));
        }
    if (faults.empty())
        return std::nullopt;
    return fmt::format("{} (state {})", fmt::join(faults, "; "), state);
}

} // namespace Kavelo::Driving
