#pragma once
// AppIntroController: the intro scene's one action, which moves on to the landing screen. It keeps
// no state; what calls the action (the intro's end, a tap) is set in the intro scene.
#include "engine/core/Component.h"

class AppIntroController : public engine::Component {
public:
    // Loads "LandingScreen" directly, replacing every loaded scene, without a transition effect.
    void LoadNextScene();
};
