zanth_bench(bench_native ${CMAKE_CURRENT_SOURCE_DIR}/native.cpp DEPS recognition_bindings)
add_dependencies(bench_native mediapipe_jni)
