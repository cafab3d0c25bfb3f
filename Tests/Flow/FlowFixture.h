/*
 * Sets up one match with working state holders and a rules engine, with recorders at the edges
 * that keep what reached them. A test pushes events into the holders or plays on the engine, the
 * manual loop moves time on, and the test then reads states, trail lines and notifications back.
 * The holders refer to one another, so the fixture's declaration order decides what exists when
 * each is built. Notifications pass through one shared centre rather than the fixture, which is
 * why a spy has to take its listeners off again.
 */
#pragma once

#include "Flow/Controller/IGameReloader.h"
#include "Game/GameData.h"
#include "Game/Rules/Game.h"
#include "Game/Rules/GameFactory.h"
#include "Match/BlocFixtures.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Messaging/LocalUser.h"
#include "Services/Analytics/InterstitialTracker.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/SoloGameSettings.h"
#include "Support/Fakes.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Kavelo::Testing {

/// Keeps the trail's lines.
class RecordingTrail final : public IAppStateLogger {
public:
    void Log(std::string_view line) override { Lines.emplace_back(line); }
    bool Contains(std::string_view line) const
    {
        // Matches a whole line, not a part of one: "GC: NewGame" is not found in a trail that
        // holds "GC: NewGame, Dealing".
        return std::find(Lines.begin(), Lines.end(), line) != Lines.end();
    }
    std::vector<std::string> Lines;
};

// Counts the prompts and shows nothing. The confirm signal is inherited from the interface, so a
// test can raise it itself in place of a player's answer.
class RecordingReloader final : public IGameReloader {
public:
    void PromptReloadMatch() override { ++Prompts; }
    int Prompts = 0;
};

/// Listens to every rule and display notification, as the animation triggers do, and keeps them.
class NotificationSpy {
public:
    NotificationSpy()
    {
        // Runs from 1 up to, but not including, TotalNotifications, so the value 0 gets no
        // listener.
        for (int type = 1; type < int(NotificationType::TotalNotifications); ++type)
            NotificationCenter::Instance().AddListener(Listener(), NotificationType(type));
    }
    ~NotificationSpy()
    {
        // Must cover the same range as the constructor: a listener left behind would still point
        // at this spy after it is gone.
        for (int type = 1; type < int(NotificationType::TotalNotifications); ++type)
            NotificationCenter::Instance().RemoveListener(Listener(), NotificationType(type));
    }
    // The listeners are bound to this object's address, so a copy would not be registered and
    // would hear nothing.
    NotificationSpy(const NotificationSpy&) = delete;
    NotificationSpy& operator=(const NotificationSpy&) = delete;

    struct Post {
        NotificationType Type;
        // Empty when the notification carried no GameData, so a test may read it only for kinds
        // that are posted with data.
        std::optional<GameData> Data;
    };
    std::vector<NotificationType> Types() const
    {
        std::vector<NotificationType> types;
        for (const auto& post : Posts)
            types.push_back(post.Type);
        return types;
    }
    /// The kinds posted, leaving out the boneyard's show and hide that any re-applied state may cause.
    std::vector<NotificationType> TypesBesideBoneyard() const
    {
        std::vector<NotificationType> types;
        for (auto type : Types())
            if (type != NotificationType::BoneyardShouldHide && type != NotificationType::BoneyardShouldShow)
                types.push_back(type);
        return types;
    }
    int Count(NotificationType type) const
    {
        return int(
            std::count_if(Posts.begin(), Posts.end(), [type](const Post& p) { return p.Type == type; }));
    }
    std::vector<Post> Posts;

private:
    Delegate<void(const Notification&)> Listener()
    {
        return Delegate<void(const Notification&)>::Of<&NotificationSpy::On>(this);
    }
    void On(const Notification& note)
    {
        const auto* data = note.UserInfoAs<GameData>();
        // Keeps a copy of the data, so that a later change to the game does not alter what an
        // earlier post shows.
        Posts.push_back({note.Type, data ? std::optional<GameData>(*data) : std::nullopt});
    }
};

/// The real state holders of one match and its rules engine, on the manual clock.
struct FlowFixture {
    explicit FlowFixture(MatchRef match, uint64_t seed = 1) : Loop(seed), Match(std::move(match))
    {
        MatchBloc.PushEvent(std::make_shared<Kavelo::MatchBloc::LoadNewMatch>(Match));
        // Uses the member, because the parameter was moved from in the initialiser list.
        Game = GameFactory::Create(*Match);
        Game->GameData.MatchUuid = Match->Uuid();
    }

    // Without an argument the match starts with no turn record, which leaves the bloc in EmptyTurn
    // until something is recorded.
    void LoadTurn(Option<GameTurnRef> turn = Nothing {})
    {
        GameTurnBloc.PushEvent(std::make_shared<GameTurnBloc::LoadTurnForNewMatch>(Match->Uuid(), turn));
    }
    template <typename T>
    std::shared_ptr<const T> TurnStateAs() const
    {
        // Null when the current state is of another kind, so tests use it both to check the state
        // and to read it.
        return std::dynamic_pointer_cast<const T>(GameTurnBloc.CurrentState());
    }
    std::vector<std::string> RecordedKeys() const
    {
        std::vector<std::string> keys;
        // With no current turn the callback does not run and the list stays empty.
        GameTurnBloc.CurrentGameTurn().ForEach([&](const GameTurnRef& turn) {
            for (const auto& gameEvent : turn->GameEvents())
                keys.push_back(gameEvent.EventKey());
        });
        return keys;
    }

    // Members are built from here down, and several take references to earlier ones; moving one
    // above what it refers to would hand it an object that is not built yet.
    TestLoop Loop;
    RemoteCapture Remote;
    MemoryPreferences Preferences;
    RecordingTrail Trail;
    RecordingReloader Reloader;
    Kavelo::LocalUser LocalUser {PlayerCalled("me")->UserRef()};
    Kavelo::MatchBloc MatchBloc;
    Kavelo::CurrentMatch CurrentMatch {LocalUser, MatchBloc};
    Kavelo::GameTurnBloc GameTurnBloc;
    Kavelo::PublishStatusBloc PublishStatusBloc {MatchBloc, Trail};
    SoloGameSettings SoloSettings {Preferences};
    GameSettings Settings {SoloSettings};
    InterstitialTracker Interstitials {CurrentMatch, Settings, Preferences};
    MatchRef Match;
    std::unique_ptr<Kavelo::Game> Game;
};

} // namespace Kavelo::Testing
