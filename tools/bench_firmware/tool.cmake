# Firmware update benchmark: sixteen simulated bootloaders paced at 115200 baud, updated at once.
if(NOT UNIX)  # runs on the simulated radio, which needs pseudo-terminals
  return()
endif()
add_executable(bench_firmware ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(bench_firmware PRIVATE sim_radio_lib)
