# Timing of the CHIRP CSV export and import of a full table of 1000 memory channels.
add_executable(bench_csv ${CMAKE_CURRENT_LIST_DIR}/bench_csv.cpp)
target_link_libraries(bench_csv PRIVATE cps_gui)
