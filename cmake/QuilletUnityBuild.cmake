# A unity build compiles a library's files in batches, one translation unit
# per batch: Qt's and the standard library's headers, and the templates they
# instantiate, are then parsed and compiled once per batch instead of once per
# file, which more than halves a clean build. The batches are still many, so
# all cores stay busy.
#
# Files of a batch share one translation unit, so two files of a library must
# not define the same file-local name (a helper in an anonymous namespace, a
# static function) and a .cpp must not say `using namespace` at file scope;
# HACKING.md says how to read and mend such a clash.
#
# A file that includes the headers of X11, xcb, GLib or libevdev compiles on
# its own: their macros (None, Bool, Status, True, signals …) break the Qt
# headers of the files after it in a batch. That is found from its #include
# lines, so a new file needs no list.
#
# -DQUILLET_UNITY=OFF compiles each file on its own (quicker to rebuild after
# editing one file of a large batch).
option(QUILLET_UNITY "Compile each library's files in batches" ON)
set(QUILLET_UNITY_BATCH_SIZE 12 CACHE STRING "Files per unity batch")

function(quillet_unity target)
  if(QUILLET_UNITY)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLET_UNITY_BATCH_SIZE})
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    foreach(source ${sources})
      file(STRINGS ${source} system_macros REGEX "^#include <(X11|xcb|atspi|glib|gio|libevdev)/")
      if(system_macros)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
          PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
endfunction()
