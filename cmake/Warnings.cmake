# Our own targets build with every warning on and treated as an error.
function(ludo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
