ordwright_add_fuzzer(catalog_fuzzer catalog_fuzzer.cpp ordwright_files)
# The flags above apply to this folder only; the reader under test lives in
# ordwright_files, so instrument it too (this build holds fuzz targets only).
target_compile_options(ordwright_files PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
