/*
 * Starts the intro's tweens together and then waits on a timer of its own, so `duration`, not the
 * end of the tweens, decides when the scene moves on. The timer and a tap meet in Finish, where
 * the first to arrive loads the next scene.
 */
#include "app/shell/landing/IntroSequence.h"

#include "app/shell/landing/AppIntroController.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace shell {

void IntroSequence::Start() {
    StartRoutine(Play());
}

void IntroSequence::Skip() {
    Finish();
}

void IntroSequence::Finish() {
    // A tap after 1 s loads the landing screen; if the timer still fires at 2.6 s, it stops here.
    // The flag is set before the load, so a call made during it is turned away too.
    if (finished) return;
    finished = true;
    if (AppIntroController* c = controller.Get()) c->LoadNextScene();
}

engine::Routine IntroSequence::Play() {
    if (engine::RectTransform* m = mascot.Get()) {
        m->SetLocalScale({0.2f, 0.2f, 1});
        engine::Tweens::Scale(m, 1.0f, 0.6f)->SetEase(engine::Ease::OutBack);
    }
    for (engine::Label* label : {title.Get(), tagline.Get()}) {
        if (!label) continue;
        // Hidden right away because the fades start after 0.4 s and 0.8 s; otherwise the text
        // would show until then.
        label->SetAlpha(0);
    }
    if (engine::Label* t = title.Get()) engine::Tweens::Fade(t, 1, 0.5f)->SetDelay(0.4f);
    if (engine::Label* t = tagline.Get()) engine::Tweens::Fade(t, 1, 0.5f)->SetDelay(0.8f);
    // The bubbles rise through the screen from below, each on its own delay.
    if (engine::RectTransform* holder = bubbles.Get()) {
        for (int i = 0; i < holder->ChildCount(); ++i) {
            auto* bubble = static_cast<engine::RectTransform*>(holder->GetChild(i));
            const engine::Ref<engine::RectTransform> ref(bubble);
            // Taken before the tween moves the bubble, this fixes its column and its goal: the
            // first goes from y = -120 to 1580. The eighth starts at 0.7 s and would need until
            // 3.1 s, so the default 2.6 s cuts its rise short.
            const engine::Vec2 from = bubble->AnchoredPosition();
            engine::Tweens::Float([ref] { return ref ? ref->AnchoredPosition().y : 0.0f; },
                                  [ref, from](float y) {
                                      if (ref) ref->SetAnchoredPosition({from.x, y});
                                  },
                                  from.y + 1700, 2.4f, bubble->GetSceneObject())
                ->SetDelay(0.1f * static_cast<float>(i))
                .SetEase(engine::Ease::InQuad);
        }
    }
    co_await engine::WaitForSeconds(duration);
    Finish();
}

}  // namespace shell
