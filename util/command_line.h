#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ordwright {

// A command line split into words, with option look-up ("-o:out.ini").
// From an argument vector, every argument is one word as the shell passed it
// (only trimmed), so a quoted name holding a blank stays one word. From a
// text, words are the pieces between runs of separator characters: leading
// and repeated separators make no empty words. There is no quoting in a
// text: a double quote is an ordinary character (or a blank, in the form
// with separators), so a name holding a blank cannot be one word there.
class CommandLine {
 public:
  // The text holds at most 1023 bytes and the separator set at most 127.
  static constexpr std::size_t kTextCapacity = 1024;
  static constexpr std::size_t kSeparatorCapacity = 128;

  // An empty command line.
  CommandLine() = default;
  // Every argument after the program name (argv[0]) is a word, trimmed of
  // white space; an empty argument is an empty word. The text is the
  // arguments each followed by one blank; separators " ". Arguments that
  // would not fit whole in the text are left out, never cut, and truncated()
  // tells.
  CommandLine(int argc, const char *const *argv);
  // `text` as it stands (cut at 1023 bytes, see truncated()); separators " ".
  explicit CommandLine(std::string_view text);
  // `text` with every double quote turned into a blank, split at any byte of
  // `separators` (at most 127 of them; an empty set makes one word).
  CommandLine(std::string_view text, std::string_view separators);

  const std::string &text() const { return text_; }
  const std::string &separators() const { return separators_; }
  // True when the text is not empty.
  bool has_text() const { return !text_.empty(); }
  // True when the text given did not fit the capacity and was cut (or, for
  // the argument vector, arguments were left out).
  bool truncated() const { return truncated_; }

  int WordCount() const { return static_cast<int>(words_.size()); }

  // The index-th word, from 0, trimmed of white space; nullopt when there is
  // no such word (a negative index, an empty command line).
  [[nodiscard]] std::optional<std::string> Word(int index) const;
  // The same copied into `output` (bounded, see CopyText); true when the word
  // exists. `output` is left empty when it does not.
  [[nodiscard]] bool Word(int index, char *output, std::size_t capacity) const;

  // Index of the first word equal to `text` without regard to ASCII case;
  // -1 when none.
  [[nodiscard]] int WordIndex(std::string_view text) const;

  // The word's leading decimal number (0 when it does not start with one), or
  // `default_value` when the word does not exist.
  [[nodiscard]] int WordAsInteger(int index, int default_value) const;
  [[nodiscard]] double WordAsReal(int index, double default_value) const;

  // The value of an option: `name` gets a ':' appended unless it ends with
  // one, and the first word that begins with it (case-sensitively) gives the
  // rest of that word. "-o" finds "-o:out.ini" and yields "out.ini"; a word
  // beginning "-O:" does not match. nullopt when no word matches.
  [[nodiscard]] std::optional<std::string> Option(std::string_view name) const;
  [[nodiscard]] bool Option(std::string_view name, char *output, std::size_t capacity) const;

  // The option value's leading number, or `default_value` when the option is
  // not there.
  [[nodiscard]] int OptionAsInteger(std::string_view name, int default_value) const;
  [[nodiscard]] double OptionAsReal(std::string_view name, double default_value) const;

 private:
  void Split();

  std::string text_;
  std::string separators_ = " ";
  std::vector<std::string> words_;
  bool truncated_ = false;
};

// The leading number of `text` as atoi and atof read it: leading white space
// and a sign allowed, 0 when no number starts the text. Integers beyond the
// int range clamp to it.
[[nodiscard]] int LeadingInteger(std::string_view text);
[[nodiscard]] double LeadingReal(std::string_view text);

}  // namespace ordwright
