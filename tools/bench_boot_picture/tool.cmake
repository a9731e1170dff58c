# Power-on picture benchmark: the whole picture sent to the simulated radio paced at 9600 baud.
if(NOT UNIX)  # runs on the simulated radio, which needs pseudo-terminals
  return()
endif()
add_executable(bench_boot_picture ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(bench_boot_picture PRIVATE sim_radio_lib)
