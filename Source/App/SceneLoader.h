#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Task.h"

#include <string>

namespace Kavelo {

class IAppLifetimeScope;
class MainLoop;
class Stage;

/// Loads a game scene beside the root scene, with the edition's root scope as the parent of the
/// scene's scope. A slow load and a failed one are reported as remote warnings; the caller never
/// sees a failure, and after one the edition stays on its root scene.
class SceneLoader {
public:
    /// A load that takes longer than this is reported.
    static constexpr Seconds LongLoadTime {1};

    SceneLoader(IAppLifetimeScope& appLifetimeScope, MainLoop& loop, Stage& stage)
        : _appLifetimeScope(appLifetimeScope), _loop(loop), _stage(stage)
    {
    }

    /// Completes once the scene is loaded, or once its failure has been reported.
    Task<> LoadScene(std::string sceneName);

private:
    void Load(const std::string& sceneName);

    IAppLifetimeScope& _appLifetimeScope;
    MainLoop& _loop;
    Stage& _stage;
};

} // namespace Kavelo
