# Warnings for every target of the project; errors when CORVELLA_WERROR is on (as in CI).
function(corvella_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wsign-conversion -Wnon-virtual-dtor -Wold-style-cast)
    if(CORVELLA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
