/*
 * Answers questions about a match so that callers need not know its concrete kind. The forms
 * taking a Match mostly branch through ByKind into a computer answer and a multiplayer answer.
 * Most forms taking a MatchOption go through MatchSwitch and then call the Match form, which keeps
 * each rule in one place. Some queries build on others: IsPlayersTurn asks IsMatchOver first, and
 * that takes a computer match's target from WinScore. No state is kept here and the matches are
 * only read.
 */
#include "Models/MatchExtensions.h"

#include "Models/MatchWinScore.h"
#include "Runtime/Errors.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace Kavelo {

namespace {

const char* const NotAMatch = "Match is not a multiplayer match or AI match";
// The score and win queries fail with this text and the other kind-dependent queries with the one
// above, so the message tells which group was called.
const char* const InvalidMatch = "Invalid match argument";

const AIMatch* AsAI(const Match& match)
{
    // Casting a pointer gives null for another kind, where casting a reference would throw. The
    // result points into the caller's match and owns nothing, so it must not outlive that match.
    return dynamic_cast<const AIMatch*>(&match);
}

const MultiplayerMatch* AsMultiplayer(const Match& match)
{
    return dynamic_cast<const MultiplayerMatch*>(&match);
}

/// The neutral value for an absent match, the function's answer for a present one.
template <typename R, typename F>
R MatchSwitch(const MatchOption& match, R noneValue, F&& function)
{
    // Both branches must yield the same type, so the answer is converted to R, which is deduced
    // from the neutral value. That is why callers pass std::string() rather than a literal: with
    // "" R would be a character pointer.
    return match.Select(
        [&] { return noneValue; }, [&](const MatchRef& present) { return R(function(*present)); });
}

/// Answers by kind; anything that is neither kind fails with the given message.
template <typename R, typename OnAI, typename OnMultiplayer>
R ByKind(const Match& match, const char* failure, OnAI&& onAI, OnMultiplayer&& onMultiplayer)
{
    // R is named by the caller, as it cannot be deduced from the two lambdas. Casual and blitz
    // matches share the multiplayer branch; a query that must tell them apart checks Type()
    // itself, as IsLoading does.
    if (const auto* ai = AsAI(match))
        return onAI(*ai);
    if (const auto* multiplayer = AsMultiplayer(match))
        return onMultiplayer(*multiplayer);
    throw ArgumentException(failure, "match");
}

bool HasOpponent(const Match& match)
{
    // The computer counts as an opponent here. HasMultiplayerOpponent and the mute queries answer
    // false for a computer match themselves and ask this only about a multiplayer one.
    return ByKind<bool>(
        match, NotAMatch, [](const AIMatch&) { return true; },
        [](const MultiplayerMatch& m) { return m.OpponentPlayer().IsSomething(); });
}

template <typename T, typename Action>
void IfKind(const Match& match, const Action& action, const std::function<void()>& elseAction)
{
    // Exactly one of the two callbacks runs. elseAction is called without a check, so it must hold
    // a function: an empty std::function throws std::bad_function_call.
    if (const auto* kind = dynamic_cast<const T*>(&match))
        action(*kind);
    else
        elseAction();
}

template <typename T, typename Action>
void IfKind(const MatchOption& match, const Action& action, const std::function<void()>& elseAction)
{
    // An absent match runs neither callback. elseAction means "present but of another kind", so it
    // cannot serve to handle a missing match.
    match.IfSomething([&](const MatchRef& present) { IfKind<T>(*present, action, elseAction); });
}

} // namespace

bool MatchExtensions::IsType(const Match& match, MatchType type)
{
    return match.Type() == type;
}

bool MatchExtensions::IsType(const MatchOption& match, MatchType type)
{
    // An absent match has no type at all, so asking for MatchType::None gives false here even
    // though GetMatchType reports None for the same match.
    return MatchSwitch(match, false, [&](const Match& m) { return IsType(m, type); });
}

MatchType MatchExtensions::GetMatchType(const MatchOption& match)
{
    return MatchSwitch(match, MatchType::None, [](const Match& m) { return m.Type(); });
}

