/*
 * Builds each tween from two functions: one that runs at the start and stores the start value, and
 * one that turns eased progress into a value and writes it. The plain value tweens pass through
 * Between, the transform ones by way of OnTransform, while Path and PunchScale call Tween::Create
 * themselves because they keep other state. What the first function stores reaches the second
 * through a shared pointer. Kill, KillAll and ActiveCount only forward to the current engine's
 * TweenManager.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tweens {
namespace {

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

// A tween from the value read at its start to `to`, through a getter and a setter.
template <class T>
TweenPtr Between(std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    // Both functions need the same storage, yet each is held separately by the tween, so the pair
    // lives on the heap and is freed with the last function that holds it.
    struct Span {
        T from{}, to{};
    };
    auto span = std::make_shared<Span>();
    return Tween::Create(
        duration,
        [span, get, to](bool relative) {
            // Read here and not in the factory, so a tween that starts late continues from
            // wherever the value is by then. With a start of 3 and `to` of 5, a plain tween ends
            // at 5 and a relative one at 8.
            span->from = get();
            span->to = relative ? span->from + to : to;
        },
        [span, set](float e) { set(e >= 1 ? span->to : Mix(span->from, span->to, e)); });
}

// A transform tween that ends quietly when its transform is missing or destroyed. The functions
// only run while the target lives, so capturing the raw pointer is sound.
template <class T>
TweenPtr OnTransform(Transform* t, T (*get)(Transform*), void (*set)(Transform*, T), T to,
                     float duration) {
    TweenPtr tween =
        Between<T>([t, get] { return get(t); }, [t, set](T v) { set(t, v); }, to, duration);
    tween->RequireTarget(t);
    return tween;
}

}  // namespace

TweenPtr Move(Transform* transform, Vec3 to, float duration) {
    // The value type is spelled out because it cannot be deduced from a lambda; once it is given,
    // the captureless lambdas convert to the function pointers OnTransform takes.
    return OnTransform<Vec3>(
        transform, [](Transform* t) { return t->Position(); },
        [](Transform* t, Vec3 v) { t->SetPosition(v); }, to, duration);
}

TweenPtr MoveLocal(Transform* transform, Vec3 to, float duration) {
    return OnTransform<Vec3>(
        transform, [](Transform* t) { return t->LocalPosition(); },
        [](Transform* t, Vec3 v) { t->SetLocalPosition(v); }, to, duration);
}

TweenPtr MoveX(Transform* transform, float to, float duration) {
    return OnTransform<float>(
        transform, [](Transform* t) { return t->Position().x; },
        [](Transform* t, float x) {
            // The position is read again at every write, so whatever other code did to y and z
            // since the last step is kept.
            Vec3 p = t->Position();
            t->SetPosition({x, p.y, p.z});
        },
        to, duration);
}

TweenPtr MoveY(Transform* transform, float to, float duration) {
    return OnTransform<float>(
        transform, [](Transform* t) { return t->Position().y; },
        [](Transform* t, float y) {
            Vec3 p = t->Position();
            t->SetPosition({p.x, y, p.z});
        },
        to, duration);
}

TweenPtr MoveLocalX(Transform* transform, float to, float duration) {
    return OnTransform<float>(
        transform, [](Transform* t) { return t->LocalPosition().x; },
        [](Transform* t, float x) {
            // Works in the parent's space, so a moving parent carries the object along without
            // disturbing the tween.
            Vec3 p = t->LocalPosition();
            t->SetLocalPosition({x, p.y, p.z});
        },
        to, duration);
}

TweenPtr MoveLocalY(Transform* transform, float to, float duration) {
    return OnTransform<float>(
        transform, [](Transform* t) { return t->LocalPosition().y; },
        [](Transform* t, float y) {
            Vec3 p = t->LocalPosition();
            t->SetLocalPosition({p.x, y, p.z});
        },
        to, duration);
}

TweenPtr Path(Transform* transform, std::vector<Vec3> points, float duration, int resolution) {
    // Empty until the start function fills it in, since the curve's first point is not known
    // before then.
    auto path = std::make_shared<CatmullRomPath>();
    TweenPtr tween = Tween::Create(
        duration,
        [transform, path, points = std::move(points), resolution](bool relative) {
            Vec3 start = transform->Position();
            std::vector<Vec3> all{start};
            // Relative points are each offset from the start, not from the point before: from x =
            // 1, offsets 2 and 5 give x = 3 and x = 6.
            for (const Vec3& p : points) all.push_back(relative ? start + p : p);
            *path = CatmullRomPath(std::move(all), resolution);
        },
        [transform, path](float e) { transform->SetPosition(path->Evaluate(e)); });
    tween->RequireTarget(transform);
    return tween;
}

TweenPtr Scale(Transform* transform, Vec3 to, float duration) {
    return OnTransform<Vec3>(
        transform, [](Transform* t) { return t->LocalScale(); },
        [](Transform* t, Vec3 v) { t->SetLocalScale(v); }, to, duration);
}

TweenPtr Scale(Transform* transform, float to, float duration) {
    // When relative, the number is added to each axis and does not multiply it: a scale of 1 with
    // 0.5 ends at 1.5.
    return Scale(transform, Vec3{to, to, to}, duration);
}

TweenPtr RotateLocal(Transform* transform, float degrees, float duration) {
    return OnTransform<float>(
        transform, [](Transform* t) { return t->LocalRotation(); },
        [](Transform* t, float r) { t->SetLocalRotation(r); }, degrees, duration);
}

TweenPtr PunchScale(Transform* transform, Vec3 punch, float duration, int vibrato,
                    float elasticity) {
    auto start = std::make_shared<Vec3>();
    // At least one swing, so a zero or negative vibrato still gives a visible punch.
    float swings = float(std::max(1, vibrato));
    float back = std::clamp(elasticity, 0.0f, 1.0f);
    TweenPtr tween = Tween::Create(
        duration, [transform, start](bool) { *start = transform->LocalScale(); },
        [transform, start, punch, swings, back](float t) {
            if (t >= 1) {
                transform->SetLocalScale(*start);
                return;
            }
            // One full sine per swing, fading linearly to nothing. With one swing and elasticity
            // 1, t = 0.25 adds 0.75 of the punch and t = 0.75 takes away 0.25 of it. Elasticity
            // scales only the negative half, so 0 removes the inward part.
            float wave = std::sin(t * swings * 2 * kPi);
            if (wave < 0) wave *= back;
            transform->SetLocalScale(*start + punch * (wave * (1 - t)));
        });
    // The wave already shapes the motion; another ease would bend t and space the swings unevenly.
    tween->SetEase(Ease::Linear).RequireTarget(transform);
    return tween;
}

TweenPtr Fade(IFadeable* fadeable, Object* owner, float to, float duration) {
    // The cast gives null for a null fadeable and for one that is not an Object. In the latter
    // case the tween has no target to watch, so the fadeable must outlive it.
    if (!owner) owner = dynamic_cast<Object*>(fadeable);
    TweenPtr tween = Between<float>([fadeable] { return fadeable->GetAlpha(); },
                                    [fadeable](float a) { fadeable->SetAlpha(a); }, to, duration);
    // A null fadeable ends the tween even if an owner was given, because the getter and setter
    // would call through the null pointer.
    if (!fadeable)
        tween->RequireTarget(nullptr);
    else
        tween->SetTarget(owner);
    return tween;
}

TweenPtr Fade(IFadeable* fadeable, float to, float duration) {
    return Fade(fadeable, nullptr, to, duration);
}

TweenPtr Float(std::function<float()> getter, std::function<void(float)> setter, float to,
               float duration, Object* target) {
    TweenPtr tween = Between<float>(std::move(getter), std::move(setter), to, duration);
    // A null target is allowed here, unlike in the transform tweens: the tween then runs with no
    // object tied to it, and Kill cannot find it by target.
    tween->SetTarget(target);
    return tween;
}

int Kill(const Object* target, bool complete) {
    return TweenManager::Current().Kill(target, complete);
}

int KillAll(bool complete) {
    return TweenManager::Current().KillAll(complete);
}

// Asking makes the tween system if the engine has none yet. A sequence counts as one, whatever it
// holds.
size_t ActiveCount() {
    return TweenManager::Current().ActiveCount();
}

}  // namespace engine::Tweens
