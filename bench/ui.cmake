if(ORDWRIGHT_BUILD_GUI)
  add_executable(main_window_bench main_window_bench.cpp weapon_file_generator.cpp)
  target_link_libraries(main_window_bench PRIVATE ordwright_ui benchmark::benchmark_main)
endif()
