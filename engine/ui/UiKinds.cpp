#include "engine/ui/UiKinds.h"

#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

const UiRoles& UiRolesOf(Component* c) {
    // Instance ids are never reused, so an entry can only go stale by its component dying, and
    // then it is never asked for again; the table is dropped now and then to forget those.
    static std::unordered_map<uint64_t, UiRoles> known;
    if (known.size() > (1u << 16)) known.clear();
    auto [it, fresh] = known.try_emplace(c->InstanceId());
    if (!fresh) return it->second;
    UiRoles& r = it->second;
    if (dynamic_cast<Graphic*>(c)) r.kinds |= kUiGraphic;
    if (dynamic_cast<CanvasGroup*>(c)) r.kinds |= kUiCanvasGroup;
    if (dynamic_cast<RectMask2D*>(c)) r.kinds |= kUiRectMask;
    if (dynamic_cast<Canvas*>(c)) r.kinds |= kUiCanvas;
    if ((r.element = dynamic_cast<ILayoutElement*>(c))) r.kinds |= kUiLayoutElement;
    if ((r.controller = dynamic_cast<ILayoutController*>(c)))
        r.kinds |=
            dynamic_cast<ILayoutSelfController*>(c) ? kUiLayoutSelfController : kUiLayoutController;
    if ((r.ignorer = dynamic_cast<ILayoutIgnorer*>(c))) r.kinds |= kUiLayoutIgnorer;
    return r;
}

}  // namespace engine
