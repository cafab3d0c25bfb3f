/*
 * Records the rule events posted through the shared NotificationCenter, so that tests can compare
 * their order and the state at each one. A recorder listens from construction to destruction, so
 * it has to exist before the call under test. Each note goes into two parallel lists and is then
 * handed to OnEvent for subclasses. The helpers at the end build matches with fixed filler values
 * for the engines.
 */
#pragma once

#include "Game/GameData.h"
#include "Models/AIMatch.h"
#include "Models/CasualMatch.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <memory>
#include <vector>

namespace Kavelo::Testing {

/// Listens to every rule event of the engine while it lives, keeping the kinds and the posted states.
class RulesEventRecorder {
public:
    RulesEventRecorder()
    {
        // Numbers outside First to Last are not listened to, so a kind added beyond GameOver would
        // be missing from the lists.
        for (int type = First; type <= Last; ++type)
            NotificationCenter::Instance().AddListener(Listener(), NotificationType(type));
    }
    virtual ~RulesEventRecorder()
    {
        // The delegates hold a pointer to this object, so leaving them registered would make later
        // notes reach a destroyed recorder.
        for (int type = First; type <= Last; ++type)
            NotificationCenter::Instance().RemoveListener(Listener(), NotificationType(type));
    }
    // The registration is tied to this address: a copy would hear nothing itself.
    RulesEventRecorder(const RulesEventRecorder&) = delete;
    RulesEventRecorder& operator=(const RulesEventRecorder&) = delete;

    /// The kinds as numbers, so that a failed comparison prints them readably.
    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        for (const NotificationType type : Types)
            numbers.push_back(static_cast<int>(type));
        return numbers;
    }
    void Clear()
    {
        Types.clear();
        States.clear();
    }

    std::vector<NotificationType> Types;
    std::vector<GameData> States;

protected:
    virtual void OnEvent(NotificationType, const GameData&) { }

private:
    static constexpr int First = static_cast<int>(NotificationType::GoodGuyScored);
    static constexpr int Last = static_cast<int>(NotificationType::GameOver);

    OnNotificationDelegate Listener()
    {
        return OnNotificationDelegate::Of<&RulesEventRecorder::OnNote>(this);
    }
    void OnNote(const Notification& note)
    {
        const GameData* state = note.UserInfoAs<GameData>();
        Types.push_back(note.Type);
        // The state is stored by value, so later moves do not change it. A note without a state
        // stores a default one, which keeps both lists aligned by index.
        States.push_back(state ? *state : GameData());
        OnEvent(note.Type, States.back());
    }
};

inline AIMatch MakeAIMatch(
    MatchVariant variant, AIMatchDifficulty difficulty, MatchWinScoreLevel level = MatchWinScoreLevel::Low)
{
    return AIMatch(variant, level, difficulty, UtcTime {});
}

inline CasualMatch MakeCasualMatch(MatchVariant variant, MatchWinScoreLevel level = MatchWinScoreLevel::Low)
{
    return CasualMatch("casual-match", {}, {}, 0, variant, level, OpponentType::Challenge,
        MultiplayerMatchStatus::Open, false, 0, "", {}, std::make_shared<const Player>(),
        Option<PlayerRef>(std::make_shared<const Player>()), MultiplayerMatch::WhoseTurn::LocalPlayer);
}

} // namespace Kavelo::Testing
