zanth_bench(bench_media ${CMAKE_CURRENT_SOURCE_DIR}/media.cpp DEPS engine_media)
