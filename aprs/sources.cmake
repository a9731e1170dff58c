# <area>/core/*.cpp is core (no Qt Widgets); <area>/*.cpp is GUI.
file(GLOB _area_core CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/core/*.cpp ${CMAKE_CURRENT_LIST_DIR}/core/*.h)
file(GLOB _area_gui CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
list(APPEND CPS_CORE_SOURCES ${_area_core})
list(APPEND CPS_GUI_SOURCES ${_area_gui})
