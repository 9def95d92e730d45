# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain for building on this machine for another Debian architecture: Debian's cross compiler
# for the architecture, its libraries unpacked into a root of their own (scripts/foreign-packages),
# and its programs, tests included, run under qemu-user against that root.
#
#   cmake -B build-cross/arm64 --toolchain cmake/CrossDebian.cmake \
#       -DFARSTRIDE_DEBIAN_ARCH=arm64 -DFARSTRIDE_FOREIGN_ROOT=$PWD/build-cross/arm64/root
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FARSTRIDE_DEBIAN_ARCH FARSTRIDE_FOREIGN_ROOT)
if(NOT FARSTRIDE_DEBIAN_ARCH OR NOT FARSTRIDE_FOREIGN_ROOT)
    message(FATAL_ERROR "set FARSTRIDE_DEBIAN_ARCH and FARSTRIDE_FOREIGN_ROOT")
endif()

# Debian's name of each architecture: its GNU triplet, and the name qemu-user gives it.
set(architectures
    "arm64 aarch64-linux-gnu aarch64"
    "armhf arm-linux-gnueabihf arm"
    "riscv64 riscv64-linux-gnu riscv64"
    "ppc64el powerpc64le-linux-gnu ppc64le"
    "s390x s390x-linux-gnu s390x")
foreach(entry IN LISTS architectures)
    string(REPLACE " " ";" entry "${entry}")
    list(GET entry 0 name)
    if(name STREQUAL FARSTRIDE_DEBIAN_ARCH)
        list(GET entry 1 triplet)
        list(GET entry 2 qemu)
    endif()
endforeach()
if(NOT triplet)
    message(FATAL_ERROR "no cross-building for the Debian architecture '${FARSTRIDE_DEBIAN_ARCH}'")
endif()

foreach(tool ${triplet}-g++ qemu-${qemu})
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        message(FATAL_ERROR "${tool} is not installed (scripts/setup installs it)")
    endif()
endforeach()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${qemu})
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)

# Headers and libraries from the cross compiler's own folder and from the unpacked packages;
# programs from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet} ${FARSTRIDE_FOREIGN_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${FARSTRIDE_FOREIGN_ROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${FARSTRIDE_FOREIGN_ROOT}/usr/lib/${triplet}/pkgconfig:${FARSTRIDE_FOREIGN_ROOT}/usr/share/pkgconfig)
# Headers the packages keep per architecture, such as gmp.h, which pkg-config does not name.
set(flags "-isystem ${FARSTRIDE_FOREIGN_ROOT}/usr/include/${triplet}")
if(FARSTRIDE_DEBIAN_ARCH STREQUAL armhf)
    # GCC notes, for every structure passed by value, that GCC 7.1 changed how armhf passes it;
    # everything here is built by one compiler, so the change cannot matter.
    string(APPEND flags " -Wno-psabi")
endif()
set(CMAKE_CXX_FLAGS_INIT "${flags}")
set(CMAKE_C_FLAGS_INIT "${flags}")
# The unpacked libraries are found where the linker looks for those they depend on, too.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-Wl,-rpath-link,${FARSTRIDE_FOREIGN_ROOT}/usr/lib/${triplet}:${FARSTRIDE_FOREIGN_ROOT}/lib/${triplet}")

# The root holds the architecture's own C library and loader, which qemu takes as the system's.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu} -L ${FARSTRIDE_FOREIGN_ROOT})

# Qt's packages for the architecture take moc, uic and rcc from this machine's Qt of the same
# version (qt6-base-dev-tools): the architecture's own tools cannot run here.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE build_triplet OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH /usr CACHE PATH "Where this machine's Qt, whose tools the build runs, lies")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_triplet}/cmake CACHE PATH "Its CMake packages")
# The Debian package is for the architecture, not for this machine.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${FARSTRIDE_DEBIAN_ARCH})
