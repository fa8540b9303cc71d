zanth_bench(bench_frame_cpu ${CMAKE_CURRENT_SOURCE_DIR}/frame_cpu.cpp DEPS app_boot engine_platform
            engine_media engine_testing)
