# zan_model: the sources of sections/, offer/ and casing/ (not their views/
# subfolders, which build zan_<path>_views libraries of their own through the
# folders' CMakeLists.txt).
file(GLOB_RECURSE ZAN_MODEL_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/sections/*.cpp ${CMAKE_SOURCE_DIR}/sections/*.h
     ${CMAKE_SOURCE_DIR}/offer/*.cpp ${CMAKE_SOURCE_DIR}/offer/*.h
     ${CMAKE_SOURCE_DIR}/casing/*.cpp ${CMAKE_SOURCE_DIR}/casing/*.h)
list(FILTER ZAN_MODEL_SOURCES EXCLUDE REGEX "/views/")
if(ZAN_MODEL_SOURCES)
  add_library(zan_model STATIC ${ZAN_MODEL_SOURCES})
  zan_target_common(zan_model)
  set_target_properties(zan_model PROPERTIES AUTOMOC ON)
  target_precompile_headers(zan_model PRIVATE <QtCore/QString> <QtCore/QList> <QtCore/QMap> <vector> <string>)
  target_link_libraries(zan_model PUBLIC Qt6::Core zan_foundation_db zan_foundation_util zan_foundation_text
                        zan_foundation_config zan_airprops_formula zan_platform_db zan_platform_ui)
endif()
