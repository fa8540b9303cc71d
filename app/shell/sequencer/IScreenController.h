#pragma once
// IScreenController: the screen controller a sequencer is linked to in the scene. The sequencer
// only keeps the link; it asks nothing of the controller.
namespace shell {

class IScreenController {
public:
    virtual ~IScreenController() = default;
};

}  // namespace shell
