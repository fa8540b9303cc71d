#include "app/recognition/engine/InteractiveSLRSample.h"

namespace recognition {

InteractiveSLRSample::InteractiveSLRSample() : DynamicSlrComponent(Tag, Process()) {
    drawPose = true;
    tapToTrigger = true;
}

DynamicSlrProcess& InteractiveSLRSample::Process() {
    static auto* process = new DynamicSlrProcess();  // outlives every sample; see the class
    return *process;
}

}  // namespace recognition
