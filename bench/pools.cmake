zanth_bench(bench_pools ${CMAKE_CURRENT_SOURCE_DIR}/pools.cpp DEPS game_bubbles game_scenes
            game_systems engine_testing)
