# <area>/core/*.cpp is core (no Qt Widgets); <area>/*.cpp is GUI.
file(GLOB _area_core CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/core/*.cpp ${CMAKE_CURRENT_LIST_DIR}/core/*.h)
file(GLOB _area_gui CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
list(APPEND CPS_CORE_SOURCES ${_area_core})
list(APPEND CPS_GUI_SOURCES ${_area_gui})
# The symbol pictures (drawn by tools/aprs_symbols) and their resource list.
list(APPEND CPS_GUI_SOURCES ${CMAKE_SOURCE_DIR}/resources/ICON/APRS_Symbol/aprs_symbols.qrc)
