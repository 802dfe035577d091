vek_add_bench(bench_edittag SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_edittag.cpp LIBS vek_app)
