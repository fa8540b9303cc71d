#pragma once
// Transition: a scene change behind a fade to one colour. LoadLevel makes a "Transition" object
// with its own "TransitionCanvas" (a screen-space overlay canvas that survives scene loads), fades
// a full-screen image of the colour in over half the duration, loads the scene (replacing the
// loaded scenes), fades it out over the other half and destroys that canvas, which takes the image
// and the "Transition" object with it. With a duration of 0 the scene loads at once behind one
// full-colour frame. The fade counts scaled frame time.
//
// Each fade owns its canvas: a second fade started before the first has ended runs to its own end
// and load, and neither destroys the other's canvas. The statics name the most recent fade's
// canvas and image; they read as null once that fade has ended.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class Transition : public engine::Component {
public:
    static constexpr const char* ObjectName = "Transition";
    static constexpr const char* CanvasName = "TransitionCanvas";
    static constexpr const char* OverlayName = "FadeOverlay";

    static engine::Ref<engine::SceneObject> canvasObject;
    static engine::Ref<engine::SceneObject> overlay;

    // Starts a fade to `fadeColor` and the load of `level` on a new "Transition" object.
    static void LoadLevel(const std::string& level, float duration, engine::Color fadeColor);
    // Starts the same fade on this component.
    void StartFade(const std::string& level, float duration, engine::Color fadeColor);

    // The fade image's alpha now (0 before the fade has begun).
    [[nodiscard]] float Alpha() const;
    [[nodiscard]] engine::SceneObject* OwnCanvas() const { return ownCanvas.Get(); }

protected:
    // Makes this fade's canvas.
    void Awake() override;

private:
    engine::Routine Fade(std::string level, float duration, engine::Color fadeColor);
    void EnsureCanvas();
    void SetAlpha(float alpha);

    engine::Ref<engine::SceneObject> ownCanvas;
    engine::Ref<engine::Image> image;
};

}  // namespace game
