#pragma once

#include "Match/Blocs/MatchBloc.h"
#include "Match/Chat/ChatRepository.h"
#include "Messaging/Lifecycle/GameFocusListener.h"
#include "Runtime/Subscription.h"
#include "Tools/Bloc/Bloc.h"

#include <string>
#include <vector>

namespace Kavelo {

struct ChatBlocState : BlocObject { };
struct ChatBlocEvent : BlocObject { };

/// The unread count of the current multiplayer match's chat, for the chat button. It starts from the
/// match record and follows the counts that the host pushes while the game has focus; opening the chat
/// clears it.
class ChatBloc final : public Bloc<ChatBlocState, ChatBlocEvent> {
public:
    // ---- States ----
    struct NoMatch final : State { };
    struct ChatCountState final : State {
        ChatCountState(
            std::string matchUuid, std::string relatedChatUuid, int unreadCount, bool isGameFocused)
            : MatchUuid(std::move(matchUuid)), RelatedChatUuid(std::move(relatedChatUuid)),
              UnreadCount(unreadCount), IsGameFocused(isGameFocused)
        {
        }
        std::shared_ptr<const ChatCountState> CopyWithUnreadCount(int unreadCount) const
        {
            return std::make_shared<ChatCountState>(MatchUuid, RelatedChatUuid, unreadCount, IsGameFocused);
        }
        std::shared_ptr<const ChatCountState> CopyWithIsGameFocused(bool isGameFocused) const
        {
            return std::make_shared<ChatCountState>(MatchUuid, RelatedChatUuid, UnreadCount, isGameFocused);
        }
        std::string ToString() const override;

        std::string MatchUuid;
        std::string RelatedChatUuid;
        int UnreadCount;
        bool IsGameFocused;
    };

    // ---- Events ----
    struct MatchLoaded final : Event {
        MatchLoaded(std::string matchUuid, std::string relatedChatUuid, int unreadCount)
            : MatchUuid(std::move(matchUuid)), RelatedChatUuid(std::move(relatedChatUuid)),
              UnreadCount(unreadCount)
        {
        }
        std::string MatchUuid;
        std::string RelatedChatUuid;
        int UnreadCount;
    };
    struct MatchCleared final : Event { };
    struct UnreadCountsReceived final : Event {
        explicit UnreadCountsReceived(std::vector<ChatUnreadCount> unreadCounts)
            : UnreadCounts(std::move(unreadCounts))
        {
        }
        std::vector<ChatUnreadCount> UnreadCounts;
    };
    struct GameFocused final : Event { };
    struct GameUnfocused final : Event { };
    /// The player opened the chat.
    struct ChatOpened final : Event { };

    ChatBloc(ChatRepository& repo, GameFocusListener& gameFocusListener, MatchBloc& matchBloc);
    ~ChatBloc() override;

    /// 0 while no multiplayer match is current.
    int UnreadCount() const;
    /// The count of every published state, the current one first.
    Observable<int> OnUnreadCountChanged() const;

    /// Opening the chat also clears the count in the current match's record.
    void PushEvent(EventPtr event) override;

    void Dispose() override;

private:
    StatePtr MapEventToState(const EventPtr& event) override;
    std::string NullEventText() const override;
    void OnMatchChanged(const MatchOption& match);
    void ZeroMatchUnreadCount();

    static int CountOf(const StatePtr& state);

    MatchBloc& _matchBloc;
    ChatRepository& _repo;
    GameFocusListener& _gameFocusListener;
    bool _disposed = false;
    Disposables _disposables;
};

} // namespace Kavelo
