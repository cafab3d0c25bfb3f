#include "Developer/UI/MatchesView.h"

#include "Developer/Services/ProxyMatchRepository.h"
#include "Developer/UI/MatchList.h"
#include "Messaging/LocalUser.h"
#include "Runtime/Console.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"

namespace Kavelo {

namespace {

void Show(const WeakRef<MatchList>& list, const std::vector<MatchRef>& matches)
{
    if (auto live = list.Get())
        live->SetMatchList(matches);
}

void Clear(const WeakRef<MatchList>& list)
{
    if (auto live = list.Get())
        live->ClearList();
}

} // namespace

MatchesView::MatchesView(const Parts& parts)
    : _yourTurnMatches(parts.YourTurnMatches), _theirTurnMatches(parts.TheirTurnMatches),
      _pastMatches(parts.PastMatches)
{
}

void MatchesView::SetDependencies(ProxyMatchRepository& matchRepository, LocalUser& localUser)
{
    _matchRepository = &matchRepository;
    _localUser = &localUser;
    OnDependenciesSet();
}

void MatchesView::Init()
{
    if (IsActiveAndEnabled())
        Refresh();
}

void MatchesView::OnEnable()
{
    if (IsInited())
        Refresh();
}

void MatchesView::OnDisable()
{
    // A list that arrives after the page closed is not wanted; the next opening fetches again.
    _fetches.CancelAll();
    Clear(_yourTurnMatches);
    Clear(_theirTurnMatches);
    Clear(_pastMatches);
}

void MatchesView::Refresh()
{
    _fetches.Start(FetchMatches(this));
}

Task<> MatchesView::FetchMatches(MatchesView* view)
{
    // The scope that runs this is the view's last member, so the view outlives every wait here.
    try {
        view->_matchesOpt = co_await view->_matchRepository->FetchMatchList(view->_localUser->Uuid());
    } catch (const std::exception& failure) {
        Console::Log(ExceptionExtensions::Log(failure));
    }
    view->Layout();
}

void MatchesView::Layout()
{
    _matchesOpt.IfSomething([this](const ProxyPlayerMatches& matches) {
        std::vector<MatchRef> yourTurn;
        std::vector<MatchRef> theirTurn;
        for (const auto& match : matches.ActiveMatches)
            (match->IsLocalPlayersTurn() ? yourTurn : theirTurn).push_back(match);
        Show(_yourTurnMatches, yourTurn);
        Show(_theirTurnMatches, theirTurn);
        Show(_pastMatches, {matches.PastMatches.begin(), matches.PastMatches.end()});
    });
}

void MatchesView::HideCompletedMatches()
{
    _matchesOpt.IfSomething([this](const ProxyPlayerMatches& matches) {
        if (!matches.PastMatches.empty())
            _requests.Start(HideThenRefresh(this, matches.PastMatches));
    });
}

Task<> MatchesView::HideThenRefresh(MatchesView* view, std::vector<MultiplayerMatchRef> pastMatches)
{
    // The scope that runs this is a member of the view, so the view outlives every wait here. A
    // refusal has its console line from the repository; the list shows what the host has either way.
    co_await view->_matchRepository->HideMatches(std::move(pastMatches));
    if (view->IsActiveAndEnabled())
        view->Refresh();
}

} // namespace Kavelo
