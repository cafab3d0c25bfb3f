#pragma once

#include "Game/Board.h"
#include "Game/Bone.h"
#include "Game/BoneList.h"
#include "Game/Boneyard.h"
#include "Game/GamePlayer.h"
#include "Game/InlineText.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kavelo {

/// The complete state of one game of a match, always seen from the local player (GoodGuy) against the
/// opponent (BadGuy). It is a value: every bone is held inline, so a copy for a notification or for the
/// computer's search never touches the heap.
class GameData {
public:
    /// Room for a match uuid of 36 characters and for any other id a server may send.
    using MatchUuidText = InlineText<64>;

    /// Empty hands, board and boneyard; flags false, numbers 0, no texts.
    GameData() = default;
    /// Reads the compact text form. The text does not carry the match, so it comes separately. A
    /// number that is not a 32-bit decimal integer, a list longer than any hand or arm can be, and a
    /// boneyard of more than 14 slots are FormatExceptions; unknown keys and bones are dropped.
    GameData(std::string_view serializedString, std::string_view matchUuid);
    /// Every field; the board keeps the heads and count it carries.
    GameData(bool isGoodGuysTurn, bool didGoodGuyStartThisRound, int round, int mostRecentScore, int step,
        bool isOver, bool isGameLocked, std::optional<Bone> lastBoneDrawn, GamePlayer goodGuy,
        GamePlayer badGuy, bool isAutoPlaying, std::string_view matchUuid, Kavelo::Board board,
        Kavelo::Boneyard boneyard);

    GamePlayer GoodGuy;
    GamePlayer BadGuy;
    bool DidGoodGuyStartThisRound = false;
    bool IsGoodGuysTurn = false;
    bool IsOver = false;
    Kavelo::Board Board;
    Kavelo::Boneyard Boneyard;
    int Round = 0;
    /// Points of the last scoring event; 0 after a play that scored nothing.
    int MostRecentScore = 0;
    /// Raised once for every rule event; orders the turn record.
    int Step = 0;
    /// Set while the engine plays the opponent's forced opening itself.
    bool IsAutoPlaying = false;
    /// The last round ended with nobody able to play.
    bool GameLocked = false;
    /// The last bone drawn from the boneyard; nothing until a draw.
    std::optional<Bone> LastBoneDrawn;
    /// The match this state belongs to.
    MatchUuidText MatchUuid;

    GamePlayer& CurrentPlayer() { return IsGoodGuysTurn ? GoodGuy : BadGuy; }
    const GamePlayer& CurrentPlayer() const { return IsGoodGuysTurn ? GoodGuy : BadGuy; }
    GamePlayer& WaitingPlayer() { return IsGoodGuysTurn ? BadGuy : GoodGuy; }
    const GamePlayer& WaitingPlayer() const { return IsGoodGuysTurn ? BadGuy : GoodGuy; }

    /// The key of the last drawn bone, or "" before any draw.
    std::string LastBoneDrawnKey() const { return LastBoneDrawn ? LastBoneDrawn->Key() : std::string(); }

    /// Count 0, both scores 0, step 0, round 1, not over.
    void NewGame();
    /// Board, boneyard and both hands emptied.
    void ResetGame();
    /// Heads, then the count. Every holder of a copy calls this before reading either.
    void CalculateAll();

    /// Gives the first turn to the holder of the highest bone; an equal pip total goes to the opponent.
    void DetermineFirstPlayerByHighestBone();
    /// The highest double in the hand, else the non-double with the largest pip total (the first in
    /// hand order on equal totals). For an empty hand the empty centre, which is no bone of the set.
    static Bone HighestBoneForPlayer(const GamePlayer& player);

    /// Takes over another state's turn, round, scores, step, flags, hands, boneyard and layout; not
    /// its heads, count, last drawn bone, auto-play flag or match. Call CalculateAll afterwards.
    void FormatWithGameData(const GameData& other);

    /// The bones of the set, in set order, that are nowhere in this state: in Block the set-aside ones.
    BoneList GetUnusedBones() const;

    void SetMostRecentScore(int score) { MostRecentScore = score; }
    void IncrementStep() { ++Step; }

    /// A multi-line dump for diagnostics.
    std::string ToString() const;

    /// Every field the same, heads and count included.
    bool operator==(const GameData& other) const = default;
};

} // namespace Kavelo

// The computer's search copies thousands of positions a move: a copy is a copy of bytes.
static_assert(std::is_trivially_copyable_v<Kavelo::GameData>);
