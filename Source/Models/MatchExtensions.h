#pragma once

#include "Models/AIMatch.h"
#include "Models/BlitzMatch.h"
#include "Models/CasualMatch.h"
#include "Models/Match.h"
#include "Models/MultiplayerMatch.h"

#include <functional>
#include <string>

namespace Kavelo::MatchExtensions {

// Queries over a match, and over a match that may be absent: an absent match answers the neutral
// value and calls nothing; a present one answers what the match form answers. The match forms fail with
// an ArgumentException for a match that is neither a computer match nor a multiplayer match.

bool IsType(const Match& match, MatchType type);
bool IsType(const MatchOption& match, MatchType type);
MatchType GetMatchType(const MatchOption& match);
std::string GetMatchUuid(const MatchOption& match);
int GetStep(const MatchOption& match);

Option<std::shared_ptr<const AIMatch>> WhereAI(const MatchOption& match);
Option<std::shared_ptr<const MultiplayerMatch>> WhereMultiplayer(const MatchOption& match);
Option<std::shared_ptr<const CasualMatch>> WhereCasual(const MatchOption& match);
Option<std::shared_ptr<const BlitzMatch>> WhereBlitz(const MatchOption& match);

void IfAI(const Match& match, const std::function<void(const AIMatch&)>& action,
    const std::function<void()>& elseAction);
void IfMultiplayer(const Match& match, const std::function<void(const MultiplayerMatch&)>& action,
    const std::function<void()>& elseAction);
void IfCasual(const Match& match, const std::function<void(const CasualMatch&)>& action,
    const std::function<void()>& elseAction);
void IfBlitz(const Match& match, const std::function<void(const BlitzMatch&)>& action,
    const std::function<void()>& elseAction);
void IfAI(const MatchOption& match, const std::function<void(const AIMatch&)>& action,
    const std::function<void()>& elseAction);
void IfMultiplayer(const MatchOption& match, const std::function<void(const MultiplayerMatch&)>& action,
    const std::function<void()>& elseAction);
void IfCasual(const MatchOption& match, const std::function<void(const CasualMatch&)>& action,
    const std::function<void()>& elseAction);
void IfBlitz(const MatchOption& match, const std::function<void(const BlitzMatch&)>& action,
    const std::function<void()>& elseAction);

/// A computer match is over once a side reached the win score; a multiplayer match once its status is
/// no longer active.
bool IsMatchOver(const Match& match);
bool IsMatchOver(const MatchOption& match);
bool IsPlayersTurn(const Match& match);
bool IsPlayersTurn(const MatchOption& match);
/// Only a blitz match that is still loading.
bool IsLoading(const Match& match);
bool DidPlayerWin(const Match& match);
bool DidPlayerWin(const MatchOption& match);
int GetPlayerScore(const Match& match);
int GetPlayerScore(const MatchOption& match);
int GetOpponentScore(const Match& match);
int GetOpponentScore(const MatchOption& match);
Option<PlayerRef> GetOpponent(const MatchOption& match);
bool IsOpponentDeleted(const MatchOption& match);
bool HasMultiplayerOpponent(const Match& match);
bool HasMultiplayerOpponent(const MatchOption& match);
bool HasNonMutedMultiplayerOpponent(const Match& match);
bool HasNonMutedMultiplayerOpponent(const MatchOption& match);
bool GetIsMuted(const Match& match);
bool GetIsMuted(const MatchOption& match);
/// The level's name against the computer; "Opponent Muted", "Waiting for Opponent..." or the
/// opponent's name otherwise.
std::string GetOpponentName(const Match& match);
std::string GetOpponentName(const MatchOption& match);
std::string GetOpponentUuid(const Match& match);
std::string GetOpponentUuid(const MatchOption& match);
/// "FIVES to 150".
std::string GetMatchDescription(const Match& match);
std::string GetMatchDescription(const MatchOption& match);
std::string VariantName(const Match& match);
int WinScore(const Match& match);
std::string DifficultyName(const AIMatch& match);

} // namespace Kavelo::MatchExtensions
