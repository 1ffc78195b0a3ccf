# SPDX-License-Identifier: GPL-3.0-or-later
# The real veldrin-cli on a text that is no number: the error box's message on stderr, status 1.
include(${CMAKE_CURRENT_LIST_DIR}/expect_failure.cmake)
expect_failure("a text that is no number" ARGS Edit3=abc Button1Click
               STDERR_IS "'abc' is not a valid floating point value.\n")
