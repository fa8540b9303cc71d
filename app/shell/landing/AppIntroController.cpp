/*
 * Passes the landing screen's name and the Direct way to SceneFlow, keeping nothing itself.
 */
#include "app/shell/landing/AppIntroController.h"

#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"

void AppIntroController::LoadNextScene() {
    shell::SceneFlow::Load(shell::SceneNames::LandingScreen, shell::SceneLoadWay::Direct);
}
