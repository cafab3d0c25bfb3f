#include "App/SceneLoader.h"

#include "App/IAppLifetimeScope.h"
#include "Engine/Scene/Stage.h"
#include "Runtime/Errors.h"
#include "Runtime/MainLoop.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/Remote.h"

#include <fmt/format.h>

namespace Kavelo {

Task<> SceneLoader::LoadScene(std::string sceneName)
{
    const UtcTime start = _loop.UtcNow();
    try {
        Load(sceneName);
    } catch (...) {
        Remote::Log(*this, "Error in LoadGameScene", ExceptionExtensions::Log(std::current_exception()));
        co_return;
    }
    const Seconds elapsed = _loop.UtcNow() - start;
    if (elapsed > LongLoadTime)
        Remote::Log(*this, "Long load time - " + sceneName + " scene", fmt::format("{}", elapsed.count()));
}

void SceneLoader::Load(const std::string& sceneName)
{
    if (_stage.FindScene(sceneName))
        throw InvalidOperationException("The scene " + sceneName + " is loaded already");
    // The scene is built beside the root scene, and its scope as the child of the root scope.
    try {
        _stage.LoadScene(sceneName, [&](Node& root) { _appLifetimeScope.BuildSceneScope(sceneName, root); });
    } catch (...) {
        // What was built of the scene goes, so that the edition stays on its root scene.
        _stage.UnloadScene(sceneName);
        throw;
    }
}

} // namespace Kavelo
