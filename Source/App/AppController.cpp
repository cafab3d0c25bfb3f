/*
 * Hands the stage its target frame rate and keeps no state.
 */
#include "App/AppController.h"

#include "Engine/Scene/Stage.h"

namespace Kavelo {

AppController::AppController(Stage& stage)
{
    stage.SetTargetFrameRate(TargetFrameRate);
}

} // namespace Kavelo
