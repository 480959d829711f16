// Feeds arbitrary bytes to the command line in its three forms and to the
// path helpers that batch mode applies to its words. Checks that words split
// from a text never hold a separator, that the words of an argument vector
// are its arguments, that bounded copies stay inside their buffers, and that
// nothing crashes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/command_line.h"
#include "util/path.h"
#include "util/text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

enum class Form { kText, kArguments };

void Exercise(const ordwright::CommandLine &line, Form form) {
  Check(line.text().size() < ordwright::CommandLine::kTextCapacity);
  Check(line.separators().size() < ordwright::CommandLine::kSeparatorCapacity);
  for (int i = -1; i <= line.WordCount(); ++i) {
    const std::optional<std::string> word = line.Word(i);
    Check(word.has_value() == (i >= 0 && i < line.WordCount()));
    char small[8];
    Check(line.Word(i, small, sizeof small) == word.has_value());
    Check(std::strlen(small) < sizeof small);
    if (!word) continue;
    if (form == Form::kText) Check(word->find_first_of(line.separators()) == std::string::npos);
    const int index = line.WordIndex(*word);
    Check(index >= 0 && index <= i);
    (void)line.WordAsInteger(i, 0);
    (void)line.WordAsReal(i, 0.0);
    char path[ordwright::kPathCapacity];
    (void)ordwright::ComposePath(line.Word(0).value_or(""), *word, "ini", path, sizeof path);
    Check(std::strlen(path) < sizeof path);
    (void)ordwright::ReplaceExtension(*word, "dat");
    (void)ordwright::FolderOf(*word);
    (void)ordwright::FileNameOf(*word);
  }
  for (std::string_view option : {"-a", "-d", "-o:", "", ":"}) {
    char value[16];
    const bool found = line.Option(option, value, sizeof value);
    Check(found == line.Option(option).has_value());
    Check(std::strlen(value) < sizeof value);
    (void)line.OptionAsInteger(option, 0);
    (void)line.OptionAsReal(option, 0.0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);

  Exercise(ordwright::CommandLine(input), Form::kText);

  // Text and separators, split at the first NUL.
  const std::size_t nul = input.find('\0');
  if (nul != std::string_view::npos) {
    Exercise(ordwright::CommandLine(input.substr(0, nul), input.substr(nul + 1)), Form::kText);
  }

  // An argument vector, one argument per NUL-separated piece.
  std::vector<std::string> arguments{"ordwright"};
  for (std::size_t start = 0; start <= input.size();) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    arguments.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  std::vector<const char *> argv;
  for (const std::string &argument : arguments) argv.push_back(argument.c_str());
  const ordwright::CommandLine line(static_cast<int>(argv.size()), argv.data());
  Exercise(line, Form::kArguments);
  Check(static_cast<std::size_t>(line.WordCount()) < arguments.size());
  for (int i = 0; i < line.WordCount(); ++i) {
    Check(*line.Word(i) == ordwright::TrimView(arguments[static_cast<std::size_t>(i) + 1]));
  }
  return 0;
}
