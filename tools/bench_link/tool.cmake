# Link benchmark: a full read and a full write against the simulated radio paced at 921600 baud.
if(NOT UNIX)  # runs on the simulated radio, which needs pseudo-terminals
  return()
endif()
add_executable(bench_link ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(bench_link PRIVATE sim_radio_lib)
