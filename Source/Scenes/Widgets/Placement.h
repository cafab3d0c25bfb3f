#pragma once

#include "Engine/Math/Vector.h"

#include <string>

namespace Kavelo {

class Node;

/// A new node placed in its parent by its pivot at an anchor point.
Node& Place(Node& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);

/// A new node over its parent, inset on each side.
Node& Inset(Node& parent, std::string name, float left, float bottom, float right, float top);

/// A new band across the parent at a distance from its top (or its bottom), inset at both sides.
Node& Band(Node& parent, std::string name, bool fromTop, float offset, float height, float sideInset);

} // namespace Kavelo
