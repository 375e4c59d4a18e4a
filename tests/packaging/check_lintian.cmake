# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on the Debian package in WORK_DIR: no error and no warning may be reported. A tag
# that must stay needs an override in packaging/ with the reason beside it.
# -DLINTIAN=... -DWORK_DIR=... -DOVERRIDES=packaging/rodaluz.lintian-overrides
file(GLOB deb ${WORK_DIR}/rodaluz_*.deb)
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --tag-display-limit 0 ${deb}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "lintian:\n${output}")
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian reports errors or warnings (status ${result}):\n${output}${errors}")
endif()

# Every override carries its reason in the comment right above it.
file(STRINGS ${OVERRIDES} lines)
set(previous "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^#" AND NOT line STREQUAL ""
     AND (NOT previous MATCHES "^# [^ ]" OR previous MATCHES "SPDX-"))
    message(FATAL_ERROR "lintian override without a reason above it: ${line}")
  endif()
  set(previous "${line}")
endforeach()
