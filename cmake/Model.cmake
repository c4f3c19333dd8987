# zan_model: the sources of sections/, offer/ and casing/ (not their views/
# subfolders, which build zan_<path>_views libraries of their own through the
# folders' CMakeLists.txt).
file(GLOB_RECURSE ZAN_MODEL_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/sections/*.cpp ${CMAKE_SOURCE_DIR}/sections/*.h
     ${CMAKE_SOURCE_DIR}/offer/*.cpp ${CMAKE_SOURCE_DIR}/offer/*.h
     ${CMAKE_SOURCE_DIR}/casing/*.cpp ${CMAKE_SOURCE_DIR}/casing/*.h)
list(FILTER ZAN_MODEL_SOURCES EXCLUDE REGEX "/views/")

# The section kinds: every folder sections/<kind>/ with a Registration.cpp
# defines RegistraSezioni_<kind>(CRegistroSezioni&). The generated list calls
# each one, so that the registry knows every kind and the linker keeps every
# kind's objects (nothing else needs to name them).
file(GLOB ZAN_KIND_REGISTRATIONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sections/*/Registration.cpp)
list(SORT ZAN_KIND_REGISTRATIONS)
set(ZAN_KIND_DECLS "")
set(ZAN_KIND_CALLS "")
foreach(reg IN LISTS ZAN_KIND_REGISTRATIONS)
  get_filename_component(dir ${reg} DIRECTORY)
  get_filename_component(kind ${dir} NAME)
  if(NOT kind MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "sections/${kind}/: a kind folder's name must be an identifier")
  endif()
  string(APPEND ZAN_KIND_DECLS "void RegistraSezioni_${kind}(CRegistroSezioni&);\n")
  string(APPEND ZAN_KIND_CALLS "    RegistraSezioni_${kind}(r);\n")
endforeach()
set(ZAN_KIND_LIST ${CMAKE_BINARY_DIR}/generated/sections/KindList.cpp)
file(CONFIGURE OUTPUT ${ZAN_KIND_LIST} CONTENT
"// Generated from the folders sections/*/Registration.cpp: do not edit.
#include \"sections/framework/SectionKinds.h\"

namespace zan {
${ZAN_KIND_DECLS}
void RegistraTutteLeSezioni(CRegistroSezioni& r) {
${ZAN_KIND_CALLS}}

} // namespace zan
")
list(APPEND ZAN_MODEL_SOURCES ${ZAN_KIND_LIST})

if(ZAN_MODEL_SOURCES)
  add_library(zan_model STATIC ${ZAN_MODEL_SOURCES})
  zan_target_common(zan_model)
  set_target_properties(zan_model PROPERTIES AUTOMOC ON)
  target_precompile_headers(zan_model PRIVATE <QtCore/QString> <QtCore/QList> <QtCore/QMap> <vector> <string>)
  target_link_libraries(zan_model PUBLIC Qt6::Core zan_foundation_db zan_foundation_util zan_foundation_text
                        zan_foundation_config zan_airprops_gas zan_airprops_formula zan_platform_db zan_platform_fileio zan_platform_profile zan_platform_ui
                        zan_platform_zip)
  # The section symbols draw pictures on device contexts; the data sheets are grids with fan charts.
  target_link_libraries(zan_model PUBLIC zan_foundation_grid zan_foundation_pictures zan_platform_gdi zan_airprops_charts)
  # The workshop export writes the panel openings into a worksheet.
  target_link_libraries(zan_model PUBLIC zan_platform_office)
  # The coils rate, select and price through the coil component.
  target_link_libraries(zan_model PUBLIC zan_components_coilcalc)
  # The steam humidifier sizes its producers and atomisers through the humidifier maker's component.
  target_link_libraries(zan_model PUBLIC zan_components_humidifier)
  # The heat-recovery sections select their exchangers through the selection component.
  target_link_libraries(zan_model PUBLIC zan_components_hxselect)
endif()
