#pragma once
// Something whose opacity can be read and set: sprite renderers, images, labels and canvas groups
// implement it so that fades work on any of them.
namespace engine {

class IFadeable {
public:
    virtual ~IFadeable() = default;
    [[nodiscard]] virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
