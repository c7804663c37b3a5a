# Native configuration: product library + simulated game + tests + demo + benchmarks.
find_package(GTest REQUIRED)
enable_testing()
include(GoogleTest)

if(BRINECREST_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()

add_library(brinecrest_product STATIC ${PRODUCT_SOURCES} ${PRODUCT_NATIVE_SOURCES})
target_include_directories(brinecrest_product PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(brinecrest_product PRIVATE ${BRINECREST_WARNINGS})
# The version the player's log names, from VERSION (a change there reconfigures).
target_compile_definitions(brinecrest_product PUBLIC BRINECREST_VERSION="${BRINECREST_VERSION}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/VERSION)

# The simulated game never includes the product: it speaks the host ABI only.
add_library(brinecrest_sim STATIC ${SIM_SOURCES} ${SIM_NATIVE_SOURCES})
target_include_directories(brinecrest_sim PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(brinecrest_sim PRIVATE ${BRINECREST_WARNINGS})
find_package(Threads REQUIRED)
target_link_libraries(brinecrest_sim PUBLIC Threads::Threads)

# Test support: the harness every suite uses, and a main that runs one script per process.
file(GLOB TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(brinecrest_test_support STATIC ${TEST_SUPPORT_SOURCES})
target_include_directories(brinecrest_test_support PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(brinecrest_test_support PUBLIC brinecrest_product brinecrest_sim GTest::gtest)
target_compile_options(brinecrest_test_support PRIVATE ${BRINECREST_WARNINGS})

# One executable per suite folder under tests/ (support and wine excluded).
file(GLOB SUITE_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${SUITE_DIRS})
  get_filename_component(suite ${dir} NAME)
  if(NOT IS_DIRECTORY ${dir} OR suite STREQUAL "support" OR suite STREQUAL "wine" OR suite STREQUAL "fuzz")
    continue()
  endif()
  file(GLOB suite_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT suite_sources)
    continue()
  endif()
  add_executable(${suite}_tests ${suite_sources})
  target_link_libraries(${suite}_tests PRIVATE brinecrest_test_support)
  target_compile_options(${suite}_tests PRIVATE ${BRINECREST_WARNINGS})
  # Each test is its own process: the product's script globals start fresh, as
  # they do when the game loads the DLL.
  gtest_discover_tests(${suite}_tests
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/test_runs
    DISCOVERY_TIMEOUT 60)
endforeach()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test_runs)

file(GLOB DEMO_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/demo/*.cpp)
if(DEMO_SOURCES)
  add_executable(brinecrest_demo ${DEMO_SOURCES})
  target_link_libraries(brinecrest_demo PRIVATE brinecrest_test_support)
  target_compile_options(brinecrest_demo PRIVATE ${BRINECREST_WARNINGS})
  add_test(NAME tour_reads_as_the_player_sees
           COMMAND sh ${CMAKE_SOURCE_DIR}/tests/demo/tour_text_check.sh $<TARGET_FILE:brinecrest_demo>)
endif()

file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
find_package(benchmark QUIET)
# The instruction counts speak to callgrind through its client-request header.
include(CheckIncludeFileCXX)
check_include_file_cxx(valgrind/callgrind.h BRINECREST_HAVE_CALLGRIND_H)
if(BENCH_SOURCES AND benchmark_FOUND AND BRINECREST_HAVE_CALLGRIND_H)
  # The steady frames' floors, written by `brinecrest_bench --write-floors`
  # from recorded frames; an empty table until then.
  set(BENCH_FLOORS ${CMAKE_BINARY_DIR}/bench_floors/floor_frames.cpp)
  if(NOT EXISTS ${BENCH_FLOORS})
    file(WRITE ${BENCH_FLOORS}
      "// No floors recorded yet: brinecrest_bench --write-floors writes them.\n"
      "#include \"bench/floors.h\"\n"
      "const bench::FloorFrame* const bench::kFloorFrames = nullptr;\n"
      "const int bench::kFloorFrameCount = 0;\n")
  endif()
  set_source_files_properties(${BENCH_FLOORS} PROPERTIES COMPILE_OPTIONS "-O3")
  add_executable(brinecrest_bench ${BENCH_SOURCES} ${BENCH_FLOORS})
  target_link_libraries(brinecrest_bench PRIVATE brinecrest_product brinecrest_sim benchmark::benchmark)
  target_include_directories(brinecrest_bench PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(brinecrest_bench PRIVATE ${BRINECREST_WARNINGS})
endif()

# The soak: a seeded random player driving the whole script. The test command
# runs a few seeds briefly; `./run soak` runs a million frames in a release build.
file(GLOB SOAK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/soak/*.cpp)
if(SOAK_SOURCES)
  add_executable(brinecrest_soak ${SOAK_SOURCES})
  target_link_libraries(brinecrest_soak PRIVATE brinecrest_test_support)
  target_compile_options(brinecrest_soak PRIVATE ${BRINECREST_WARNINGS})
  # Seed and frames: each run reaches every row of the soak's coverage table
  # with the floors for its frames (the player's choices depend on both, so
  # a pair is kept together); a few minutes each in this build.
  foreach(run "8 150000" "35 150000" "43 150000")
    separate_arguments(run)
    list(GET run 0 seed)
    list(GET run 1 frames)
    add_test(NAME soak.seed${seed} COMMAND brinecrest_soak --seed ${seed} --frames ${frames}
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/test_runs)
    set_tests_properties(soak.seed${seed} PROPERTIES TIMEOUT 900)
  endforeach()
endif()
