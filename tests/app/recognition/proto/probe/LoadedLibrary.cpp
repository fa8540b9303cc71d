// A library loaded at run time that links the message classes, as the native stand-in does.

#include "app/recognition/proto/dynamic_slr_interface.pb.h"

extern "C" const void* ProbeDescriptor() {
    return Quor::Bindings::DynamicSLR::DynamicSLREmpty::descriptor();
}
