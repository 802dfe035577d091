vek_add_bench(bench_recovery SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_recovery.cpp LIBS vek_editor)
