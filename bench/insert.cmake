vek_add_bench(bench_insert SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_insert.cpp LIBS vek_tags)
