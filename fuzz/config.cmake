ordwright_add_fuzzer(ini_fuzzer ini_fuzzer.cpp ordwright_config)
# The flags above apply to this folder only; instrument the library under
# test too (this build holds fuzz targets only).
target_compile_options(ordwright_config PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
ordwright_add_fuzzer(ini_outline_fuzzer ini_outline_fuzzer.cpp ordwright_config)
