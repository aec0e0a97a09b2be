# Fails when a test name that ctest lists would change from build to build or tell nothing of
# what broke: a parameterised row named by its bytes ("16-byte object <B4-25 ...>"), by its value
# printed after "GetParam() =", or by its bare index ("/3").
# cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P test-names-check.cmake
execute_process(COMMAND "${CTEST}" -N --test-dir "${BUILD_DIR}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest -N failed (${status})")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" tests "${listing}")
list(LENGTH tests count)
if(count EQUAL 0)
    message(FATAL_ERROR "ctest -N listed no test:\n${listing}")
endif()
set(unreadable "")
foreach(test IN LISTS tests)
    if(test MATCHES "-byte object|GetParam\\(\\)|/[0-9]+$")
        string(APPEND unreadable "\n  ${test}")
    endif()
endforeach()
if(unreadable)
    message(FATAL_ERROR "Test names that tell nothing of what they check:${unreadable}")
endif()
message(STATUS "${count} test names, each readable")
