#pragma once

#include "Models/MatchEnums.h"
#include "Services/Avatars/Sprite.h"

namespace Kavelo {

/// The built-in pictures: the placeholder shown for anyone without a picture of their own, and one
/// face for each computer opponent.
struct AvatarReferences {
    SpriteRef Placeholder;
    SpriteRef AILevelOne;
    SpriteRef AILevelTwo;
    SpriteRef AILevelThree;
    SpriteRef AILevelFour;

    /// The game's own art: "AvatarPlaceholder" and "AvatarLevelOne" to "AvatarLevelFour".
    static AvatarReferences Default();

    /// The face of the computer opponent of that difficulty; null for a value without one.
    SpriteRef ForDifficulty(AIMatchDifficulty difficulty) const;
};

} // namespace Kavelo
