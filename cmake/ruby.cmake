# Locates the Ruby C API and provides orven_ruby_extension().
#
# Native build: the machine's Ruby (RbConfig tells where its headers and library are).
# Cross build: ORVEN_WIN_RUBY_PREFIX names an installed Windows Ruby.

if(CMAKE_CROSSCOMPILING)
  set(ORVEN_WIN_RUBY_PREFIX "" CACHE PATH "Installed x64-mingw32 Ruby to build against")
  file(GLOB _ruby_hdr LIST_DIRECTORIES true "${ORVEN_WIN_RUBY_PREFIX}/include/ruby-*")
  file(GLOB _ruby_implib "${ORVEN_WIN_RUBY_PREFIX}/lib/libx64-*-ruby*.dll.a")
  if(NOT _ruby_hdr OR NOT _ruby_implib)
    message(FATAL_ERROR "No Windows Ruby under ORVEN_WIN_RUBY_PREFIX='${ORVEN_WIN_RUBY_PREFIX}'")
  endif()
  set(RUBY_HDR_DIR ${_ruby_hdr})
  set(RUBY_ARCH_HDR_DIR ${_ruby_hdr}/x64-mingw32)
  set(RUBY_LIBRARY ${_ruby_implib})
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
endif()

add_library(ruby_api INTERFACE)
target_include_directories(ruby_api SYSTEM INTERFACE ${RUBY_HDR_DIR} ${RUBY_ARCH_HDR_DIR})
target_link_libraries(ruby_api INTERFACE ${RUBY_LIBRARY})

# A Ruby extension: a loadable module named <name>.so in the Ruby directory of the build.
function(orven_ruby_extension target name)
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME ${name} SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${ORVEN_RUBY_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${ORVEN_RUBY_DIR}
    BUILD_RPATH "$ORIGIN")
  target_link_libraries(${target} PRIVATE ruby_api)
  if(NOT WIN32)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
