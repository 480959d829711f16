# Whole-process benchmark (bench/whole_process/run.sh): its helper programs.
add_executable(process_meter whole_process/process_meter.cpp)
add_executable(realistic_weapon_file whole_process/realistic_weapon_file.cpp)
# The inih anchor is built only where the library is installed.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(INIH QUIET IMPORTED_TARGET inih)
  if(INIH_FOUND)
    add_executable(inih_parse_only whole_process/inih_parse_only.c)
    target_link_libraries(inih_parse_only PRIVATE PkgConfig::INIH)
  endif()
endif()
