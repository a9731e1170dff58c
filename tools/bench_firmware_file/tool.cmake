# Firmware and flash data files in the batch update dialog: how fast a file that cannot fit the
# radio is refused, how long the window stops while a file is checked, and what sixteen workers
# hold of one firmware file.
add_executable(bench_firmware_file ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(bench_firmware_file PRIVATE cps_gui)
target_include_directories(bench_firmware_file PRIVATE ${CMAKE_SOURCE_DIR})
