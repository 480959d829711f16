#include "util/command_line.h"

#include <charconv>
#include <climits>
#include <cstdlib>

#include "util/text.h"

namespace ordwright {
namespace {

// Keeps at most capacity - 1 bytes, never splitting a UTF-8 sequence; true
// when `text` had to be cut.
bool CutToCapacity(std::string &text, std::size_t capacity) {
  if (text.size() < capacity) return false;
  text.resize(Utf8SafeLength(text, capacity - 1));
  return true;
}

}  // namespace

CommandLine::CommandLine(int argc, const char *const *argv) {
  for (int i = 1; i < argc && argv != nullptr; ++i) {
    const std::string_view argument = TextOrEmpty(argv[i]);
    // Leaving a whole argument out (and saying so) is safer than cutting a
    // file name in the middle and going on with a different name.
    if (text_.size() + argument.size() + 1 >= kTextCapacity) {
      truncated_ = true;
      break;
    }
    text_ += argument;
    text_ += ' ';
    // The shell has already split and unquoted the words: splitting the
    // joined text again would break a name that holds a blank.
    words_.emplace_back(TrimView(argument));
  }
}

CommandLine::CommandLine(std::string_view text) : text_(text) {
  truncated_ = CutToCapacity(text_, kTextCapacity);
  Split();
}

CommandLine::CommandLine(std::string_view text, std::string_view separators)
    : text_(text), separators_(separators) {
  truncated_ = CutToCapacity(text_, kTextCapacity);
  CutToCapacity(separators_, kSeparatorCapacity);
  ReplaceQuotes(text_);
  Split();
}

void CommandLine::Split() {
  words_.clear();
  const std::string_view text(text_);
  std::size_t start = 0;
  while (start < text.size()) {
    start = text.find_first_not_of(separators_, start);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(separators_, start);
    if (end == std::string_view::npos) end = text.size();
    words_.emplace_back(TrimView(text.substr(start, end - start)));
    start = end;
  }
}

std::optional<std::string> CommandLine::Word(int index) const {
  if (index < 0 || index >= WordCount()) return std::nullopt;
  return words_[static_cast<std::size_t>(index)];
}

bool CommandLine::Word(int index, char *output, std::size_t capacity) const {
  const std::optional<std::string> word = Word(index);
  CopyText(output, word.value_or(std::string()), capacity);
  return word.has_value();
}

int CommandLine::WordIndex(std::string_view text) const {
  for (std::size_t i = 0; i < words_.size(); ++i) {
    if (TextEqual(words_[i], text)) return static_cast<int>(i);
  }
  return -1;
}

int CommandLine::WordAsInteger(int index, int default_value) const {
  const std::optional<std::string> word = Word(index);
  return word ? LeadingInteger(*word) : default_value;
}

double CommandLine::WordAsReal(int index, double default_value) const {
  const std::optional<std::string> word = Word(index);
  return word ? LeadingReal(*word) : default_value;
}

std::optional<std::string> CommandLine::Option(std::string_view name) const {
  std::string prefix(name);
  if (prefix.empty() || prefix.back() != ':') prefix += ':';
  for (const std::string &word : words_) {
    if (word.starts_with(prefix)) return word.substr(prefix.size());
  }
  return std::nullopt;
}

bool CommandLine::Option(std::string_view name, char *output, std::size_t capacity) const {
  const std::optional<std::string> value = Option(name);
  CopyText(output, value.value_or(std::string()), capacity);
  return value.has_value();
}

int CommandLine::OptionAsInteger(std::string_view name, int default_value) const {
  const std::optional<std::string> value = Option(name);
  return value ? LeadingInteger(*value) : default_value;
}

double CommandLine::OptionAsReal(std::string_view name, double default_value) const {
  const std::optional<std::string> value = Option(name);
  return value ? LeadingReal(*value) : default_value;
}

int LeadingInteger(std::string_view text) {
  const std::string terminated(text);
  const long long value = std::strtoll(terminated.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double LeadingReal(std::string_view text) {
  // from_chars rather than strtod: the decimal point must not follow the
  // process locale, which a GUI toolkit may have set from the environment.
  text = TrimLeftView(text);
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  double value = 0.0;
  const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : 0.0;
}

}  // namespace ordwright
