# Times the load of the memory channel page with all 1000 channels present; optionally saves a
# picture of the page. Run it from the run folder: ../bench_channels [picture.png]
add_executable(bench_channels ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(bench_channels PRIVATE cps_gui)
set_target_properties(bench_channels PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
