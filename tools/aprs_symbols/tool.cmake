# Generator of the APRS symbol pictures (run by hand; its pictures are committed under
# resources/ICON/APRS_Symbol): aprs_symbols <output folder>
add_executable(aprs_symbols ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(aprs_symbols PRIVATE cps_core Qt6::Gui)
set_target_properties(aprs_symbols PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/aprs_symbols)
