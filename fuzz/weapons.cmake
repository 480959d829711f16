ordwright_add_fuzzer(weapon_reader_fuzzer weapon_reader_fuzzer.cpp ordwright_weapons)
ordwright_add_fuzzer(weapon_checker_fuzzer weapon_checker_fuzzer.cpp ordwright_weapons)
# Instrument the reader and writer under test and the document they use
# (this build holds fuzz targets only).
target_compile_options(ordwright_weapons PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
