#pragma once

#include "Game/AIStrategy/AIStrategy.h"
#include "Game/AIStrategy/GameSnapshot.h"
#include "Game/AIStrategy/SnapshotMove.h"
#include "Runtime/Random.h"
#include "Tools/Constants/GameConstants.h"

#include <array>
#include <cstdint>
#include <span>

namespace Kavelo {

/// The strongest computer opponent: a look-ahead of a fixed number of plies over the position as the
/// computer sees it. The opponent may hold any bone the computer cannot see; its replies after the
/// first are only sampled, so the search stays small enough to run within a turn. Positions are
/// valued from the computer's side: board scores in Fives, shed pips in Draw and Block, and estimates
/// for going out, drawing and locked rounds.
class MinimaxAIStrategy : public AIStrategy {
public:
    MinimaxAIStrategy(Game& game, int depth, bool useSampling, float sampleRate);

    std::string ToString() const override;
    std::optional<Play> BestPlay() override;
    std::optional<Play> BestFirstPlay() override;

    /// Positions valued since the strategy was made, for measuring the search.
    std::uint64_t PositionsSearched() const { return _positionsSearched; }

    /// Every bone that can be laid on an end fits each end it matches.
    static constexpr int MaxMoves = GameConstants::NumberBonesInSet * BoardSnapshot::MaxHeads;
    /// The moves of one position, held on the stack.
    class MoveList {
    public:
        void Add(const SnapshotMove& move) { _moves[_count++] = move; }
        int Count() const { return _count; }
        bool Empty() const { return _count == 0; }
        SnapshotMove& operator[](int index) { return _moves[static_cast<std::size_t>(index)]; }
        const SnapshotMove& operator[](int index) const { return _moves[static_cast<std::size_t>(index)]; }

    private:
        std::array<SnapshotMove, MaxMoves> _moves;
        int _count = 0;
    };

    /// The position of the player to move, seen from that player.
    GameSnapshot GetSnapshot() const;
    /// Each bone of the side to move on each distinct end it matches.
    static void GetMoves(const GameSnapshot& snapshot, MoveList& moves);
    /// The best of the moves at this ply, counted from 0 at the root.
    SnapshotMove CalculateValues(MoveList& moves, const GameSnapshot& snapshot, int depth);

private:
    int CalculateValue(GameSnapshot& snapshot, const SnapshotMove& move, int depth);
    int GetNextMoveBestValue(GameSnapshot& snapshot, int depth);
    std::optional<Play> GetBestPlay(const GameSnapshot& snapshot, MoveList& moves);
    bool IsFives() const;

    int _depth;
    bool _sample;
    float _opponentSampleRate;
    RandomGenerator _random;
    std::uint64_t _positionsSearched = 0;
};

} // namespace Kavelo
