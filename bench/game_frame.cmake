zanth_bench(bench_game_frame ${CMAKE_CURRENT_SOURCE_DIR}/game_frame.cpp DEPS game_levelscenes
            engine_platform engine_testing)
