# Helpers for the Windows (mingw-w64) build of Ruby extensions.
#
#   include(cmake/windows/OrvenWindows.cmake)      # after project(), with cmake/mingw-w64.cmake
#   add_library(mylib MODULE ...)
#   orven_windows_extension(mylib DEF path/to/mylib.def)
#   orven_windows_check_dll(mylib MODULE brask_lib.so EXPORTS Init_mylib)
#
# The Windows Ruby named by ORVEN_WIN_RUBY_PREFIX becomes the imported target orven::windows_ruby, with
# ORVEN_WIN_RUBY_VERSION (e.g. 3.1.0), ORVEN_WIN_RUBY_PLATFORM (x64-mingw32) and ORVEN_WIN_RUBY_DLL (e.g.
# x64-msvcrt-ruby310.dll) set for the caller.

set(ORVEN_WIN32_WINNT 0x0601 CACHE STRING
    "_WIN32_WINNT for the Windows build: the oldest Windows whose API the library may import")
set(_orven_windows_dir "${CMAKE_CURRENT_LIST_DIR}")

# orven_find_windows_ruby(): defines orven::windows_ruby (called by orven_windows_extension; call it
# directly to link other targets against the Windows Ruby).
function(orven_find_windows_ruby)
  if(TARGET orven::windows_ruby)
    return()
  endif()
  set(prefix "${ORVEN_WIN_RUBY_PREFIX}")
  file(GLOB rbconfig "${prefix}/lib/ruby/[0-9]*/*/rbconfig.rb")
  list(LENGTH rbconfig n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "No Windows Ruby in '${prefix}' (ORVEN_WIN_RUBY_PREFIX): "
                        "run scripts/windows/build-ruby.sh (rbconfig.rb found: '${rbconfig}')")
  endif()
  get_filename_component(archdir "${rbconfig}" DIRECTORY)
  get_filename_component(platform "${archdir}" NAME)
  get_filename_component(version "${archdir}" DIRECTORY)
  get_filename_component(version "${version}" NAME)
  set(hdrdir "${prefix}/include/ruby-${version}")
  file(GLOB implib "${prefix}/lib/lib*-ruby*.dll.a")
  list(LENGTH implib n)
  if(NOT n EQUAL 1 OR NOT EXISTS "${hdrdir}/ruby.h" OR NOT EXISTS "${hdrdir}/${platform}/ruby/config.h")
    message(FATAL_ERROR "Incomplete Windows Ruby in '${prefix}': headers ${hdrdir}, import library ${implib}")
  endif()
  # lib<dll name>.dll.a imports from <dll name>.dll.
  get_filename_component(so_name "${implib}" NAME)
  string(REGEX REPLACE "^lib(.*)\\.dll\\.a$" "\\1" so_name "${so_name}")

  # Defines Ruby's own build used that change how its headers and the C runtime's read (file offsets,
  # time_t); the Windows API level is the project's choice (ORVEN_WIN32_WINNT).
  file(STRINGS "${rbconfig}" line REGEX "CONFIG\\[\"(CPPFLAGS|DEFS)\"\\] = ")
  string(REGEX MATCHALL "-D[A-Za-z0-9_]+(=[^ \"$]+)?" defines "${line}")
  list(FILTER defines EXCLUDE REGEX "^-D_WIN32_WINNT")
  list(TRANSFORM defines REPLACE "^-D" "")

  # Link against Ruby's API only, never its replacements of system functions (ruby-api-implib.sh).
  get_filename_component(implib_name "${implib}" NAME)
  set(api_implib "${CMAKE_BINARY_DIR}/orven-windows/${implib_name}")
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/orven-windows")
  execute_process(
    COMMAND bash "${_orven_windows_dir}/../../scripts/windows/ruby-api-implib.sh" "${implib}" "${api_implib}"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Could not make Ruby's API import library from '${implib}'")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${implib}")

  add_library(orven::windows_ruby UNKNOWN IMPORTED GLOBAL)
  set_target_properties(orven::windows_ruby PROPERTIES
    IMPORTED_LOCATION "${api_implib}"
    INTERFACE_INCLUDE_DIRECTORIES "${hdrdir};${hdrdir}/${platform}"
    INTERFACE_COMPILE_DEFINITIONS "${defines};_WIN32_WINNT=${ORVEN_WIN32_WINNT}")
  set(ORVEN_WIN_RUBY_VERSION "${version}" CACHE INTERNAL "")
  set(ORVEN_WIN_RUBY_PLATFORM "${platform}" CACHE INTERNAL "")
  set(ORVEN_WIN_RUBY_DLL "${so_name}.dll" CACHE INTERNAL "")
  message(STATUS "Windows Ruby ${version} (${platform}, ${so_name}.dll): ${prefix}")
endfunction()

# orven_windows_extension(<target> DEF <file.def>)
# Makes <target> a Ruby extension DLL for Windows: the .so ending Ruby loads, the exports and the module
# name from the .def file (nothing else exported), the C and C++ runtimes of the compiler linked in
# statically (the DLL then needs only Windows' own DLLs and Ruby's), and the Windows Ruby's headers and
# import library.
function(orven_windows_extension target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DEF" "")
  if(NOT arg_DEF)
    message(FATAL_ERROR "orven_windows_extension(${target}): DEF <file> is required")
  endif()
  orven_find_windows_ruby()
  get_filename_component(def "${arg_DEF}" ABSOLUTE)
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".so" LINK_DEPENDS "${def}")
  target_link_libraries(${target} PRIVATE orven::windows_ruby)
  target_link_options(${target} PRIVATE
    "${def}" -static -static-libgcc -static-libstdc++ -Wl,--exclude-all-symbols)
endfunction()

# orven_windows_check_dll(<target> MODULE <name> EXPORTS <name>...)
# After each link, checks the DLL's format, exports, module name and imports (scripts/windows/check-dll.sh)
# and fails the build if they are not as expected.
function(orven_windows_check_dll target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "MODULE" "EXPORTS")
  if(NOT arg_MODULE OR NOT arg_EXPORTS)
    message(FATAL_ERROR "orven_windows_check_dll(${target}): MODULE and EXPORTS are required")
  endif()
  get_filename_component(script "${_orven_windows_dir}/../../scripts/windows/check-dll.sh" ABSOLUTE)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND bash "${script}" --module "${arg_MODULE}" "$<TARGET_FILE:${target}>" ${arg_EXPORTS}
    VERBATIM)
endfunction()
