zanth_bench(bench_ui ${CMAKE_CURRENT_SOURCE_DIR}/ui.cpp DEPS engine_ui engine_platform engine_core)
