# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler settings that every target of our own shares.

# Our code builds without warnings; the project's own runs make them errors (FARSTRIDE_WERROR),
# while a packager's newer compiler may warn without failing the build. Third-party headers come
# in as system headers and stay quiet.
function(farstride_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wsign-conversion -Wold-style-cast
                                             # GCC's flags float to double; clang's also every
                                             # double widened to the extended type, which the
                                             # engine does on purpose, exactly.
                                             $<$<CXX_COMPILER_ID:GNU>:-Wdouble-promotion>
                                             $<$<BOOL:${FARSTRIDE_WERROR}>:-Werror>)
endfunction()

# Figures must come out digit for digit: no fused multiply-add, no reassociation.
function(farstride_exact_arithmetic target)
    target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
endfunction()
