vek_add_bench(bench_lists SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_lists.cpp LIBS vek_dialogs)
