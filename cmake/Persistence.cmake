# The MS-NRBF fuzz target, built only on request and only with clang:
#   cmake -S . -B build -DCMAKE_CXX_COMPILER=clang++ && cmake --build build --target fuzz_nrbf_run
# scripts/fuzz-nrbf does the same without a CMake tree.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  file(GLOB nrbf_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/serialization/*.cpp)
  add_executable(fuzz_nrbf EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/fuzz/nrbf_fuzz.cpp ${nrbf_srcs}
                 ${CMAKE_SOURCE_DIR}/game/persistence/SaveRecords.cpp)
  target_include_directories(fuzz_nrbf PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(fuzz_nrbf PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(fuzz_nrbf PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_nrbf PRIVATE nlohmann_json::nlohmann_json)
  set(QEL_FUZZ_SECONDS 20 CACHE STRING "How long fuzz_nrbf_run fuzzes")
  add_custom_target(fuzz_nrbf_run
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fuzz-corpus
    COMMAND $<TARGET_FILE:fuzz_nrbf> -max_total_time=${QEL_FUZZ_SECONDS} -max_len=32768 -timeout=10
            -rss_limit_mb=2048 ${CMAKE_BINARY_DIR}/fuzz-corpus ${CMAKE_SOURCE_DIR}/tests/game/persistence/data
    DEPENDS fuzz_nrbf
    USES_TERMINAL)
endif()
