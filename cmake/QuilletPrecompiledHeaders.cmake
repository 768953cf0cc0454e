# Almost every file parses the same Qt and standard headers; parsing them once
# per library instead of once per file is most of a clean build's time.
# QUILLET_PCH=OFF compiles without them (to check that every file still
# includes what it uses).
option(QUILLET_PCH "Precompile the Qt and standard headers of each library" ON)

set(QUILLET_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

# quillet_precompile(<target> COMMON|WIDGETS|TESTS)
function(quillet_precompile target set)
  if(NOT QUILLET_PCH)
    return()
  endif()
  if(set STREQUAL "COMMON")
    set(header QuilletCommon.h)
  elseif(set STREQUAL "WIDGETS")
    set(header QuilletWidgets.h)
  else()
    set(header QuilletTests.h)
  endif()
  target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${QUILLET_PCH_DIR}/${header}>")
  quillet_pch_options(${target})
endfunction()

# For a target that uses another's precompiled header (REUSE_FROM) as well.
#
# GCC 12 reports false positives inside std::string and std::vector (a memcpy
# "out of the bounds" of a moved string, overlapping copies) once their
# headers come from a precompiled header: it no longer treats the inlined
# library code as a system header's. Marking the precompiled header as a
# system header (#pragma GCC system_header) does not help, and no narrower set
# of headers avoids it, since every Qt header brings <string>. These four are
# therefore off where a precompiled header is used; the fuzz build (clang,
# without precompiled headers) and a build with QUILLET_PCH=OFF still check
# them.
function(quillet_pch_options target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE
      -Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow -Wno-restrict)
  endif()
  if(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # When ccache has to preprocess (no direct hit), the output names the
    # precompiled header instead of repeating its text.
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# With ccache present every compile goes through it. A file compiled against a
# precompiled header can only be cached when ccache is told to take the
# header's macros and time stamps as they are, and the header, written moments
# before, as settled; this is set for Quillet's compiles alone, not in the
# user's ccache configuration.
function(quillet_compiler_launcher)
  find_program(CCACHE_PROGRAM ccache)
  if(NOT CCACHE_PROGRAM)
    return()
  endif()
  set(launcher ${CCACHE_PROGRAM})
  if(QUILLET_PCH)
    set(launcher ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${CCACHE_PROGRAM})
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
endfunction()
