# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks that it holds exactly the expected files under /usr and
# declares the run-time dependencies that shlibdeps cannot see.
# -DBUILD_DIR=... -DWORK_DIR=... -DEXPECTED=...
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
  WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${output}")
endif()
file(GLOB debs ${WORK_DIR}/rodaluz_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${debs}")
endif()

execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
string(REPLACE "\n" ";" lines "${listing}")
set(files)
foreach(line IN LISTS lines)
  if(line MATCHES "^-.* \\./usr/(.*)$")
    list(APPEND files ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT files)
file(STRINGS ${EXPECTED} expected)
list(SORT expected)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "package files differ\n  package:  ${files}\n  expected: ${expected}")
endif()

execute_process(COMMAND dpkg-deb -f ${debs} Depends OUTPUT_VARIABLE depends)
foreach(needed libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-liberation2)
  if(NOT depends MATCHES "${needed}")
    message(FATAL_ERROR "package does not depend on ${needed}: ${depends}")
  endif()
endforeach()
