/*
 * Picks a move by searching ahead over copies of the position. GetSnapshot turns the live game
 * into what the side to move can see, and GetMoves lists its fitting plays. CalculateValues tries
 * them on clones, CalculateValue scores the result, and GetNextMoveBestValue hands the turn over
 * and calls CalculateValues one ply deeper. Values are signed from the searching player's side
 * throughout, so its plies take the maximum and the opponent's the minimum. GetBestPlay finally
 * maps the chosen end back to a side of the live board.
 */
#include "Game/AIStrategy/MinimaxAIStrategy.h"

#include "Game/Board.h"
#include "Game/Rules/Game.h"
#include "Tools/Diagnostics/Remote.h"

#include <cmath>
#include <fmt/format.h>

namespace Kavelo {

namespace {

/// Single precision rounded half to even, as the estimates are made.
int RoundHalfToEven(float value)
{
    // Nearbyint follows the current rounding mode, which by default takes ties to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

int PipTotal(const BoneList& bones)
{
    return bones.PipTotal();
}

/// How many pips the opponent is expected to hold: its share of the bones the computer cannot see.
int ExpectedOpponentPips(const GameSnapshot& snapshot)
{
    const int hidden = snapshot.HiddenBones().Count();
    if (hidden == 0)
        return 0;
    // With 10 hidden bones of 60 pips in total and 4 of them the opponent's, this is 60 * 4 / 10 =
    // 24 before the final rounding.
    const float expected = static_cast<float>(PipTotal(snapshot.HiddenBones())) *
        static_cast<float>(snapshot.NumberOpponentBones()) / static_cast<float>(hidden);
    return Game::RoundToNearestFive(RoundHalfToEven(expected));
}

/// What drawing costs the side that must draw: the pips it is likely to pick up, less the more bones
/// there are that would let it play.
int BoneyardPenalty(const GameSnapshot& snapshot)
{
    // This must not be zero, as it divides below. The caller gets here while the opponent still
    // holds bones, and those are among the hidden ones.
    const int hidden = snapshot.HiddenBones().Count();
    const int opponentBones = snapshot.NumberOpponentBones();
    const std::span<const SnapshotHead> heads = snapshot.Board().AllHeads();
    int fitting = 0;
    for (const Bone bone : snapshot.HiddenBones())
        for (const SnapshotHead& head : heads)
            if (bone.MatchesHead(head.Head)) {
                ++fitting;
                // A bone counts once, however many ends it fits.
                break;
            }
    // The added one keeps the divisor above zero when no hidden bone fits. With 10 hidden bones, 4
    // of them the opponent's, and 60 pips, 2 fitting bones give 0.6 * 60 / 3 = 12, and 5 give 6.
    const float penalty = static_cast<float>(hidden - opponentBones) / static_cast<float>(hidden) *
        static_cast<float>(PipTotal(snapshot.HiddenBones())) / static_cast<float>(fitting + 1);
    return RoundHalfToEven(penalty);
}

/// A locked round goes to the lighter hand, so a positive value favours the computer.
int LockedValue(const GameSnapshot& snapshot)
{
    const int hidden = snapshot.HiddenBones().Count();
    const int expected =
        hidden == 0 ? 0 : PipTotal(snapshot.HiddenBones()) / hidden * snapshot.NumberOpponentBones();
    return expected - PipTotal(snapshot.PlayerBones());
}

int CountMoves(const GameSnapshot& snapshot)
{
    BoardSnapshot::Heads distinct;
    const int heads = snapshot.Board().DistinctHeads(distinct);
    int count = 0;
    for (const Bone bone : snapshot.BonesToMove())
        for (int i = 0; i < heads; ++i)
            count += bone.MatchesHead(distinct[static_cast<std::size_t>(i)].Head);
    return count;
}

} // namespace

MinimaxAIStrategy::MinimaxAIStrategy(Game& game, int depth, bool useSampling, float sampleRate)
    : AIStrategy(game), _depth(depth), _sample(useSampling), _opponentSampleRate(sampleRate)
{
}

std::string MinimaxAIStrategy::ToString() const
{
    return fmt::format("<MinimaxAIStrategy> Depth: {} Sample? {} SampleRate: {}", _depth,
        _sample ? "True" : "False", _opponentSampleRate);
}

bool MinimaxAIStrategy::IsFives() const
{
    return _game.Variant == MatchVariant::Fives;
}

GameSnapshot MinimaxAIStrategy::GetSnapshot() const
{
    const Kavelo::GameData& gameData = _game.GameData;
    // The current player is the searching side here whoever that is, so the strategy can also play
    // for the local player.
    const BoneList& opponentHand = gameData.WaitingPlayer().Bones;

    // Starts as a copy of the opponent's hand; the bones out of play join it, so the search cannot
    // tell which of them the opponent really holds.
    BoneList hidden = opponentHand;
    if (_game.Variant == MatchVariant::Block) {
        for (const Bone bone : gameData.GetUnusedBones())
            hidden.Add(bone);
    } else {
        for (const Bone bone : gameData.Boneyard)
            if (!bone.IsSpecial())
                hidden.Add(bone);
    }

    // Empty sides are skipped, so an end's position in this array says nothing about its side;
    // GetBestPlay finds the side again by comparing heads.
    std::array<Head, BoardSnapshot::MaxHeads> heads;
    std::size_t headCount = 0;
    for (const BranchSide side : Board::GetBranchSides())
        if (const std::optional<Head> head = gameData.Board.HeadAtBranchSide(side))
            heads[headCount++] = *head;

    return GameSnapshot(gameData.CurrentPlayer().Bones, hidden, opponentHand.Count(), true,
        BoardSnapshot(gameData.Board.Spinner, std::span<const Head>(heads.data(), headCount)));
}

void MinimaxAIStrategy::GetMoves(const GameSnapshot& snapshot, MoveList& moves)
{
    // Going by distinct ends lists a bone once against a double that is open several ways, instead
    // of once per copy.
    BoardSnapshot::Heads distinct;
    const int heads = snapshot.Board().DistinctHeads(distinct);
    for (const Bone bone : snapshot.BonesToMove())
        for (int i = 0; i < heads; ++i) {
            const SnapshotHead& head = distinct[static_cast<std::size_t>(i)];
            if (bone.MatchesHead(head.Head))
                moves.Add({bone, head, 0});
        }
}

std::optional<Play> MinimaxAIStrategy::BestPlay()
{
    const GameSnapshot snapshot = GetSnapshot();
    MoveList moves;
    GetMoves(snapshot, moves);
    if (moves.Empty())
        return std::nullopt;
    return GetBestPlay(snapshot, moves);
}

std::optional<Play> MinimaxAIStrategy::BestFirstPlay()
{
    const GameSnapshot snapshot = GetSnapshot();
    MoveList moves;
    // An opening has no end to fit, so every bone in the hand is a candidate, and the missing head
    // makes ApplyMove open the board.
    for (const Bone bone : snapshot.PlayerBones())
        moves.Add({bone, std::nullopt, 0});
    if (moves.Empty())
        return std::nullopt;
    return Play(CalculateValues(moves, snapshot, 0).Bone, BranchSide::Spinner);
}

// The list must not be empty: move 0 is never skipped, which is what guarantees a valid best index
// at the end. The callers check this first.
SnapshotMove MinimaxAIStrategy::CalculateValues(MoveList& moves, const GameSnapshot& snapshot, int depth)
{
    // A lone move at the root needs no search, and its Value stays 0. Deeper down the value itself
    // is wanted, so a lone reply is still searched.
    if (moves.Count() == 1 && depth == 0)
        return moves[0];

    const int hidden = snapshot.HiddenBones().Count();
    const float share =
        hidden == 0 ? 1.0f : static_cast<float>(snapshot.NumberOpponentBones()) / static_cast<float>(hidden);
    // If the opponent holds 4 of 10 hidden bones and the rate is 0.5, the threshold is 0.4 * 0.5 =
    // 0.2, and a later reply is skipped when its draw exceeds that.
    const float sampleThreshold = share * _opponentSampleRate;
    const bool playersTurn = snapshot.IsPlayersTurn();
    const bool sampling = _sample && !playersTurn;

    int best = -1;
    for (int i = 0; i < moves.Count(); ++i) {
        // The opponent's first reply is always weighed; the others only now and then.
        if (sampling && i > 0 && _random.Unit() > sampleThreshold)
            continue;
        // Each move is applied to its own clone, so its siblings start from the same position.
        GameSnapshot next = snapshot.Clone();
        next.ApplyMove(moves[i], IsFives());
        ++_positionsSearched;
        moves[i].Value = CalculateValue(next, moves[i], depth);
        // The comparisons are strict, so the earliest of equal moves is kept.
        if (best < 0 ||
            (playersTurn ? moves[i].Value > moves[best].Value : moves[i].Value < moves[best].Value))
            best = i;
    }
    return moves[best];
}

int MinimaxAIStrategy::CalculateValue(GameSnapshot& snapshot, const SnapshotMove& move, int depth)
{
    // ApplyMove leaves the turn alone, so this still names the side that has just moved.
    const bool playerMoved = snapshot.IsPlayersTurn();
    int score = IsFives() ? snapshot.Board().GetScore() : move.Bone.ValueTotal();
    if (!playerMoved)
        score = -score;

    if (snapshot.PlayerBones().Any() && snapshot.NumberOpponentBones() > 0) {
        // Plies count from 0, so a _depth of 3 values moves at depths 0, 1 and 2 and looks no
        // further.
        if (depth + 1 == _depth)
            return score;
        return score + GetNextMoveBestValue(snapshot, depth + 1);
    }
    // The mover went out and takes the other side's pips.
    if (playerMoved)
        return score + ExpectedOpponentPips(snapshot);
    // The searching player's own hand is known, so its pips are totalled exactly, whereas the
    // opponent's above are an estimate.
    return score - Game::RoundToNearestFive(PipTotal(snapshot.PlayerBones()));
}

int MinimaxAIStrategy::GetNextMoveBestValue(GameSnapshot& snapshot, int depth)
{
    // Must be counted before ChangeTurn, because CountMoves looks at the bones of the side to
    // move. It later tells a mere pass from a locked round.
    const int movesLeftToMover = CountMoves(snapshot);
    snapshot.ChangeTurn();
    MoveList moves;
    GetMoves(snapshot, moves);
    if (!moves.Empty())
        return CalculateValues(moves, snapshot, depth).Value;

    // There is no drawing in Block: the stuck side passes, which is worth 0 while the mover can go
    // on; if neither can, the round is locked.
    if (_game.Variant == MatchVariant::Block)
        return movesLeftToMover > 0 ? 0 : LockedValue(snapshot);

    // Hidden bones are the opponent's hand plus the boneyard, so equal counts mean that nothing is
    // left to draw.
    const bool boneyardEmpty = snapshot.HiddenBones().Count() == snapshot.NumberOpponentBones();
    if (!boneyardEmpty) {
        // The side to move must draw.
        const int penalty = BoneyardPenalty(snapshot);
        // The turn has already changed, so this is the side that must draw: a cost to the
        // searching player, a gain when it falls on the opponent.
        return snapshot.IsPlayersTurn() ? -penalty : penalty;
    }
    return movesLeftToMover > 0 ? 0 : LockedValue(snapshot);
}

std::optional<Play> MinimaxAIStrategy::GetBestPlay(const GameSnapshot& snapshot, MoveList& moves)
{
    const SnapshotMove best = CalculateValues(moves, snapshot, 0);
    if (!best.Head)
        return Play(best.Bone, BranchSide::Spinner);

    const Board& board = _game.GameData.Board;
    const bool eastWestPlayed = board.AreEastWestPlayed();
    BranchSide side = BranchSide::Spinner;
    for (const BranchSide candidate : Board::GetBranchSides()) {
        // North and South do not open until both East and West hold a bone.
        if (!eastWestPlayed && (candidate == BranchSide::North || candidate == BranchSide::South))
            continue;
        if (board.HeadAtBranchSide(candidate) == best.Head->Head) {
            side = candidate;
            break;
        }
    }
    // Spinner doubles as the mark that no side carries the chosen head.
    if (side == BranchSide::Spinner) {
        Remote::Log(*this, "Bad Spinner Play",
            fmt::format("EWPlayed:{} Heads:{} Branch:{} Move:{}", eastWestPlayed ? "True" : "False",
                board.HeadsDescription(), BranchSideName(side), best.ToString()));
        // Laid on the centre the bone would open a new round on a full board; lay it on the first
        // end it fits instead, or draw when there is none.
        for (const BranchSide candidate : Board::GetBranchSides()) {
            if (!eastWestPlayed && (candidate == BranchSide::North || candidate == BranchSide::South))
                continue;
            if (best.Bone.MatchesHead(board.HeadAtBranchSide(candidate)))
                return Play(best.Bone, candidate);
        }
        return std::nullopt;
    }
    if (!best.Bone.MatchesHead(board.HeadAtBranchSide(side)))
        Remote::Log(*this, "Bad Play",
            fmt::format("EWPlayed:{} Heads:{} Branch:{} Move:{} Game:{}", eastWestPlayed ? "True" : "False",
                board.HeadsDescription(), BranchSideName(side), best.ToString(), TypeNameOfObject(_game)));
    return Play(best.Bone, side);
}

} // namespace Kavelo
