#pragma once

#include <string_view>

namespace Kavelo {

class Node;

/// The root scope of an edition, as the scene loader sees it: it lives for the whole process and is
/// the parent of the scope of every scene that it loads, so that a scene's views reach every
/// application-wide service.
class IAppLifetimeScope {
public:
    virtual ~IAppLifetimeScope() = default;

    /// Builds the named scene under its root, with the scene's own scope as this scope's child.
    /// Fails for a scene that the edition does not have.
    virtual void BuildSceneScope(std::string_view sceneName, Node& root) = 0;
};

} // namespace Kavelo
