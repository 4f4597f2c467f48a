# Fails when a name in the build tree's CTest list holds anything but letters, digits, "_", "/", ".",
# "-" and the "<>" of a typed test's type: a space or a printed parameter's bytes, which change from
# build to build and keep CTest from recording the test's cost.
# cmake -DCTEST=<ctest> -DBUILD_DIR=<build tree> -P CheckTestNames.cmake
execute_process(COMMAND ${CTEST} -N --test-dir ${BUILD_DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BUILD_DIR}")
endif()
string(REPLACE ";" "<semicolon>" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(count 0)
set(bad "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *Test +#[0-9]+: (.*)$")
    math(EXPR count "${count} + 1")
    # ctest -N marks a disabled test after its name.
    string(REGEX REPLACE " \\(Disabled\\)$" "" name "${CMAKE_MATCH_1}")
    if(NOT name MATCHES "^[A-Za-z0-9_./<>-]+$")
      string(APPEND bad "\n  ${name}")
    endif()
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "ctest -N in ${BUILD_DIR} lists no tests")
endif()
if(bad)
  message(FATAL_ERROR "test names that are not plain:${bad}")
endif()
message(STATUS "${count} test names, all plain")
