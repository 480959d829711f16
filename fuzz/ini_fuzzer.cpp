// Loads arbitrary bytes as an INI file, reads every key in every typed form,
// saves the document and loads the saved file again: it must hold the same
// sections with the same number of keys.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "config/date_value.h"
#include "config/ini_file.h"
#include "config/ini_values.h"
#include "config/lookup_table.h"
#include "config/time_value.h"
#include "fuzz/fuzz_work_folder.h"

namespace {

using namespace ordwright;

// Each key is read in one typed form chosen by its index modulo 8: key 9, for instance, falls to
// case 1 and is read as a real, while key 7 and every eighth after it are read as upper-case text.
// Results are dropped, as only crashes count.
void ReadEveryForm(IniFile &ini, IniSection &section) {
  const std::string section_name(section.name());
  for (std::int32_t i = 0; i < section.KeyCount(); ++i) {
    const std::string key(section.Keys()[static_cast<std::size_t>(i)]->name());
    switch (i % 8) {
      case 0: (void)ReadInt(ini, section_name, key, 0); break;
      case 1: (void)ReadReal(ini, section_name, key, 0); break;
      case 2: (void)ReadBool(ini, section_name, key, false); break;
      case 3: (void)ReadHex(ini, section_name, key, 0); break;
      case 4: (void)ReadOrientation(ini, section_name, key); (void)ReadColour(ini, section_name, key); break;
      case 5: {
        float values[5];
        (void)ReadRealList(ini, section_name, key, values);
        (void)ReadIntQuad(ini, section_name, key);
        break;
      }
      case 6: {
        TimeValue time;
        time.Read(ini, section_name, key);
        DateValue date;
        date.Read(ini, section_name, key);
        (void)date.DayOfWeek();
        break;
      }
      default: (void)ReadTextCopy(ini, section_name, key, TextCase::kUpper); break;
    }
  }
  // The section is also read as a one-dimensional lookup table under an empty key name.
  LookupTable1D table;
  (void)table.Read(ini, section_name, "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  // Both calls return the same folder; the first creates it and makes it the working folder.
  const std::string input = fuzz::WorkFolder("ini_fuzzer") + "/input.ini";
  const std::string output = fuzz::WorkFolder("ini_fuzzer") + "/output.ini";
  // A saved file left by an earlier input is removed, so it can never be loaded as this input's
  // save.
  unlink(output.c_str());
  // An input that cannot be written, or a document that cannot be saved, is skipped rather than
  // reported.
  if (!fuzz::WriteInput(input, data, size)) return 0;

  IniFile ini(input);
  for (IniSection *section : ini.Sections()) ReadEveryForm(ini, *section);
  if (!ini.Save(output)) return 0;

  IniFile saved(output);
  if (saved.SectionCount() != ini.SectionCount()) abort();
  // Sections are compared by position, so a save must keep their order as well as their names and
  // key counts.
  for (std::int32_t i = 0; i < ini.SectionCount(); ++i) {
    const IniSection &before = *ini.Sections()[static_cast<std::size_t>(i)];
    const IniSection &after = *saved.Sections()[static_cast<std::size_t>(i)];
    if (before.name() != after.name() || before.KeyCount() != after.KeyCount()) abort();
  }
  return 0;
}
