#pragma once
// Fox: the mascot beside the launcher. Its body animator (on the fox object) plays "Happy" on a
// win and "Sad" on a loss; its arms animator (set in the scene) plays "Shooting" on every shot.
// A missing animator is skipped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class Fox : public engine::Component {
public:
    engine::Ref<engine::Animator> armsAnimator;

    void PlayHappyAnimation();
    void PlaySadAnimation();
    void PlayShootingAnimation();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> bodyAnimator;
};

}  // namespace game
