/*
 * Plays complete matches between two automatic players and checks each posted event against a
 * second, independent statement of the rules. MatchReferee receives the events through
 * RulesEventRecorder and compares every state with the one before it, so it has to be listening
 * before the first deal. It gathers faults as text and never stops the match. The tests then look
 * at the faults, the final state and the captured warnings, and check that one seed always yields
 * the same match.
 */
#include "Game/AIStrategy/AIStrategyFactory.h"
#include "Game/AIStrategy/AutoPlayer.h"
#include "Game/GameDataHelper.h"
#include "Game/GameInvariants.h"
#include "Game/Rules/AIGame.h"
#include "Game/RulesEventRecorder.h"
#include "Support/Fakes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Kavelo::Testing {
namespace {

// Scrambling, hiding and showing the boneyard are not moves, so they keep the step of the event
// before. Every other kind must raise it by one.
bool RaisesStep(NotificationType type)
{
    return type != NotificationType::BoneyardScrambled && type != NotificationType::BoneyardShouldHide &&
        type != NotificationType::BoneyardShouldShow;
}

// Tells whether the bone that opens a round has to be the highest in the hand: in round 1 of every
// variant, and in Fives also after a locked round.
bool IsLockedOrForcedOpening(const GameData& state, MatchVariant variant)
{
    return state.Round == 1 || (variant == MatchVariant::Fives && state.GameLocked);
}

// Applies to points given at the end of a round, so 13 pips count 15 in Fives and 13 elsewhere.
int RoundedInFives(int points, MatchVariant variant)
{
    return variant == MatchVariant::Fives ? Game::RoundToNearestFive(points) : points;
}

/// Watches a whole match event by event and writes down everything that breaks the rules: a bone
/// lost or doubled, a step that does not rise by one, a play that does not fit, a draw or pass by a
/// player who could play, a score that no rule explains, or a state that does not survive its text
/// form and the mirrored view.
class MatchReferee : public RulesEventRecorder {
public:
    explicit MatchReferee(MatchVariant variant) : _variant(variant) { }

    // Faults are gathered instead of asserted at once, so that one failing match reports how many
    // there are and which came first.
    std::vector<std::string> Faults;

private:
    // Runs once for each event, after the recorder has stored it. The previous state is replaced
    // at the very end, because the score and move checks need the position from before the event.
    void OnEvent(NotificationType type, const GameData& state) override
    {
        const std::string at = fmt::format("event {} at step {}: ", static_cast<int>(type), state.Step);
        for (const std::string& violation : GameInvariants::Violations(state))
            Faults.push_back(at + violation);

        // The first event has nothing to be compared with and must carry step 1.
        const int expectedStep = _previous ? _previous->Step + (RaisesStep(type) ? 1 : 0) : 1;
        if (state.Step != expectedStep)
            Faults.push_back(at + fmt::format("step should be {}", expectedStep));

        CheckTextForm(at, state);
        if (_previous) {
            CheckScores(at, type, *_previous, state);
            CheckMove(at, type, *_previous, state);
        } else if (type != NotificationType::HandDealt) {
            Faults.push_back(at + "a match starts with a deal");
        }
        _previous = state;
    }

    void CheckTextForm(const std::string& at, const GameData& state)
    {
        GameData read(GameDataHelper::Serialize(state), state.MatchUuid);
        // These two fields are copied over before comparing, so the check does not demand that the
        // text form carries them.
        read.LastBoneDrawn = state.LastBoneDrawn;
        read.IsAutoPlaying = state.IsAutoPlaying;
        if (!(read == state))
            Faults.push_back(at + "the text form does not read back: " + GameDataHelper::Serialize(state));
        // Two checks in one: a mirrored state that went through text must give back the same good
        // guy when mirrored again, and mirroring twice without text must restore the whole state.
        const GameData mirrored = GameDataHelper::CopyWithSwappedPlayers(state);
        GameData mirroredRead(GameDataHelper::Serialize(mirrored), state.MatchUuid);
        if (!(GameDataHelper::CopyWithSwappedPlayers(mirroredRead).GoodGuy == state.GoodGuy) ||
            !(GameDataHelper::CopyWithSwappedPlayers(GameDataHelper::CopyWithSwappedPlayers(state)) == state))
            Faults.push_back(at + "the mirrored view does not come back");
    }

