# Pictures of the service tools as a user meets them without a programming cable, both languages.
add_executable(cps_service_shots ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(cps_service_shots PRIVATE cps_gui)
set_target_properties(cps_service_shots PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/service_shots)
add_dependencies(cps_service_shots cps_run_folder cps_translations)
