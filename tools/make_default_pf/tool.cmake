# Writes the two default data files into the run folder's Default folder at build time. The
# program's own pages settle them, reading the settings file and translations of the run folder.
add_executable(make_default_pf ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(make_default_pf PRIVATE cps_gui)
set(CPS_DEFAULT_PF ${CPS_RUN_DIR}/Default/Default_CN.PF ${CPS_RUN_DIR}/Default/Default_EN.PF)
add_custom_command(OUTPUT ${CPS_DEFAULT_PF}
  COMMAND make_default_pf ${CPS_RUN_DIR}/Default
  WORKING_DIRECTORY ${CPS_RUN_DIR}
  DEPENDS make_default_pf ${CPS_RUN_DIR}/Config/SYS_CONFIG.ini ${CPS_RUN_DIR}/Config/English.qm
          ${CPS_RUN_DIR}/Config/Chinese.qm
  COMMENT "Writing the default data files" VERBATIM)
add_custom_target(cps_default_pf DEPENDS ${CPS_DEFAULT_PF})
add_dependencies(cps_run_folder cps_default_pf)
