zanth_bench(bench_storage ${CMAKE_CURRENT_SOURCE_DIR}/storage.cpp DEPS engine_storage)
