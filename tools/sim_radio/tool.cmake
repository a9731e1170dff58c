# The simulated radio: a library the link tests and the link benchmark use in-process, and a
# program that plays the radio on a pseudo-terminal for trying the tool by hand. Pseudo-terminals
# are a POSIX facility, so the simulator and what runs on it are built there only.
if(NOT UNIX)
  return()
endif()
add_library(sim_radio_lib STATIC ${CMAKE_CURRENT_LIST_DIR}/Sim_Radio.cpp ${CMAKE_CURRENT_LIST_DIR}/Sim_Service_Peer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sim_Bootloader.cpp)
target_include_directories(sim_radio_lib PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(sim_radio_lib PUBLIC cps_core)
set_target_properties(sim_radio_lib PROPERTIES AUTOMOC ON)

add_executable(sim_radio ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(sim_radio PRIVATE sim_radio_lib)
