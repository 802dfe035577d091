vek_add_bench(bench_checks SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_checks.cpp LIBS vek_checks)
