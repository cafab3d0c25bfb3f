#pragma once

namespace Kavelo {

/// The kinds of game notification. GoodGuy is the local player, BadGuy the opponent. The numbers are
/// part of the turn record's event keys, so they never change.
enum class NotificationType {
    None = 0,
    GoodGuyScored = 1,
    BadGuyScored = 2,
    PlayAgain = 3,
    NewTurn = 4,
    ClearGame = 5,
    GoodGuyPlayedBone = 6,
    BadGuyPlayedBone = 7,
    BoneyardScrambled = 8,
    GoodGuyDrewFromBoneyard = 9,
    GoodGuyDrewFromBoneyardDontFlip = 10,
    GoodGuyDrewFromBoneyardAndAPIApproved = 11,
    BadGuyDrewFromBoneyard = 12,
    GoodGuyPassed = 13,
    BadGuyPassed = 14,
    BoneyardShouldHide = 15,
    BoneyardShouldShow = 16,
    HandDealt = 17,
    GoodGuyWonRound = 18,
    BadGuyWonRound = 19,
    LockedAndGoodGuyScored = 20,
    LockedAndBadGuyScored = 21,
    GameOver = 22,
    GameQuitOrExpired = 23,
    LayoutGame = 24,
    ShowBonesOnBoardOperation = 25,
    GoodGuyDroppedBone = 26,
    GoodGuyDroppedBoneInBoneyard = 27,
    BlitzIntroShouldShow = 28,
    BlitzIntroComplete = 29,
    GameHUDShouldShow = 30,
    GameHUDShouldHide = 31,
    ScreenSizeChanged = 32,
    TotalNotifications = 33,
};

} // namespace Kavelo
