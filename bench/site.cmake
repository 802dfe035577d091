vek_add_bench(bench_site SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_site.cpp LIBS vek_site vek_editor)
