/*
 * Turns a game state into one line of text and back, and makes copies of it, plain or seen from
 * the other side. Serialize writes the items in a fixed order; the GameData constructor splits the
 * line at semicolons and picks a field by the first character, so the two must agree on the keys.
 * Heads, count, last drawn bone and auto-play flag are not written, so whoever reads a line back
 * has to call CalculateAll before using the heads or the count.
 */
#include "Game/GameDataHelper.h"

#include "Game/BoneSet.h"
#include "Runtime/Console.h"
#include "Runtime/Errors.h"

#include <charconv>
#include <fmt/format.h>
#include <utility>

namespace Kavelo {

namespace {

/// A 32-bit decimal integer, or a FormatException: the text comes from another device.
int ReadInteger(char key, std::string_view value)
{
    int number = 0;
    // from_chars takes a leading minus but no plus sign and no blanks, so "-5" reads as -5 and
    // "+5" ends in the second exception.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc::result_out_of_range)
        throw FormatException(fmt::format("value of '{0}' is out of range: {1}", key, value));
    // Stopping early is a failure too: for "12x" the number is 12, but end points at the x.
    if (error != std::errc() || end != value.data() + value.size())
        throw FormatException(fmt::format("value of '{0}' is not a decimal integer: {1}", key, value));
    return number;
}

/// Appends every known bone of a comma-separated list; unknown parts are reported and dropped. More
/// bones than the list can hold is a FormatException.
template <typename List>
void ReadBones(char key, std::string_view value, List& list)
{
    std::size_t start = 0;
    // After the last part start is size + 1, which ends the loop. A trailing comma leaves start
    // equal to size, so one more, empty part is looked up.
    while (start <= value.size()) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        const std::string_view part = value.substr(start, comma - start);
        start = comma + 1;
        // A boneyard space is kept as an entry of its own, so the bones after it stay in their
        // slots, while a dropped part moves the later ones up by one.
        std::optional<Bone> bone =
            part == "XX" ? std::optional<Bone>(Bone::BoneyardSpace) : BoneSet::Instance().Find(part);
        if (!bone) {
            Console::Warning(fmt::format("MISSING BONE KEY: {0}  {1}", part, value));
            continue;
        }
        try {
            list.Add(*bone);
        } catch (const InvalidOperationException& full) {
            throw FormatException(fmt::format("list '{0}' holds too many bones: {1}", key, full.Message()));
        }
    }
}

} // namespace

// Items may come in any order, and a missing one leaves the default. A repeated number overwrites
// the earlier one, while a repeated list key appends to the same list.
GameData::GameData(std::string_view serializedString, std::string_view matchUuid) : MatchUuid(matchUuid)
{
    std::size_t start = 0;
    while (start <= serializedString.size()) {
        const std::size_t semicolon = std::min(serializedString.find(';', start), serializedString.size());
        const std::string_view item = serializedString.substr(start, semicolon - start);
        start = semicolon + 1;
        // An item this short has no value, as in "a:" for an empty hand, and leaves its field
        // alone. Only for p does it mean something: an empty centre.
        if (item.size() <= 2) {
            if (!item.empty() && item[0] == 'p')
                Board.Spinner = Bone::EmptySpinner;
            continue;
        }
        // The second character is the ":" that the writer puts there; it is not looked at.
        const char key = item[0];
        const std::string_view value = item.substr(2);
        switch (key) {
        case 'r':
            Round = ReadInteger(key, value);
            break;
        case 'g':
            GoodGuy.Score = ReadInteger(key, value);
            break;
        case 'b':
            BadGuy.Score = ReadInteger(key, value);
            break;
        case 'm':
            MostRecentScore = ReadInteger(key, value);
            break;
        case 'z':
            Step = ReadInteger(key, value);
            break;
        case 't':
            IsGoodGuysTurn = ReadInteger(key, value) != 0;
            break;
        case 'u':
            DidGoodGuyStartThisRound = ReadInteger(key, value) != 0;
            break;
        case 'l':
            GameLocked = ReadInteger(key, value) != 0;
            break;
        case 'v':
            IsOver = ReadInteger(key, value) != 0;
            break;
        case 'p':
            if (const auto spinner = BoneSet::Instance().Find(value))
                Board.Spinner = *spinner;
            else
                Console::Log(fmt::format("MISSING SPINNER KEY: {0}", value));
            break;
        case 'o':
            ReadBones(key, value, GoodGuy.Bones);
            break;
        case 'a':
            ReadBones(key, value, BadGuy.Bones);
            break;
        case 'n':
            ReadBones(key, value, *Board.BranchOnSide(BranchSide::North));
            break;
        case 's':
            ReadBones(key, value, *Board.BranchOnSide(BranchSide::South));
            break;
        case 'e':
            ReadBones(key, value, *Board.BranchOnSide(BranchSide::East));
            break;
        case 'w':
            ReadBones(key, value, *Board.BranchOnSide(BranchSide::West));
            break;
        case 'y':
            ReadBones(key, value, Boneyard);
            break;
        default:
            break;
        }
    }
}

GameData GameDataHelper::Copy(const GameData& gameData)
{
    GameData copy = gameData;
    copy.Board = gameData.Board.Clone();
    return copy;
}

GameData GameDataHelper::CopyWithSwappedPlayers(const GameData& gameData)
{
    GameData copy = Copy(gameData);
    // The whole GamePlayer is swapped, so hand and score move together; the two flags name a side
    // and are negated to match. With scores 20 and 35 and the local player to move, the copy has
    // 35 and 20 and the opponent to move.
    std::swap(copy.GoodGuy, copy.BadGuy);
    copy.IsGoodGuysTurn = !gameData.IsGoodGuysTurn;
    copy.DidGoodGuyStartThisRound = !gameData.DidGoodGuyStartThisRound;
    return copy;
}

std::string GameDataHelper::Serialize(const GameData& gameData)
{
    const Board& board = gameData.Board;
    const auto arm = [&board](BranchSide side) { return CodedStringForBoneArray(*board.BranchOnSide(side)); };
    return fmt::format("r:{0};t:{1};u:{2};l:{3};v:{4};g:{5};b:{6};m:{7};z:{8};p:{9};o:{10};a:{11};"
                       "n:{12};s:{13};e:{14};w:{15};y:{16}",
        gameData.Round, gameData.IsGoodGuysTurn ? 1 : 0, gameData.DidGoodGuyStartThisRound ? 1 : 0,
        gameData.GameLocked ? 1 : 0, gameData.IsOver ? 1 : 0, gameData.GoodGuy.Score, gameData.BadGuy.Score,
        gameData.MostRecentScore, gameData.Step, CodedStringForBone(board.Spinner),
        CodedStringForBoneArray(gameData.GoodGuy.Bones), CodedStringForBoneArray(gameData.BadGuy.Bones),
        arm(BranchSide::North), arm(BranchSide::South), arm(BranchSide::East), arm(BranchSide::West),
        CodedStringForBoneArray(gameData.Boneyard.Slots()));
}

std::string GameDataHelper::CodedStringForBone(Bone bone)
{
    return bone.Key();
}

std::string GameDataHelper::CodedStringForBoneArray(const BoneList& bones)
{
    std::string text;
    for (const Bone& bone : bones) {
        // The first bone is recognised by its address, so the loop has to go by reference: a local
        // copy would not lie at begin(), and the text would start with a comma.
        if (&bone != bones.begin())
            text += ',';
        text += CodedStringForBone(bone);
    }
    return text;
}

} // namespace Kavelo
