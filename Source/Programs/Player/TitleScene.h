#pragma once

namespace Kavelo {

class Node;

/// The first screen until the menus arrive: the felt, and the game's name across it.
void BuildTitleScene(Node& root);

} // namespace Kavelo