std::string MatchExtensions::GetMatchUuid(const MatchOption& match)
{
    return MatchSwitch(match, std::string(), [](const Match& m) { return m.Uuid(); });
}

int MatchExtensions::GetStep(const MatchOption& match)
{
    // The 0 for an absent match looks the same as a present match at step 0; callers that care
    // must test the option itself.
    return MatchSwitch(match, 0, [](const Match& m) { return m.Step(); });
}

Option<std::shared_ptr<const AIMatch>> MatchExtensions::WhereAI(const MatchOption& match)
{
    return match.OfType<AIMatch>();
}

Option<std::shared_ptr<const MultiplayerMatch>> MatchExtensions::WhereMultiplayer(const MatchOption& match)
{
    // Keeps casual and blitz matches alike, while WhereCasual and WhereBlitz keep one kind each.
    // GetOpponent relies on this to drop computer matches.
    return match.OfType<MultiplayerMatch>();
}

Option<std::shared_ptr<const CasualMatch>> MatchExtensions::WhereCasual(const MatchOption& match)
{
    return match.OfType<CasualMatch>();
}

Option<std::shared_ptr<const BlitzMatch>> MatchExtensions::WhereBlitz(const MatchOption& match)
{
    return match.OfType<BlitzMatch>();
}

void MatchExtensions::IfAI(const Match& match, const std::function<void(const AIMatch&)>& action,
    const std::function<void()>& elseAction)
{
    IfKind<AIMatch>(match, action, elseAction);
}

void MatchExtensions::IfMultiplayer(const Match& match,
    const std::function<void(const MultiplayerMatch&)>& action, const std::function<void()>& elseAction)
{
    // A casual or a blitz match reaches the action here; IfCasual and IfBlitz send the other
    // multiplayer kind to elseAction.
    IfKind<MultiplayerMatch>(match, action, elseAction);
}

void MatchExtensions::IfCasual(const Match& match, const std::function<void(const CasualMatch&)>& action,
    const std::function<void()>& elseAction)
{
    IfKind<CasualMatch>(match, action, elseAction);
}

void MatchExtensions::IfBlitz(const Match& match, const std::function<void(const BlitzMatch&)>& action,
    const std::function<void()>& elseAction)
{
    IfKind<BlitzMatch>(match, action, elseAction);
}

void MatchExtensions::IfAI(const MatchOption& match, const std::function<void(const AIMatch&)>& action,
    const std::function<void()>& elseAction)
{
    IfKind<AIMatch>(match, action, elseAction);
}

void MatchExtensions::IfMultiplayer(const MatchOption& match,
    const std::function<void(const MultiplayerMatch&)>& action, const std::function<void()>& elseAction)
{
    IfKind<MultiplayerMatch>(match, action, elseAction);
}

void MatchExtensions::IfCasual(const MatchOption& match,
    const std::function<void(const CasualMatch&)>& action, const std::function<void()>& elseAction)
{
    IfKind<CasualMatch>(match, action, elseAction);
}

void MatchExtensions::IfBlitz(const MatchOption& match, const std::function<void(const BlitzMatch&)>& action,
    const std::function<void()>& elseAction)
{
    IfKind<BlitzMatch>(match, action, elseAction);
}

bool MatchExtensions::IsMatchOver(const Match& match)
{
    // The multiplayer answer is "not active" rather than MultiplayerMatchStatusExt::IsOver, so the
    // statuses Muted and Error, which are in neither group, count as over here.
    return ByKind<bool>(
        match, NotAMatch,
        [](const AIMatch& m) {
            // Reaching the target is enough. For Fives at the Low level the target is 100: 100-85
            // is over, 95-90 is not.
            const int winScore = WinScore(m);
            return m.PlayerScore() >= winScore || m.AIScore() >= winScore;
        },
        [](const MultiplayerMatch& m) { return !MultiplayerMatchStatusExt::IsActive(m.Status()); });
}

bool MatchExtensions::IsMatchOver(const MatchOption& match)
{
    return MatchSwitch(match, false, [](const Match& m) { return IsMatchOver(m); });
}