    void CheckScores(
        const std::string& at, NotificationType type, const GameData& before, const GameData& state)
    {
        const int goodGuyGain = state.GoodGuy.Score - before.GoodGuy.Score;
        const int badGuyGain = state.BadGuy.Score - before.BadGuy.Score;
        int expectedGood = 0;
        int expectedBad = 0;
        // The board count is worked out afresh on a copy, so the referee does not rely on a count
        // the engine left in the posted state.
        GameData counted = state;
        counted.CalculateAll();
        const int goodPips = state.GoodGuy.Bones.PipTotal();
        const int badPips = state.BadGuy.Bones.PipTotal();
        switch (type) {
        case NotificationType::GoodGuyScored:
            expectedGood = counted.Board.BoardCount;
            break;
        case NotificationType::BadGuyScored:
            expectedBad = counted.Board.BoardCount;
            break;
        case NotificationType::GoodGuyWonRound:
            // The hands are still in the state when the round is won, so the loser's pips can be
            // counted from it.
            expectedGood = RoundedInFives(badPips, _variant);
            break;
        case NotificationType::BadGuyWonRound:
            expectedBad = RoundedInFives(goodPips, _variant);
            break;
        case NotificationType::LockedAndGoodGuyScored:
            // A tie belongs to the good guy, with no points. That is why equal pips are accepted
            // here but are a fault in the bad guy's case below.
            if (goodPips > badPips)
                Faults.push_back(at + "the heavier hand scored the lock");
            expectedGood = RoundedInFives(badPips - goodPips, _variant);
            break;
        case NotificationType::LockedAndBadGuyScored:
            if (badPips >= goodPips)
                Faults.push_back(at + "the heavier hand scored the lock");
            expectedBad = RoundedInFives(goodPips - badPips, _variant);
            break;
        // For all other kinds the expected gain stays 0, so a score that changes at the wrong
        // event is caught as well.
        default:
            break;
        }
        if (goodGuyGain != expectedGood || badGuyGain != expectedBad)
            Faults.push_back(at +
                fmt::format("scores rose by {} and {}, the rules give {} and {}", goodGuyGain, badGuyGain,
                    expectedGood, expectedBad));
        if ((type == NotificationType::GoodGuyScored || type == NotificationType::BadGuyScored) &&
            (state.MostRecentScore % 5 != 0 || state.MostRecentScore <= 0))
            Faults.push_back(at + "a board score that is no multiple of five");
        // An event without points may keep the most recent score of an earlier one, so the two are
        // compared just when somebody gained.
        if (goodGuyGain + badGuyGain != 0 && state.MostRecentScore != goodGuyGain + badGuyGain)
            Faults.push_back(at + "the most recent score does not match the points");
    }

    void CheckMove(
        const std::string& at, NotificationType type, const GameData& before, const GameData& state)
    {
        // False stands for the bad guy here, but also for kinds that are no move at all. Those
        // leave the method before the value is used.
        const bool local = type == NotificationType::GoodGuyPlayedBone ||
            type == NotificationType::GoodGuyDrewFromBoneyard || type == NotificationType::GoodGuyPassed;
        const bool played =
            type == NotificationType::GoodGuyPlayedBone || type == NotificationType::BadGuyPlayedBone;
        const bool drew = type == NotificationType::GoodGuyDrewFromBoneyard ||
            type == NotificationType::BadGuyDrewFromBoneyard;
        const bool passed = type == NotificationType::GoodGuyPassed || type == NotificationType::BadGuyPassed;
        if (!played && !drew && !passed)
            return;

        // The move is judged by the position before it: a hand that has already drawn or laid a
        // bone cannot show whether the player was able to play. The recalculation brings the open
        // ends up to date on the copy.
        GameData position = before;
        position.CalculateAll();
        const GamePlayer& moverBefore = local ? position.GoodGuy : position.BadGuy;
        const bool couldPlay =
            position.Board.IsEmpty() || position.Board.MatchBonesToHeads(moverBefore.Bones);

        if (played) {
            if (before.IsGoodGuysTurn != local)
                Faults.push_back(at + "played out of turn");
            const BoneList& handAfter = local ? state.GoodGuy.Bones : state.BadGuy.Bones;
            // The event does not name the bone as such, so it is found as the one that was in the
            // hand before and is missing afterwards.
            std::optional<Bone> laid;
            for (const Bone bone : moverBefore.Bones)
                if (!handAfter.Contains(bone))
                    laid = bone;
            if (!laid) {
                Faults.push_back(at + "no bone left the hand");
            } else if (position.Board.IsEmpty()) {
                // On an empty board any bone may open, unless the opening is forced. Round and
                // lock are taken from the state before the play.
                if (IsLockedOrForcedOpening(position, _variant) &&
                    !(*laid == GameData::HighestBoneForPlayer(moverBefore)))
                    Faults.push_back(at + "the forced opening was not the highest bone: " + laid->Key());
            } else if (!FitsAllowedEnd(position.Board, *laid)) {
                Faults.push_back(at + "the bone fits no open end: " + laid->Key());
            }
        } else if (couldPlay) {
            Faults.push_back(at + (drew ? "drew" : "passed") + std::string(" while able to play"));
        } else if (passed && _variant != MatchVariant::Block && position.Boneyard.Count() > 0) {
            Faults.push_back(at + "passed with bones left to draw");
        }
    }

