zanth_bench(bench_grid ${CMAKE_CURRENT_SOURCE_DIR}/grid.cpp DEPS game_level game_bubbles engine_testing)
