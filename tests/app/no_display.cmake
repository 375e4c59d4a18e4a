# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
# Started without any display, the program says so in one line and exits with status 1.
# -DPROGRAM=...
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    ${PROGRAM}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, expected 1\n${out}${err}")
endif()
string(STRIP "${err}" message)
if(NOT message MATCHES "graphical display" OR NOT message MATCHES "xvfb-run" OR message MATCHES "\n"
   OR NOT out STREQUAL "")
  message(FATAL_ERROR "expected one line about the display, got:\n${out}${err}")
endif()
