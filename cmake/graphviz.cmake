# Graphviz's dot layout as a library, target qh_graphviz: Debian's shared
# libraries on Linux, the static ones that scripts/build-windows-deps.sh builds
# into the dependency cache on Windows. The dot layout plugin is linked in
# directly, so no plugin is looked for at run time.
add_library(qh_graphviz INTERFACE)
if(WIN32)
  # Static libraries resolve in order: gvc and common call each other.
  set(libs gvplugin_dot_layout dotgen gvc common pack label xdot pathplan gvc common cgraph cdt)
  set(paths)
  foreach(lib IN LISTS libs)
    find_library(QH_GRAPHVIZ_${lib} NAMES ${lib} PATHS ${QUILLHAVEN_WINDOWS_DEPS}/lib NO_DEFAULT_PATH REQUIRED)
    list(APPEND paths ${QH_GRAPHVIZ_${lib}})
  endforeach()
  target_include_directories(qh_graphviz INTERFACE ${QUILLHAVEN_WINDOWS_DEPS}/include)
  # The headers declare DLL imports unless told that the library is linked in.
  target_compile_definitions(qh_graphviz INTERFACE EXPORT_CGRAPH EXPORT_CDT)
  target_link_libraries(qh_graphviz INTERFACE ${paths})
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(QH_GVC REQUIRED IMPORTED_TARGET libgvc libcgraph)
  find_library(QH_DOT_PLUGIN gvplugin_dot_layout PATH_SUFFIXES graphviz REQUIRED)
  target_link_libraries(qh_graphviz INTERFACE ${QH_DOT_PLUGIN} PkgConfig::QH_GVC)
endif()
