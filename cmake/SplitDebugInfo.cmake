# A program that travels with the user's games (the game program, copied into every
# project as Game.exe) is built without debug information in it: the debug information
# goes to <program>.debug beside it, which the debugger still finds through the link
# the program keeps. Other programs keep theirs in the build tree.
function(milnesta_split_debug_info target)
  if(NOT CMAKE_OBJCOPY)
    message(WARNING "no objcopy: ${target} keeps its debug information")
    return()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=$<TARGET_FILE:${target}>.debug
            $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()
