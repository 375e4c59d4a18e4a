# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests and benchmarks need beyond the program's own build. A missing one stops the
# configuration with the Debian package that brings it, rather than a bare "not found".

function(rodaluz_missing what package)
  message(FATAL_ERROR "${what} is missing. On Debian: sudo apt-get install ${package} "
    "(scripts/install-deps installs everything the tests need); or configure with "
    "-DBUILD_TESTING=OFF to build the program alone.")
endfunction()

# rodaluz_require_program(VARIABLE PROGRAM PACKAGE [find_program options...])
function(rodaluz_require_program variable program package)
  find_program(${variable} ${program} ${ARGN})
  if(NOT ${variable})
    rodaluz_missing("The program ${program}" ${package})
  endif()
endfunction()

# rodaluz_require_package(PACKAGE-NAME DEBIAN-PACKAGE [find_package options...]); a macro, so that
# the package's variables reach the caller as find_package's do.
macro(rodaluz_require_package name package)
  find_package(${name} ${ARGN})
  if(NOT ${name}_FOUND)
    rodaluz_missing("The CMake package ${name}" ${package})
  endif()
endmacro()
