#pragma once
// Registers the render module's resource loaders: "Sprites/Bubbles/Red" loads assets/Sprites/
// Bubbles/Red.png as a Sprite of the whole image (pivot at its centre, 100 pixels per unit) or as
// a Texture2D. Call once at start-up; calling again changes nothing.
namespace engine {

void RegisterRenderLoaders();

}  // namespace engine
