#pragma once

#include "Developer/Services/ProxyPlayerMatches.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Task.h"
#include "Tools/Functional/Option.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class LocalUser;
class MatchList;
class ProxyMatchRepository;

/// The signed-in player's matches in three lists: the player's turn, the opponent's turn, and past
/// matches. The lists are fetched each time the page opens.
class MatchesView final : public DIComponent {
public:
    struct Parts {
        MatchList& YourTurnMatches;
        MatchList& TheirTurnMatches;
        MatchList& PastMatches;
    };

    explicit MatchesView(const Parts& parts);

    void SetDependencies(ProxyMatchRepository& matchRepository, LocalUser& localUser);

    /// Asks the host to hide every past match of the last list, then shows the list again, as the
    /// host now has it.
    void HideCompletedMatches();

    const Option<ProxyPlayerMatches>& Matches() const { return _matchesOpt; }

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void Layout();
    static Task<> FetchMatches(MatchesView* view);
    static Task<> HideThenRefresh(MatchesView* view, std::vector<MultiplayerMatchRef> pastMatches);

    WeakRef<MatchList> _yourTurnMatches;
    WeakRef<MatchList> _theirTurnMatches;
    WeakRef<MatchList> _pastMatches;
    ProxyMatchRepository* _matchRepository = nullptr;
    LocalUser* _localUser = nullptr;
    Option<ProxyPlayerMatches> _matchesOpt;
    TaskScope _requests;
    TaskScope _fetches;
};

} // namespace Kavelo
