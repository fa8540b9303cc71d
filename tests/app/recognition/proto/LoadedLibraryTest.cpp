// The app and a library it loads share one registration of the schema files: a second copy of
// the generated classes in the process would abort while loading. Executables of the sanitizer
// build export their symbols, which hides a second copy behind the first; the plain build is
// where a second copy shows.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "app/recognition/proto/dynamic_slr_interface.pb.h"

namespace {

TEST(RecognitionProto, ALoadedLibrarySharesTheAppsMessageClasses) {
    const void* ours = Quor::Bindings::DynamicSLR::DynamicSLREmpty::descriptor();
    void* library = dlopen(RECOGNITION_PROTO_PROBE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using Probe = const void* (*)();
    const auto probe = reinterpret_cast<Probe>(dlsym(library, "ProbeDescriptor"));
    ASSERT_NE(probe, nullptr) << dlerror();
    EXPECT_EQ(probe(), ours);
    dlclose(library);
}

}  // namespace
