#pragma once

#include "Match/Actions/IMatchActions.h"
#include "Match/BlocFixtures.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Models/CasualMatch.h"
#include "Services/Avatars/IAvatarService.h"
#include "Tools/Bloc/Cubit.h"

#include <memory>
#include <string>
#include <vector>

namespace Kavelo::Testing {

/// Keeps every action that the views ask for, and where the share button was.
class RecordingMatchActions final : public IMatchActions {
public:
    void Dispose() override { }
    void SetShareButtonRect(PlatformClientRect rect) override { ShareRects.push_back(rect); }
    void DoAction(MatchAction action) override { Actions.push_back(action); }
    int Count(MatchAction action) const
    {
        int count = 0;
        for (auto done : Actions)
            count += done == action;
        return count;
    }

    std::vector<MatchAction> Actions;
    std::vector<PlatformClientRect> ShareRects;
};

/// Pictures that arrive at once, drawn with the game's own art, so that screens that show them can be
/// looked at: the player's, the opponent's, and the placeholder.
class InstantAvatars final : public IAvatarService {
public:
    SpriteRef PlaceholderSprite() const override { return Sprite("AvatarPlaceholder"); }
    Task<> CachePlayerSprite() override { co_return; }
    Task<SpriteRef> FetchPlayerSprite() override { co_return Sprite("AvatarLevelOne"); }
    Task<> CacheOpponentSprite(MatchOption) override { co_return; }
    Task<SpriteRef> FetchOpponentSprite(MatchOption) override { co_return Sprite("AvatarLevelThree"); }

private:
    static SpriteRef Sprite(std::string asset)
    {
        return std::make_shared<const Kavelo::Sprite>(Kavelo::Sprite {std::move(asset), 256, 256});
    }
};

/// The match loader's states, set by hand.
class LoaderStates final : public Cubit<MatchLoaderBlocState> {
public:
    LoaderStates() : Cubit(std::make_shared<MatchLoaderBloc::NotLoaded>()) { }
    void Set(StatePtr state) { Emit(std::move(state)); }
    void Loaded() { Set(std::make_shared<MatchLoaderBloc::Loaded>()); }
    void Loading() { Set(std::make_shared<MatchLoaderBloc::Loading>("m-1")); }
    void Failed() { Set(std::make_shared<MatchLoaderBloc::Error>("m-1", nullptr)); }
};

/// A casual or blitz match as it stands at its end: the match status and each player's status and score.
struct EndShape {
    MultiplayerMatchStatus Status = MultiplayerMatchStatus::Ended;
    PlayerInMatchStatus Local = PlayerInMatchStatus::Won;
    PlayerInMatchStatus Opponent = PlayerInMatchStatus::Lost;
    int LocalScore = 150;
    int OpponentScore = 115;
    bool Blitz = false;
    bool Muted = false;
    bool HasOpponent = true;
};

// GCC 12 takes the empty opponent for an uninitialised one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
inline MatchRef Ended(const EndShape& shape)
{
    auto local = PlayerCalled("me", shape.LocalScore, shape.Local);
    const Option<PlayerRef> opponent = shape.HasOpponent
        ? Option<PlayerRef>(PlayerCalled("ada", shape.OpponentScore, shape.Opponent))
        : Option<PlayerRef>(Nothing {});
    if (shape.Blitz)
        return std::make_shared<const BlitzMatch>("b-1", Option<UtcTime>(At(1)), Option<UtcTime>(At(0)), 9,
            MatchVariant::Draw, MatchWinScoreLevel::Blitz, OpponentType::Challenge, shape.Status, shape.Muted,
            0, "c2", Nothing {}, local, opponent, MultiplayerMatch::WhoseTurn::LocalPlayer, At(60),
            Seconds(30));
    return std::make_shared<const CasualMatch>("m-1", Option<UtcTime>(At(1)), Option<UtcTime>(At(0)), 9,
        MatchVariant::Fives, MatchWinScoreLevel::Low, OpponentType::Random, shape.Status, shape.Muted, 0,
        "c1", Nothing {}, local, opponent, MultiplayerMatch::WhoseTurn::LocalPlayer);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

} // namespace Kavelo::Testing
