# Everything in image/ is core (no Qt Widgets).
file(GLOB _area_core CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
list(APPEND CPS_CORE_SOURCES ${_area_core})
