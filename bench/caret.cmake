vek_add_bench(bench_caret SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_caret.cpp LIBS vek_tags)
