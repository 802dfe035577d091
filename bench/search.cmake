vek_add_bench(bench_search SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_search.cpp LIBS vek_editor)
