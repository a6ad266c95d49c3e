# SPDX-License-Identifier: MIT
# Joins the page's scripts into the one script the page loads, each whole and in the order given.
# Run by the build with
#   -DOUTPUT=... -DSOURCES=a,b,...
string(REPLACE "," ";" SOURCES "${SOURCES}")
set(joined "")
foreach(source ${SOURCES})
  file(READ "${source}" text)
  string(APPEND joined "${text}")
endforeach()
file(WRITE "${OUTPUT}" "${joined}")
