# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package in WORK_DIR: exactly the expected files under /usr (the program's and
# the Debian-only ones), exactly the
# expected dependencies (in a sanitizer build: at least those), each once, and a program that finds the system's Qt by itself, carries
# no symbols and, in an optimised build, is hardened.
# -DWORK_DIR=... -DEXPECTED=... -DEXPECTED_DEBIAN=... -DEXPECTED_DEPENDS=... -DSANITIZED=ON|OFF -DBUNDLED_FONTS=ON|OFF
# -DHARDENED=0|1
cmake_minimum_required(VERSION 3.25)
file(GLOB deb ${WORK_DIR}/rodaluz_*.deb)

execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" lines "${listing}")
set(files)
foreach(line IN LISTS lines)
  if(line MATCHES "^-.* \\./usr/(.*)$")
    list(APPEND files ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT files)
file(STRINGS ${EXPECTED} expected)
file(STRINGS ${EXPECTED_DEBIAN} expected_debian)
list(APPEND expected ${expected_debian})
list(SORT expected)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "package files differ\n  package:  ${files}\n  expected: ${expected}")
endif()

# Libraries come from shlibdeps; by hand only what Qt loads at run time (the Wayland platform
# plugin). A sanitizer build also needs the sanitizer run-time libraries, and a build without the
# bundled font the system's.
execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends
  COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${depends}" depends)
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
string(REGEX REPLACE " *, *" ";" names "${names}")
# Debian 13 renamed the libraries that 64-bit time_t changed, with a "t64" suffix (libqt6core6t64,
# which also provides libqt6core6); either name is the expected library.
list(TRANSFORM names REPLACE "^(lib.+)t64$" "\\1")
list(SORT names)
file(STRINGS ${EXPECTED_DEPENDS} wanted)
if(SANITIZED)
  list(APPEND wanted libasan8 libubsan1)
endif()
if(NOT BUNDLED_FONTS)
  list(APPEND wanted fonts-liberation2)
endif()
list(SORT wanted)
if(SANITIZED)
  # A sanitizer build links more of the toolkit's libraries than the release build that is
  # shipped, so only the shipped ones and the run-time plugin are required here.
  foreach(name IN LISTS wanted)
    if(NOT name IN_LIST names)
      message(FATAL_ERROR "package dependencies lack ${name}\n  Depends:  ${depends}")
    endif()
  endforeach()
  if("qt6-qpa-plugins" IN_LIST names)
    message(FATAL_ERROR "package depends on qt6-qpa-plugins\n  Depends:  ${depends}")
  endif()
elseif(NOT names STREQUAL wanted)
  message(FATAL_ERROR "package dependencies differ\n  Depends:  ${depends}\n  expected: ${wanted}")
endif()

set(root ${WORK_DIR}/unpacked)
file(REMOVE_RECURSE ${root})
execute_process(COMMAND dpkg-deb -x ${deb} ${root} COMMAND_ERROR_IS_FATAL ANY)
set(program ${root}/usr/bin/rodaluz)
execute_process(
  COMMAND readelf --wide --dynamic --program-headers --section-headers --dyn-syms ${program}
  OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
if(elf MATCHES "\\((RPATH|RUNPATH)\\)[^\n]*")
  message(FATAL_ERROR "the installed program has a library search path: ${CMAKE_MATCH_0}")
endif()
if(elf MATCHES "\\.symtab|\\.debug_")
  message(FATAL_ERROR "the installed program is not stripped")
endif()
if(HARDENED)
  set(hardening_marks "\\(FLAGS\\)[^\n]*BIND_NOW" "GNU_RELRO" "__stack_chk_fail" "__[a-z]+_chk@")
  set(hardening_faults "is not linked with -z now" "has no read-only relocations"
    "has no stack protector" "calls no fortified libc function")
  foreach(mark fault IN ZIP_LISTS hardening_marks hardening_faults)
    if(NOT elf MATCHES "${mark}")
      message(FATAL_ERROR "the program ${fault}")
    endif()
  endforeach()
endif()
message(STATUS "Depends: ${depends}")
