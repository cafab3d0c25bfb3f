/*
 * Builds the set of built-in pictures and picks a computer opponent's face by difficulty.
 */
#include "Services/Avatars/AvatarReferences.h"

namespace Kavelo {

namespace {

// The art is drawn on a square of 256 units.
SpriteRef Art(const char* asset)
{
    return std::make_shared<Sprite>(Sprite {asset, 256, 256});
}

} // namespace

// The order follows the member order of the struct, since the list fills the members by position.
AvatarReferences AvatarReferences::Default()
{
    return {Art("AvatarPlaceholder"), Art("AvatarLevelOne"), Art("AvatarLevelTwo"), Art("AvatarLevelThree"),
        Art("AvatarLevelFour")};
}

SpriteRef AvatarReferences::ForDifficulty(AIMatchDifficulty difficulty) const
{
    switch (difficulty) {
    case AIMatchDifficulty::One:
        return AILevelOne;
    case AIMatchDifficulty::Two:
        return AILevelTwo;
    case AIMatchDifficulty::Three:
        return AILevelThree;
    case AIMatchDifficulty::Four:
        return AILevelFour;
    }
    // Reached by a value outside the four cases, such as one cast from an integer.
    return nullptr;
}

} // namespace Kavelo
