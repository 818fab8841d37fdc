# One target carries the warning and sanitizer flags for every target of the project.
add_library(milnesta_warnings INTERFACE)
target_compile_options(milnesta_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  -Wnon-virtual-dtor -Woverloaded-virtual -Wformat=2)
if(MILNESTA_SANITIZE)
  target_compile_options(milnesta_warnings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(milnesta_warnings INTERFACE -fsanitize=address,undefined)
endif()
