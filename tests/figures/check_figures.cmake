# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the figures tool (under the emulator, where the build is for another machine) and compares
# the digest of what it wrote with the one checked in. The output stays in OUTPUT, to be compared
# line by line with an x86 build's where the digests differ.
execute_process(COMMAND ${EMULATOR} ${FIGURES} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the figures tool failed: ${status}")
endif()
file(SHA256 ${OUTPUT} actual)
file(STRINGS ${DIGEST} expected LIMIT_COUNT 1 REGEX "^[0-9a-f]+")
string(REGEX MATCH "^[0-9a-f]+" expected "${expected}")
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "the figures differ from an x86 build's: SHA-256 ${actual}, not "
                        "${expected}; they are in ${OUTPUT}")
endif()
message(STATUS "the figures are an x86 build's, byte for byte: SHA-256 ${actual}")
