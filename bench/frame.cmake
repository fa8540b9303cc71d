zanth_bench(bench_frame ${CMAKE_CURRENT_SOURCE_DIR}/frame.cpp DEPS engine_tween engine_testing)
