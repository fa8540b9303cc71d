/*
 * Registers two popup templates under fixed paths. Both builders start with the same card and
 * finish by adding the Popup component, and the animated one puts an animator between the two
 * steps. The animators share a single controller, which opens with a short grow, moves on to a
 * looping idle state, and has a closing state named by Popup's own constant.
 */
#include "app/game/popups/PopupTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "app/game/common/Popup.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// A centred white card of 600 x 400 canvas units.
void BuildCard(engine::SceneObject& object) {
    auto* rect = engine::RectTransform::Ensure(&object);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({600, 400});
    object.AddComponent<engine::Image>()->color = engine::Color::White();
}

engine::AnimatorState State(std::string name, float length) {
    engine::AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    return state;
}

// Built on the first call and kept for the life of the program. Callers get the same const object,
// so nothing particular to one popup may be stored in it.
std::shared_ptr<const engine::AnimatorController> PopupAnimations() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState open = State("Open", 0.2f);
        open.scale = {{0, 0.8f}, {1, 1}};
        engine::AnimatorState idle = State("Idle", 1);
        idle.loop = true;
        // Name and length are taken from Popup, so this state cannot drift from the constants
        // there. Renaming it with a literal would break that tie.
        engine::AnimatorState close = State(Popup::CloseState, Popup::CloseAnimationDuration);
        close.scale = {{0, 1}, {1, 0.8f}};
        close.alpha = {{0, 1}, {1, 0}};
        c->AddState(open).AddState(idle).AddState(close);
        c->AddExitTransition("Open", "Idle");
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

}  // namespace

void PopupTemplates::Register(engine::TemplateRegistry& registry) {
    registry.Register(SimplePopupPath, [](engine::SceneObject& object) {
        BuildCard(object);
        object.AddComponent<Popup>();
    });
    registry.Register(AnimatedPopupPath, [](engine::SceneObject& object) {
        BuildCard(object);
        object.AddComponent<engine::Animator>()->controller = PopupAnimations();
        object.AddComponent<Popup>();
    });
}

}  // namespace game
