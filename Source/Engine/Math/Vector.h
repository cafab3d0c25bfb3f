#pragma once

#include <glm/vec2.hpp>

namespace Kavelo {

/// A point or a size in the plane: canvas units in the scene tree, pixels on the screen.
using Vec2 = glm::vec2;

} // namespace Kavelo
