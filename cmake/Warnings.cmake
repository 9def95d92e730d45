# Compiler settings that every target of our own shares.

# Warnings are errors in our code; third-party headers come in as system headers and stay quiet.
function(farstride_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# Figures must come out digit for digit: no fused multiply-add, no reassociation.
function(farstride_exact_arithmetic target)
    target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
endfunction()
