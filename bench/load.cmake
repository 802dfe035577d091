vek_add_bench(bench_load SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_load.cpp LIBS vek_editor)
