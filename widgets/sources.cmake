# Everything in widgets/ is GUI.
file(GLOB _area_gui CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
list(APPEND CPS_GUI_SOURCES ${_area_gui})
