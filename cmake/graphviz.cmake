# Graphviz's dot layout as a library, target qh_graphviz: Debian's shared
# libraries on Linux, which load the dot layout plugin as the system configures
# it; on Windows the static ones that scripts/build-windows-deps.sh builds into
# the dependency cache, with the plugin linked in (QH_GRAPHVIZ_STATIC).
add_library(qh_graphviz INTERFACE)
if(WIN32)
  set(paths)
  foreach(lib gvplugin_dot_layout dotgen gvc common pack label xdot pathplan cgraph cdt)
    find_library(QH_GRAPHVIZ_${lib} NAMES ${lib} PATHS ${QUILLHAVEN_WINDOWS_DEPS}/lib/graphviz
                 NO_DEFAULT_PATH REQUIRED)
    list(APPEND paths ${QH_GRAPHVIZ_${lib}})
  endforeach()
  target_include_directories(qh_graphviz INTERFACE ${QUILLHAVEN_WINDOWS_DEPS}/include)
  # Static libraries resolve in order, and gvc and common call each other: the
  # list is named twice.
  target_link_libraries(qh_graphviz INTERFACE ${paths} ${paths})
  target_compile_definitions(qh_graphviz INTERFACE QH_GRAPHVIZ_STATIC)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(QH_GVC REQUIRED IMPORTED_TARGET libgvc libcgraph)
  target_link_libraries(qh_graphviz INTERFACE PkgConfig::QH_GVC)
endif()
