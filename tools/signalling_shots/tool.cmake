# Pictures of the signalling pages in the main window, in both languages.
add_executable(cps_signalling_shots ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(cps_signalling_shots PRIVATE cps_gui)
set_target_properties(cps_signalling_shots PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/signalling_shots)
add_dependencies(cps_signalling_shots cps_run_folder cps_translations)
