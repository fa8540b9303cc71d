zanth_bench(bench_physics ${CMAKE_CURRENT_SOURCE_DIR}/physics.cpp DEPS engine_physics engine_testing engine_core)
