#pragma once
// Tweens: the factories of the common tweens, and look-ups on the current engine's tween system.
// Each factory returns a tween that starts on the tween system's next update (see Tween.h) and
// reads its start value then. Transform tweens target their transform: they end quietly when it
// is destroyed (or when given none), and Kill(object) finds them by the transform or its object.
#include <functional>
#include <vector>

#include "engine/core/Fadeable.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

// World position to `to` (relative: by `to`).
TweenPtr Move(Transform* transform, Vec3 to, float duration);
// Local position to `to` (relative: by `to`).
TweenPtr MoveLocal(Transform* transform, Vec3 to, float duration);
// One axis of the world or local position; the other axes stay free for other code to change.
TweenPtr MoveX(Transform* transform, float to, float duration);
TweenPtr MoveY(Transform* transform, float to, float duration);
TweenPtr MoveLocalX(Transform* transform, float to, float duration);
TweenPtr MoveLocalY(Transform* transform, float to, float duration);
// Along a Catmull-Rom curve in world space from the current position through `points`, at even
// speed; a first point on the current position is the start itself. Relative: points are offsets
// from the start. `resolution` is the number of length samples between two points.
TweenPtr Path(Transform* transform, std::vector<Vec3> points, float duration, int resolution = 10);
// Local scale to `to` (uniform: every axis).
TweenPtr Scale(Transform* transform, Vec3 to, float duration);
TweenPtr Scale(Transform* transform, float to, float duration);
// Local rotation about z to `degrees` (no wrapping: 0 to 350 turns the long way).
TweenPtr RotateLocal(Transform* transform, float degrees, float duration);
// Shakes the local scale around its start value by up to `punch` in `vibrato` dying swings
// (elasticity 0: outwards only, 1: as far back as out), ending on the start value.
TweenPtr PunchScale(Transform* transform, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
// Alpha of a sprite, image, label or canvas group. `owner` is the object whose destruction ends
// the fade; when null, the fadeable itself is used when it is a component. A null fadeable ends
// quietly.
TweenPtr Fade(IFadeable* fadeable, Object* owner, float to, float duration);
TweenPtr Fade(IFadeable* fadeable, float to, float duration);
// Any float through a getter and a setter (fill amounts, volumes, scroll positions). With a
// target, the tween ends quietly once the target is destroyed.
TweenPtr Float(std::function<float()> getter, std::function<void(float)> setter, float to,
               float duration, Object* target = nullptr);

// Kills the tweens and sequences of a target object (see TweenManager::Kill).
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);
// Tweens and sequences that are running or about to start.
[[nodiscard]] size_t ActiveCount();

}  // namespace engine::Tweens
