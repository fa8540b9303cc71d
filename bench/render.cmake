zanth_bench(bench_render ${CMAKE_CURRENT_SOURCE_DIR}/render.cpp DEPS engine_render engine_platform engine_core)
