#pragma once
// Layout interfaces. A layout element reports the sizes it wants along each axis; a negative value
// means "no opinion", and where several elements of one object give a value, the one with the
// highest priority wins. A layout controller sets sizes and positions: self controllers (size
// fitters) size their own rectangle, group controllers (layout groups) place their children.
// The layout rebuild asks every element for its input (children before parents) and then lets
// the controllers act (parents before children), first horizontally, then vertically.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    [[nodiscard]] virtual float MinWidth() const { return -1; }
    [[nodiscard]] virtual float PreferredWidth() const { return -1; }
    [[nodiscard]] virtual float FlexibleWidth() const { return -1; }
    [[nodiscard]] virtual float MinHeight() const { return -1; }
    [[nodiscard]] virtual float PreferredHeight() const { return -1; }
    [[nodiscard]] virtual float FlexibleHeight() const { return -1; }
    [[nodiscard]] virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls its own rectangle (run before the group controllers of the same object).
class ILayoutSelfController : public ILayoutController {};

// Elements whose object should not be placed by a parent layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    [[nodiscard]] virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
