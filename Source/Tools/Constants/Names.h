#pragma once

#include <string_view>

namespace Kavelo {

/// The scenes of the two editions.
namespace SceneName {
inline constexpr std::string_view Launcher = "App";
inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view SoloLauncher = "SoloApp";
inline constexpr std::string_view SoloGame = "SoloGame";
} // namespace SceneName

/// The sorting layers of bone views.
namespace SortingLayer {
inline constexpr std::string_view BoneOnBoard = "BoneOnBoard";
inline constexpr std::string_view OpponentsHand = "OpponentsHand";
/// A bone leaving the opponent's hand stays on the hand's layer.
inline constexpr std::string_view BoneFromOpponentsHand = "OpponentsHand";
inline constexpr std::string_view PlayersHand = "PlayersHand";
inline constexpr std::string_view Boneyard = "Boneyard";
inline constexpr std::string_view DraggedBone = "DraggedBone";
} // namespace SortingLayer

/// The topics of host messages.
namespace TMTopic {
inline constexpr std::string_view Ack = "CLIENT.ACK";
inline constexpr std::string_view Chat = "CLIENT.CHAT";
inline constexpr std::string_view GameSettings = "CLIENT.GAME_SETTINGS";
inline constexpr std::string_view GameUI = "CLIENT.GAME_UI";
inline constexpr std::string_view Match = "CLIENT.MATCH";
inline constexpr std::string_view MatchList = "CLIENT.MATCH_LIST";
inline constexpr std::string_view Ping = "CLIENT.PING";
inline constexpr std::string_view Player = "CLIENT.PLAYER";
inline constexpr std::string_view Analytics = "CLIENT.ANALYTICS";
} // namespace TMTopic

namespace TMKey {
inline constexpr std::string_view Error = "ERROR";
} // namespace TMKey

} // namespace Kavelo
