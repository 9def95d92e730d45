# SPDX-License-Identifier: GPL-3.0-or-later
# Each library exports its own folder only, under the name its users include it by ("core/…"),
# so that a layer that includes a header of one it may not see does not compile. The folder is
# reached through a link in the build tree, beside nothing else.
function(farstride_export_folder target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
