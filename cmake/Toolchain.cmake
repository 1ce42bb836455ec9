# Compiler flags shared by every target of the project.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

set(MARIMBOLA_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# MARIMBOLA_SANITIZE=thread builds with ThreadSanitizer instead, for the code that crosses threads.
if(MARIMBOLA_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  add_compile_definitions(MARIMBOLA_SANITIZED=1)
elseif(MARIMBOLA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(MARIMBOLA_SANITIZED=1)
endif()

if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_definitions(MARIMBOLA_DEBUG_BUILD=1)
endif()
