/*
 * Translates between rule notifications, the keys they are recorded under and the keys the other
 * player sees. Two tables do the work: KeyTable is searched by key for swapping and replaying, and
 * KeyByNotification is indexed by notification number for recording. Recording loses detail, since
 * several notifications share the layout key, so a notification does not always come back from its
 * key unchanged.
 */
#include "Game/Serialization/GameEventType.h"

#include <array>

namespace Kavelo {

namespace {

// One row serves both directions of reading a key: what it replays as, and what it becomes for the
// other player.
struct KeyRow {
    std::string_view Key;
    NotificationType Notification;
    std::string_view Swapped;
};

// Each key has a single row. "GDNN" stands for both kinds of local draw, so it replays as
// GoodGuyDrewFromBoneyard. Swapping twice gives back every key here but "PANN", which becomes
// "LGNN" and stays so. A new key needs a row here, or it replays as a layout and is not mirrored.
constexpr std::array<KeyRow, 17> KeyTable {{
    {GameEventType::LayoutGame, NotificationType::LayoutGame, GameEventType::LayoutGame},
    {GameEventType::HandDealt, NotificationType::HandDealt, GameEventType::HandDealt},
    {GameEventType::GoodGuyWonRound, NotificationType::GoodGuyWonRound, GameEventType::BadGuyWonRound},
    {GameEventType::BadGuyWonRound, NotificationType::BadGuyWonRound, GameEventType::GoodGuyWonRound},
    {GameEventType::NewTurn, NotificationType::NewTurn, GameEventType::NewTurn},
    {GameEventType::GameOver, NotificationType::GameOver, GameEventType::GameOver},
    {GameEventType::GoodGuyPlayedBone, NotificationType::GoodGuyPlayedBone, GameEventType::BadGuyPlayedBone},
    {GameEventType::BadGuyPlayedBone, NotificationType::BadGuyPlayedBone, GameEventType::GoodGuyPlayedBone},
    {GameEventType::GoodGuyDrewFromBoneyard, NotificationType::GoodGuyDrewFromBoneyard,
        GameEventType::BadGuyDrewFromBoneyard},
    {GameEventType::BadGuyDrewFromBoneyard, NotificationType::BadGuyDrewFromBoneyard,
        GameEventType::GoodGuyDrewFromBoneyard},
    {GameEventType::GoodGuyPassed, NotificationType::GoodGuyPassed, GameEventType::BadGuyPassed},
    {GameEventType::BadGuyPassed, NotificationType::BadGuyPassed, GameEventType::GoodGuyPassed},
    {GameEventType::PlayAgain, NotificationType::PlayAgain, GameEventType::LayoutGame},
    {GameEventType::LockedAndGoodGuyScored, NotificationType::LockedAndGoodGuyScored,
        GameEventType::LockedAndBadGuyScored},
    {GameEventType::LockedAndBadGuyScored, NotificationType::LockedAndBadGuyScored,
        GameEventType::LockedAndGoodGuyScored},
    {GameEventType::GoodGuyScored, NotificationType::GoodGuyScored, GameEventType::BadGuyScored},
    {GameEventType::BadGuyScored, NotificationType::BadGuyScored, GameEventType::GoodGuyScored},
}};

/// The recorded key of notifications 1 to 22.
constexpr std::array<std::string_view, 23> KeyByNotification {
    GameEventType::LayoutGame, // 0 is never recorded
    GameEventType::GoodGuyScored,
    GameEventType::BadGuyScored,
    GameEventType::PlayAgain,
    GameEventType::NewTurn,
    GameEventType::LayoutGame, // ClearGame
    GameEventType::GoodGuyPlayedBone,
    GameEventType::BadGuyPlayedBone,
    GameEventType::LayoutGame, // BoneyardScrambled
    GameEventType::GoodGuyDrewFromBoneyard,
    GameEventType::GoodGuyDrewFromBoneyardDontFlip,
    GameEventType::LayoutGame, // GoodGuyDrewFromBoneyardAndAPIApproved
    GameEventType::BadGuyDrewFromBoneyard,
    GameEventType::GoodGuyPassed,
    GameEventType::BadGuyPassed,
    GameEventType::LayoutGame, // BoneyardShouldHide
    GameEventType::LayoutGame, // BoneyardShouldShow
    GameEventType::HandDealt,
    GameEventType::GoodGuyWonRound,
    GameEventType::BadGuyWonRound,
    GameEventType::LockedAndGoodGuyScored,
    GameEventType::LockedAndBadGuyScored,
    GameEventType::GameOver,
};

// The result points into the static table, so it stays valid; null means that the key is unknown.
const KeyRow* Find(std::string_view key)
{
    for (const KeyRow& row : KeyTable)
        if (row.Key == key)
            return &row;
    return nullptr;
}

} // namespace

std::string GameEventType::SwapPlayerKey(std::string_view key)
{
    const KeyRow* row = Find(key);
    // The text is copied because an unknown key is a view of the caller's memory.
    return std::string(row ? row->Swapped : key);
}

NotificationType GameEventType::NotificationFromKey(std::string_view code)
{
    const KeyRow* row = Find(code);
    return row ? row->Notification : NotificationType::LayoutGame;
}

// The notification's number is its position in KeyByNotification, so that array must keep the
// order of the enum. Number 10 gives "GDNN" and 22 gives "GONN", while 0 and 23 fall outside the
// range and give "LGNN".
std::string GameEventType::KeyFromNotification(NotificationType notif)
{
    const int number = static_cast<int>(notif);
    // The range is checked on the signed number, before the cast to an unsigned index could turn a
    // negative one into a huge position.
    if (number < 1 || number >= static_cast<int>(KeyByNotification.size()))
        return std::string(LayoutGame);
    return std::string(KeyByNotification[static_cast<std::size_t>(number)]);
}

} // namespace Kavelo
