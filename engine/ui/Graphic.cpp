/*
 * Supplies the default look of a canvas element: a quad over its rectangle, coloured by DrawColor
 * and textured from the material. Render builds the mesh anew at each call and hands it to the
 * context.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Ensure(GetSceneObject());
}

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    for (SceneObject* o = GetSceneObject(); o; o = o->ParentObject())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

Color Graphic::DrawColor() const {
    Color m = material ? material->color : Color::White();
    // Group alpha is left out here because Render passes it separately; including it would apply
    // it twice.
    return {color.r * tint_.r * m.r, color.g * tint_.g * m.g, color.b * tint_.b * m.b,
            color.a * tint_.a * m.a * renderedAlpha_};
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
    // Without a rect transform the mesh stays empty.
    if (RectTransform* rt = GetRectTransform())
        mesh.AddQuad(rt->GetRect(), {0, 0, 1, 1}, DrawColor());
}

Texture* Graphic::MainTexture() const {
    return material ? material->mainTexture.get() : nullptr;
}

void Graphic::Render(UiRenderContext& context, float groupAlpha) const {
    UiMesh mesh;
    PopulateMesh(mesh);
    context.DrawMesh(*this, mesh, MainTexture(), groupAlpha);
}

}  // namespace engine
