# Warnings are errors on our own code only; Qt and system headers come in as
# system includes and are not affected.
function(quillet_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
