# Icon generator (run by hand; its pictures are committed under resources/) and the copy of the
# about picture into the run folder.
add_executable(cps_make_icons ${CMAKE_CURRENT_LIST_DIR}/make_icons.cpp)
target_link_libraries(cps_make_icons PRIVATE Qt6::Gui)
set_target_properties(cps_make_icons PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/make_icons)

set(CPS_ABOUT_PICTURE "${CMAKE_SOURCE_DIR}/resources/PIC/About Software.png")
add_custom_command(OUTPUT "${CPS_RUN_DIR}/PIC/About Software.png"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CPS_ABOUT_PICTURE}" "${CPS_RUN_DIR}/PIC/About Software.png"
  DEPENDS "${CPS_ABOUT_PICTURE}" VERBATIM)
add_custom_target(cps_about_picture DEPENDS "${CPS_RUN_DIR}/PIC/About Software.png")
add_dependencies(cps_run_folder cps_about_picture)
