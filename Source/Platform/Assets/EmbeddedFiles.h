#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Kavelo {

/// The files compiled into the program (fonts, art, sounds), by their name below the assets folder,
/// as in "Fonts/Lato-Black.ttf" or "Art/Bone.svg". The bytes live as long as the program.
std::optional<std::span<const std::byte>> FindEmbeddedFile(std::string_view name);

/// The names of every embedded file, in the order in which they were listed.
std::vector<std::string_view> EmbeddedFileNames();

} // namespace Kavelo
