# Benchmark: load + save of a full data file. Run from the run folder: ../bench_image [file] [rounds]
add_executable(bench_image ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(bench_image PRIVATE cps_core)
set_target_properties(bench_image PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