bool MatchExtensions::IsPlayersTurn(const Match& match)
{
    // This must come first: the computer branch below answers true without looking at the scores,
    // and a finished multiplayer match may still carry LocalPlayer as its turn.
    if (IsMatchOver(match))
        return false;
    return ByKind<bool>(
        match, NotAMatch, [](const AIMatch&) { return true; },
        [](const MultiplayerMatch& m) { return m.Turn() == MultiplayerMatch::WhoseTurn::LocalPlayer; });
}

bool MatchExtensions::IsPlayersTurn(const MatchOption& match)
{
    return MatchSwitch(match, false, [](const Match& m) { return IsPlayersTurn(m); });
}

bool MatchExtensions::IsLoading(const Match& match)
{
    return ByKind<bool>(
        match, NotAMatch, [](const AIMatch&) { return false; },
        [](const MultiplayerMatch& m) {
            // Both tests are needed, as the status alone would also report a casual match with the
            // status Loading.
            return m.Type() == MatchType::Blitz && m.Status() == MultiplayerMatchStatus::Loading;
        });
}

bool MatchExtensions::DidPlayerWin(const Match& match)
{
    // Does not check that the match is over: against the computer, a player leading 60-40 in
    // mid-game already gets true, and a tie gives false. A multiplayer match goes by the local
    // player's status and not by the scores, so a win by resignation counts even when behind.
    return ByKind<bool>(
        match, InvalidMatch, [](const AIMatch& m) { return m.PlayerScore() > m.AIScore(); },
        [](const MultiplayerMatch& m) { return PlayerInMatchStatusExt::IsWin(m.LocalPlayer()->Status()); });
}

bool MatchExtensions::DidPlayerWin(const MatchOption& match)
{
    return MatchSwitch(match, false, [](const Match& m) { return DidPlayerWin(m); });
}

int MatchExtensions::GetPlayerScore(const Match& match)
{
    return ByKind<int>(
        match, InvalidMatch, [](const AIMatch& m) { return m.PlayerScore(); },
        [](const MultiplayerMatch& m) { return m.LocalPlayer()->Score(); });
}

int MatchExtensions::GetPlayerScore(const MatchOption& match)
{
    return MatchSwitch(match, 0, [](const Match& m) { return GetPlayerScore(m); });
}

int MatchExtensions::GetOpponentScore(const Match& match)
{
    // A multiplayer match still waiting for an opponent scores 0 for the missing side, the same as
    // an opponent without points.
    return ByKind<int>(
        match, InvalidMatch, [](const AIMatch& m) { return m.AIScore(); },
        [](const MultiplayerMatch& m) {
            return m.OpponentPlayer().Select([] { return 0; }, [](const PlayerRef& p) { return p->Score(); });
        });
}

int MatchExtensions::GetOpponentScore(const MatchOption& match)
{
    return MatchSwitch(match, 0, [](const Match& m) { return GetOpponentScore(m); });
}

Option<PlayerRef> MatchExtensions::GetOpponent(const MatchOption& match)
{
    // Absent match, computer match and multiplayer match without an opponent all end as nothing.
    // The mute is not consulted, so a muted opponent is still returned, unlike in GetOpponentName
    // and GetOpponentUuid.
    return WhereMultiplayer(match).Bind(
        [](const std::shared_ptr<const MultiplayerMatch>& m) { return m->OpponentPlayer(); });
}

bool MatchExtensions::IsOpponentDeleted(const MatchOption& match)
{
    // With no opponent to ask about, the answer is false, so false does not prove that an opponent
    // exists.
    return GetOpponent(match).Select([] { return false; },
        [](const PlayerRef& p) { return PlayerAccessMask::IsDeleted(p->AccessMask()); });
}

bool MatchExtensions::HasMultiplayerOpponent(const Match& match)
{
    return ByKind<bool>(
        match, NotAMatch, [](const AIMatch&) { return false; },
        [](const MultiplayerMatch& m) { return HasOpponent(m); });
}

bool MatchExtensions::HasMultiplayerOpponent(const MatchOption& match)
{
    return MatchSwitch(match, false, [](const Match& m) { return HasMultiplayerOpponent(m); });
}

