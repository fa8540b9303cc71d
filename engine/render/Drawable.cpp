/*
 * Keeps one process-wide list of registered drawables and tests what a camera sees. Registered()
 * returns a copy, whose pointers can go stale; StillRegistered checks one by address and serial
 * without dereferencing it.
 */
#include "engine/render/Drawable.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
struct Registry {
    std::vector<Drawable*> order;
    std::unordered_map<const Drawable*, uint64_t> serials;
    // Starts at 1, since serial 0 marks an unregistered drawable.
    uint64_t next = 1;
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

Drawable::~Drawable() {
    UnregisterDrawable();
}

void Drawable::RegisterDrawable() {
    if (serial_ != 0) return;
    Registry& r = R();
    serial_ = r.next++;
    r.order.push_back(this);
    r.serials[this] = serial_;
    if (Engine* e = Engine::CurrentOrNull()) (void)Renderer::Of(*e);
}

void Drawable::UnregisterDrawable() {
    if (serial_ == 0) return;
    Registry& r = R();
    std::erase(r.order, this);
    r.serials.erase(this);
    serial_ = 0;
    visible_ = false;
}

std::vector<Drawable*> Drawable::Registered() {
    return R().order;
}

// A new drawable registered at a reused address gets a new serial, so the old pair fails.
bool Drawable::StillRegistered(const Drawable* d, uint64_t serial) {
    auto it = R().serials.find(d);
    return it != R().serials.end() && it->second == serial;
}

bool CameraSees(const Camera& camera, const Drawable& d) {
    if (!d.DrawsFor(camera)) return false;
    int layer = d.ObjectLayer();
    // Layers outside 0 to 31 have no mask bit and skip this test; layer 3 tests mask 8.
    if (layer >= 0 && layer < 32 &&
        (static_cast<unsigned>(camera.cullingMask) & (1u << layer)) == 0)
        return false;
    std::optional<Rect> rect = d.WorldRect();
    return !rect || camera.WorldView().Overlaps(*rect);
}

}  // namespace engine
