# The fuzz build (ZAN_FUZZ=ON, clang only): every library of the project is
# compiled with libFuzzer's coverage instrumentation and the address and
# undefined-behaviour sanitizers, which stop at the first report. Only the
# harnesses in fuzz/ link libFuzzer itself (-fsanitize=fuzzer).
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ZAN_FUZZ needs clang: configure with CC=clang CXX=clang++ (make fuzz does)")
endif()
# float-cast-overflow (a double out of an integer's range converted to it) is
# named as the test build names it; clang's "undefined" holds it as well.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined,float-cast-overflow)