bool MatchExtensions::HasNonMutedMultiplayerOpponent(const Match& match)
{
    return ByKind<bool>(
        match, NotAMatch, [](const AIMatch&) { return false; },
        [](const MultiplayerMatch& m) { return !m.IsMuted() && HasOpponent(m); });
}

bool MatchExtensions::HasNonMutedMultiplayerOpponent(const MatchOption& match)
{
    return MatchSwitch(match, false, [](const Match& m) { return HasNonMutedMultiplayerOpponent(m); });
}

bool MatchExtensions::GetIsMuted(const Match& match)
{
    // With an opponent present, exactly one of this and HasNonMutedMultiplayerOpponent is true.
    // Without one both are false, so neither is simply the negation of the other.
    return ByKind<bool>(
        match, NotAMatch, [](const AIMatch&) { return false; },
        [](const MultiplayerMatch& m) { return m.IsMuted() && HasOpponent(m); });
}

bool MatchExtensions::GetIsMuted(const MatchOption& match)
{
    return MatchSwitch(match, false, [](const Match& m) { return GetIsMuted(m); });
}

std::string MatchExtensions::GetOpponentName(const Match& match)
{
    return ByKind<std::string>(
        match, NotAMatch, [](const AIMatch& m) { return DifficultyName(m); },
        [](const MultiplayerMatch& m) -> std::string {
            // The mute comes first: a muted opponent's name is never shown.
            if (m.IsMuted())
                return "Opponent Muted";
            // The waiting text is an answer like any other, so a caller cannot take a non-empty
            // name as proof of an opponent; HasMultiplayerOpponent tells that.
            return m.OpponentPlayer().Select([] { return std::string("Waiting for Opponent..."); },
                [](const PlayerRef& p) { return p->Username(); });
        });
}

std::string MatchExtensions::GetOpponentName(const MatchOption& match)
{
    return MatchSwitch(match, std::string(), [](const Match& m) { return GetOpponentName(m); });
}

std::string MatchExtensions::GetOpponentUuid(const Match& match)
{
    return ByKind<std::string>(
        match, NotAMatch, [](const AIMatch&) { return std::string(); },
        [](const MultiplayerMatch& m) -> std::string {
            // Follows the same mute rule as GetOpponentName. An empty result therefore has several
            // causes: a computer match, a muted opponent, no opponent yet or, in the option form,
            // no match.
            if (m.IsMuted())
                return {};
            return m.OpponentPlayer().Select(
                [] { return std::string(); }, [](const PlayerRef& p) { return p->Uuid(); });
        });
}

std::string MatchExtensions::GetOpponentUuid(const MatchOption& match)
{
    return MatchSwitch(match, std::string(), [](const Match& m) { return GetOpponentUuid(m); });
}

std::string MatchExtensions::GetMatchDescription(const Match& match)
{
    std::string variant = VariantName(match);
    // The characters pass as unsigned char because std::toupper is undefined for negative values
    // other than EOF, which a plain char can hold. A blitz match of the Block variant ends as
    // "BLOCK to 30".
    std::transform(variant.begin(), variant.end(), variant.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return fmt::format("{0} to {1}", variant, WinScore(match));
}

std::string MatchExtensions::GetMatchDescription(const MatchOption& match)
{
    return MatchSwitch(match, std::string(), [](const Match& m) { return GetMatchDescription(m); });
}

std::string MatchExtensions::VariantName(const Match& match)
{
    return std::string(EnumName(match.Variant()));
}

int MatchExtensions::WinScore(const Match& match)
{
    // The single source of the target, shared by IsMatchOver and GetMatchDescription, so the score
    // shown is the score that ends a computer match.
    return MatchWinScore::Get(match.Type(), match.Variant(), match.WinScoreLevel());
}

std::string MatchExtensions::DifficultyName(const AIMatch& match)
{
    // Copies the name into a string of its own; a difficulty outside the four levels gives an
    // empty one.
    return std::string(AIMatchDifficultyExt::Name(match.Difficulty()));
}

} // namespace Kavelo
