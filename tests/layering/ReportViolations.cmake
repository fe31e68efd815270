# cmake -DVIOLATIONS=<text|text|...> -P ReportViolations.cmake
# Fails listing the violations found when the build was configured.
cmake_minimum_required(VERSION 3.25)

if(NOT VIOLATIONS STREQUAL "")
  string(REPLACE "|" "\n  " lines "${VIOLATIONS}")
  message(FATAL_ERROR "Links the layers do not allow:\n  ${lines}")
endif()
message(STATUS "Every library links only what its row allows.")
