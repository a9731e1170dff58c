# Start-up and language-switch benchmark of the main window; also takes its screenshots.
add_executable(cps_shell_bench ${CMAKE_CURRENT_LIST_DIR}/shell_bench.cpp)
target_link_libraries(cps_shell_bench PRIVATE cps_gui)
set_target_properties(cps_shell_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/shell_bench)
add_dependencies(cps_shell_bench cps_run_folder cps_translations)
