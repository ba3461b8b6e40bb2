# Precompiled headers: the standard and library headers that most sources include, parsed once a target instead of
# once a source. By default only in the unoptimised builds (debug, sanitize): with a precompiled header, gcc 12's
# optimiser reports false -Warray-bounds errors from the standard library's inlined string copies, which the same
# sources without one do not get. The release build, without them, still finds a source that leaves out an include
# it needs. clang-tidy cannot read gcc's precompiled headers: tools/check_tidy drops them from the commands it runs.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(precompile_by_default ON)
else()
  set(precompile_by_default OFF)
endif()
option(NELVA_PRECOMPILED_HEADERS "Precompile the standard and library headers that most sources include"
  ${precompile_by_default})

# The standard headers that at least half of the game's sources reach, and the engine's maths and log, which every
# source of the engine and above reaches.
set(NELVA_ENGINE_HEADERS <algorithm> <array> <coroutine> <functional> <map> <memory> <optional> <span> <string>
  <string_view> <unordered_map> <vector> <fmt/core.h> <glm/gtc/quaternion.hpp> <glm/vec2.hpp> <glm/vec3.hpp>
  <glm/vec4.hpp>)
# With the test framework's, for the test programs.
set(NELVA_TEST_HEADERS ${NELVA_ENGINE_HEADERS} <gtest/gtest.h>)

# Precompiles `target`'s headers: those that the variable named `headers` lists.
function(nelva_precompile target headers)
  if(NELVA_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${${headers}})
  endif()
endfunction()