    static bool FitsAllowedEnd(const Board& board, Bone bone)
    {
        const bool eastWestPlayed = board.AreEastWestPlayed();
        for (const BranchSide side : BranchSidesInOrder) {
            // North and south open up only after both east and west have been played, so a match
            // with their heads does not count before that.
            if (!eastWestPlayed && (side == BranchSide::North || side == BranchSide::South))
                continue;
            if (bone.MatchesHead(board.HeadAtBranchSide(side)))
                return true;
        }
        return false;
    }

    MatchVariant _variant;
    // Empty until the first event, which is how OnEvent recognizes the start of a match.
    std::optional<GameData> _previous;
};

TEST(RulesWholeMatch, EveryVariantAndLevelPlaysToTheEndByTheRules)
{
    const MatchVariant variants[] = {MatchVariant::Fives, MatchVariant::Draw, MatchVariant::Block};
    const AIMatchDifficulty levels[] = {
        AIMatchDifficulty::One, AIMatchDifficulty::Two, AIMatchDifficulty::Three, AIMatchDifficulty::Four};
    const uint64_t seeds[] = {1, 7, 2024};

    // Three variants, four levels and three seeds make 36 matches. The name built for each one
    // tells which combination to replay after a failure.
    for (const MatchVariant variant : variants)
        for (const AIMatchDifficulty level : levels)
            for (const uint64_t seed : seeds) {
                const std::string name = fmt::format(
                    "{} at level {} with seed {}", EnumName(variant), static_cast<int>(level) + 1, seed);
                // The seed is reset before the game and the strategies exist, so that nothing they
                // draw depends on the match played before.
                SeedSource::Reset(seed);
                MemoryConsole console;
                RemoteCapture warnings;
                MatchReferee referee(variant);

                AIGame game(MakeAIMatch(variant, level));
                // The local player plays as level One would.
                AutoPlayer local(game, AIStrategyFactory::Create(game, variant, AIMatchDifficulty::One));
                game.NewGame();
                local.PlayToTheEnd();

                // The text after the check is evaluated only when it fails, so front() is never
                // called on an empty list. The same holds for the warnings below.
                EXPECT_TRUE(referee.Faults.empty())
                    << name << ": " << referee.Faults.size() << " faults, first " << referee.Faults.front();
                // This one must stop the test, because the next lines read the last element of the
                // lists.
                ASSERT_FALSE(referee.Types.empty()) << name;
                EXPECT_EQ(referee.Types.back(), NotificationType::GameOver) << name;
                const GameData& end = referee.States.back();
                EXPECT_TRUE(end.IsOver) << name;
                // Either side may have won, so it is enough that the higher score reached the
                // limit.
                EXPECT_GE(std::max(end.GoodGuy.Score, end.BadGuy.Score), game.WinScore()) << name;
                EXPECT_TRUE(warnings.Records.empty()) << name << ": " << warnings.Types().front();
                EXPECT_TRUE(console.Warnings.empty() && console.Errors.empty()) << name;
            }
}

TEST(RulesWholeMatch, ASeedRepeatsAMatch)
{
    std::vector<std::string> texts[2];
    for (std::vector<std::string>& text : texts) {
        // Both runs reset the same seed and build everything anew, so a difference can only come
        // from randomness outside the seed or from state shared between matches.
        SeedSource::Reset(11);
        RulesEventRecorder events;
        AIGame game(MakeAIMatch(MatchVariant::Draw, AIMatchDifficulty::Four));
        AutoPlayer local(game, AIStrategyFactory::Create(game, MatchVariant::Draw, AIMatchDifficulty::Two));
        game.NewGame();
        local.PlayToTheEnd();
        for (const GameData& state : events.States)
            text.push_back(GameDataHelper::Serialize(state));
    }
    // Two empty lists would be equal too, so the comparison needs proof that events were recorded.
    EXPECT_FALSE(texts[0].empty());
    EXPECT_EQ(texts[0], texts[1]);
}

} // namespace
} // namespace Kavelo::Testing
