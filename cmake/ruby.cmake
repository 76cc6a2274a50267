# Locates the Ruby C API and provides orven_ruby_extension().
#
# Native build: the machine's Ruby (RbConfig tells where its headers and library are).
# Windows build (cross-compiled): ORVEN_WIN_RUBY_PREFIX names an installed Windows Ruby.

add_library(ruby_api INTERFACE)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/OrvenWindows.cmake)
  orven_find_windows_ruby()
  target_link_libraries(ruby_api INTERFACE orven::windows_ruby)
else()
  find_program(RUBY_EXECUTABLE NAMES ruby REQUIRED)
  execute_process(
    COMMAND ${RUBY_EXECUTABLE} -e "print RbConfig::CONFIG.values_at('rubyhdrdir','rubyarchhdrdir','libdir','RUBY_SO_NAME').join(';')"
    OUTPUT_VARIABLE _ruby_cfg COMMAND_ERROR_IS_FATAL ANY)
  list(GET _ruby_cfg 0 RUBY_HDR_DIR)
  list(GET _ruby_cfg 1 RUBY_ARCH_HDR_DIR)
  list(GET _ruby_cfg 2 _ruby_libdir)
  list(GET _ruby_cfg 3 _ruby_so_name)
  find_library(RUBY_LIBRARY NAMES ${_ruby_so_name} HINTS ${_ruby_libdir} REQUIRED)
  target_include_directories(ruby_api SYSTEM INTERFACE ${RUBY_HDR_DIR} ${RUBY_ARCH_HDR_DIR})
  target_link_libraries(ruby_api INTERFACE ${RUBY_LIBRARY})
endif()

# A Ruby extension: a loadable module named <name>.so in the Ruby directory of the build. On Windows its
# exports and module name come from the .def file `def`.
function(orven_ruby_extension target name def)
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME ${name} SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${ORVEN_RUBY_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${ORVEN_RUBY_DIR}
    BUILD_RPATH "$ORIGIN")
  target_link_libraries(${target} PRIVATE ruby_api)
  if(WIN32)
    orven_windows_extension(${target} DEF ${def})
  else()
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
