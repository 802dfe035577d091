vek_add_bench(bench_preview SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_preview.cpp LIBS vek_app)
target_compile_definitions(bench_preview PRIVATE VEK_PREVIEW_MODULE_FILE="$<TARGET_FILE:vekpreviewengine>")
add_dependencies(bench_preview vekpreviewengine)
