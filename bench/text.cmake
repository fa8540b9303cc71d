zanth_bench(bench_text ${CMAKE_CURRENT_SOURCE_DIR}/text.cpp DEPS engine_render engine_core)
