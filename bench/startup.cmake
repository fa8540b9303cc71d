# Start-up time of the app binary (a plain program, not a Google Benchmark: it execs zanth). Run it
# through bench/startup.sh, which gives it a display.
add_executable(bench_startup ${CMAKE_CURRENT_SOURCE_DIR}/startup.cpp)
target_link_libraries(bench_startup PRIVATE zanth_warnings)
