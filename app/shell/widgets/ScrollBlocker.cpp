/*
 * Takes the three drag events with empty bodies; receiving them is the whole effect.
 */
#include "app/shell/widgets/ScrollBlocker.h"

namespace shell {

void ScrollBlocker::OnBeginDrag(engine::PointerEventData&) {}
void ScrollBlocker::OnDrag(engine::PointerEventData&) {}
void ScrollBlocker::OnEndDrag(engine::PointerEventData&) {}

}  // namespace shell
