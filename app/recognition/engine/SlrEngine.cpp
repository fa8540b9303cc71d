#include "app/recognition/engine/SlrEngine.h"

namespace recognition {

SlrEngine::SlrEngine() : DynamicSlrComponent(Tag, Process()) {}

DynamicSlrProcess& SlrEngine::Process() {
    static auto* process = new DynamicSlrProcess();  // outlives every engine; see the class
    return *process;
}

}  // namespace recognition
