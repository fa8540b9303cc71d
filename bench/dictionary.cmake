zanth_bench(bench_dictionary ${CMAKE_CURRENT_SOURCE_DIR}/dictionary.cpp DEPS dictionary_views
            engine_testing)
