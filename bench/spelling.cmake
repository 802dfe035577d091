find_package(PkgConfig REQUIRED)
vek_add_bench(bench_spelling SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_spelling.cpp LIBS vek_editor)
pkg_check_modules(BENCH_HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
target_link_libraries(bench_spelling PRIVATE PkgConfig::BENCH_HUNSPELL)
