// --export-csv and --import-csv, run as the real program.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/weapons/weapon_file_test_support.h"
#include "weapons/weapon_csv.h"

namespace ordwright {
namespace {

using testing::FolderListing;
using testing::ReadFileBytes;
using testing::SourceDir;
using testing::TemporaryFolder;
using testing::WriteFileBytes;

// The two streams are kept apart; status is 128 plus the signal number when the child was killed.
struct RunResult {
  int status = -1;
  std::string out;
  std::string errors;
};

// The child wrote through duplicates of these descriptors, which share the file offset, so the
// offset sits at the end and rewind is needed before reading; the file is closed here, so each one
// can be read only once.
std::string ReadBack(std::FILE *file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

// Runs `program` (the real program when empty) in `folder`, without a display.
RunResult RunIn(const std::string &folder, std::vector<std::string> arguments, std::string program = ORDWRIGHT_BINARY) {
  // Temporary files rather than pipes let the parent wait for the child first and read afterwards,
  // with no pipe that could fill up and stall the child.
  std::FILE *out = std::tmpfile();
  std::FILE *errors = std::tmpfile();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(::fileno(out), 1);
    ::dup2(::fileno(errors), 2);
    // The folder change and the environment edits happen only in the child; exit code 127, which a
    // shell also uses for a command it cannot run, marks a failed chdir or exec.
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    // argv[0] is the program, and execvp searches PATH, so soffice can be given by name; program
    // and arguments are taken by value, so data() yields writable pointers.
    std::vector<char *> argv{program.data()};
    for (std::string &argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  RunResult run;
  // A killed child gets 128 plus its signal number, as a shell reports it.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadBack(out);
  run.errors = ReadBack(errors);
  return run;
}

// The data files the round trips start from, and their plain saves.
struct Fixture {
  const char *source;
  const char *saved;  // golden files without extension
};
const Fixture kFixtures[] = {
    {"examples/weapons.ini", "tests/weapons/golden/examples_saved"},
    // Twenty weapons of every data type, every key in use.
    {"tests/weapons/golden/generated.ini", "tests/weapons/golden/generated_saved"},
    {"tests/weapons/golden/edges.ini", "tests/weapons/golden/edges_saved"},
};

// Imports `csv` into data.ini in `folder` and expects the plain save of
// `fixture`, byte for byte.
void ExpectImportKeepsEverything(const std::string &folder, const std::string &csv, const Fixture &fixture) {
  // The folder must already hold data.ini; the import writes to out.ini, leaving data.ini as it
  // is, and its report must count zero changed weapons.
  WriteFileBytes(folder + "/import.csv", csv);
  const RunResult run = RunIn(folder, {"--import-csv", "import.csv", "data.ini", "-o:out.ini"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.out.find("Changed 0 weapons"), std::string::npos) << run.out;
  const std::string saved = SourceDir() + "/" + fixture.saved;
  std::string expected = ReadFileBytes(saved + ".ini");
  // A file whose lines all end with LF alone saves with LF; the golden saves are CR LF.
  if (ReadFileBytes(SourceDir() + "/" + fixture.source).find('\r') == std::string::npos) {
    std::erase(expected, '\r');
  }
  EXPECT_EQ(ReadFileBytes(folder + "/out.ini"), expected);
  // The .dat file has no line ends to adjust and is compared as it stands.
  EXPECT_EQ(ReadFileBytes(folder + "/out.dat"), ReadFileBytes(saved + ".dat"));
}

// 241.000000 as 2.41E+02, 0.500000 as 5E-01: the same decimal.
std::string Scientific(const std::string &number) {
  const bool negative = number.front() == '-';
  const std::string unsigned_part = number.substr(negative ? 1 : 0);
  const std::size_t point = unsigned_part.find('.');
  // The digits lose their point, and the exponent starts at the point's position minus one:
  // 241.000000 gives 241000000 and 2, and with the trailing zeros gone 241 becomes 2.41E+02; for
  // 0.500000 the leading zero goes and the exponent drops to -1, giving 5E-01. The number must
  // contain a point.
  std::string digits = unsigned_part.substr(0, point) + unsigned_part.substr(point + 1);
  int exponent = static_cast<int>(point) - 1;
  while (digits.size() > 1 && digits.front() == '0') {
    digits.erase(0, 1);
    --exponent;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // 0.000000 strips down to the single digit 0 with exponent -6, which is reset here so that zero
  // prints as 0E+00.
  if (digits == "0") exponent = 0;
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return (negative ? "-" : "") + digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + tail;
}

// Each cell in another spelling of its value, as spreadsheets write them.
std::string Respelled(const std::string &csv, int variant) {
  const CsvText text = ParseCsv(csv);
  std::string out;
  for (const CsvRow &row : text.rows) {
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      std::string cell = row.cells[c];
      const bool real = cell.find('.') != std::string::npos &&
                        cell.find_first_not_of("-0123456789.") == std::string::npos && cell != "." && row.line > 1;
      // Variant 0 drops trailing zeros and then a bare point, so 241.000000 becomes 241 and
      // 0.500000 becomes 0.5; TRUE and FALSE become true and false there, and 1 and 0 in variant
      // 1.
      if (real && variant == 0) {
        while (cell.back() == '0') cell.pop_back();
        if (cell.back() == '.') cell.pop_back();
      } else if (real && variant == 1) {
        cell = Scientific(cell);
      } else if (cell == "TRUE" || cell == "FALSE") {
        cell = variant == 0 ? (cell == "TRUE" ? "true" : "false") : (cell == "TRUE" ? "1" : "0");
      }
      if (c > 0) out += ',';
      // The second spelling quotes every cell.
      if (variant == 1) {
        out += '"';
        // Quotes inside the cell are doubled so that the quoted cell reads back as the same text.
        for (const char ch : cell) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        out += '"';
      } else {
        AppendCsvCell(out, cell);
      }
    }
    // Rows end with LF alone, whatever the exported sheet used.
    out += "\n";
  }
  return out;
}

TEST(CsvBinary, ExportThenUnchangedImportSavesWhatAPlainSaveSaves) {
  for (const Fixture &fixture : kFixtures) {
    SCOPED_TRACE(fixture.source);
    TemporaryFolder folder;
    std::filesystem::copy_file(SourceDir() + "/" + fixture.source, folder.path() + "/data.ini");
    // Without -o the sheet is named after the data file, data.csv.
    const RunResult exported = RunIn(folder.path(), {"--export-csv", "data.ini"});
    ASSERT_EQ(exported.status, 0) << exported.errors;
    const std::string csv = ReadFileBytes(folder.path() + "/data.csv");
    EXPECT_TRUE(csv.starts_with("TypeName,FullName,")) << csv.substr(0, 80);
    ExpectImportKeepsEverything(folder.path(), csv, fixture);
    for (int variant = 0; variant < 2; ++variant) {
      SCOPED_TRACE(variant);
      // Both respellings must import to the same save with zero changes, so the import compares
      // values, not how they are spelled.
      ExpectImportKeepsEverything(folder.path(), Respelled(csv, variant), fixture);
    }
  }
}

TEST(CsvBinary, EachDataTypeAloneRoundTrips) {
  const Fixture &generated = kFixtures[1];
  TemporaryFolder folder;
  std::filesystem::copy_file(SourceDir() + "/" + generated.source, folder.path() + "/data.ini");
  // The type may be given as a number, a name, or in lower case with a hyphen.
  for (const char *type : {"0", "Missile", "rocket-pod", "3", "Misc. Store", "5", "Weapons Rack"}) {
    SCOPED_TRACE(type);
    const RunResult exported = RunIn(folder.path(), {"--export-csv", "data.ini", "--type", type, "-o:one.csv"});
    ASSERT_EQ(exported.status, 0) << exported.errors;
    const std::string csv = ReadFileBytes(folder.path() + "/one.csv");
    // 21 rows: the header and the twenty weapons of that one type.
    EXPECT_EQ(ParseCsv(csv).rows.size(), 21u);
    // A sheet of one type still imports with zero changes and the full save, so weapons missing
    // from the sheet stay as they are.
    ExpectImportKeepsEverything(folder.path(), csv, generated);
  }
}

TEST(CsvBinary, SheetSavedAgainByASpreadsheetProgramRoundTrips) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "soffice is not installed";
  for (const Fixture &fixture : {kFixtures[0], kFixtures[1]}) {
    SCOPED_TRACE(fixture.source);
    TemporaryFolder folder;
    std::filesystem::copy_file(SourceDir() + "/" + fixture.source, folder.path() + "/data.ini");
    ASSERT_EQ(RunIn(folder.path(), {"--export-csv", "data.ini", "-o:sheet.csv"}).status, 0);
    std::filesystem::create_directory(folder.path() + "/resaved");
    // Comma separated, double quotes, UTF-8 (76), first line 1; the spreadsheet
    // keeps its profile in the folder.
    const RunResult resave = RunIn(folder.path(),
                             {"-env:UserInstallation=file://" + folder.path() + "/profile", "--headless",
                              "--infilter=CSV:44,34,76,1", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1",
                              "--outdir", "resaved", "sheet.csv"},
                             "soffice");
    ASSERT_EQ(resave.status, 0) << resave.errors;
    const std::string csv = ReadFileBytes(folder.path() + "/resaved/sheet.csv");
    // Identical bytes would leave the spreadsheet's own spelling untested, so the test stops
    // there.
    ASSERT_NE(csv, ReadFileBytes(folder.path() + "/sheet.csv")) << "the spreadsheet wrote the same bytes";
    ExpectImportKeepsEverything(folder.path(), csv, fixture);
  }
}

TEST(CsvBinary, RefusedImportWritesNothingAndNamesLineAndColumn) {
  struct Case {
    const char *csv;
    const char *message;
  };
  const Case cases[] = {
      {"TypeName,Mass\r\nGP250,250\r\nCB450,heavy\r\n", "import.csv: line 3, column 2: weapon CB450: Mass: please enter"},
      {"TypeName,Mass\r\nGP250,250\r\nNOSUCH,1\r\n", "import.csv: line 3, column 1: there is no weapon named \"NOSUCH\""},
      {"TypeName,Mass\r\nGP250,250\r\nGP250,251\r\n", "import.csv: line 3, column 1: the weapon \"GP250\" has a row already"},
      {"TypeName,Mass,Weight\r\nGP250,250,1\r\n", "import.csv: line 1, column 3: \"Weight\" is not a key"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.csv);
    TemporaryFolder folder;
    std::filesystem::copy_file(SourceDir() + "/examples/weapons.ini", folder.path() + "/weapons.ini");
    WriteFileBytes(folder.path() + "/import.csv", c.csv);
    // Each case runs once writing in place and once with -o; neither run may create a file or
    // change weapons.ini.
    for (const char *output : {"", "-o:out.ini"}) {
      std::vector<std::string> arguments{"--import-csv", "import.csv", "weapons.ini"};
      if (*output != '\0') arguments.emplace_back(output);
      const RunResult run = RunIn(folder.path(), arguments);
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
      EXPECT_NE(run.errors.find("Nothing was written."), std::string::npos);
      EXPECT_EQ(FolderListing(folder.path()), "import.csv,weapons.ini");
      EXPECT_EQ(ReadFileBytes(folder.path() + "/weapons.ini"), ReadFileBytes(SourceDir() + "/examples/weapons.ini"));
    }
  }
}

TEST(CsvBinary, ImportChangesTheCellsItHolds) {
  TemporaryFolder folder;
  std::filesystem::copy_file(SourceDir() + "/examples/weapons.ini", folder.path() + "/weapons.ini");
  // The lower-case gp250 finds GP250, so names are matched without regard to case.
  WriteFileBytes(folder.path() + "/raise.csv", "TypeName,Explosives\ngp250,95.7\n");
  const RunResult run = RunIn(folder.path(), {"--import-csv", "raise.csv", "weapons.ini"});
  ASSERT_EQ(run.status, 0) << run.errors;
  // Without -o the import saves into weapons.ini itself.
  EXPECT_NE(run.out.find("Changed 1 weapons from raise.csv."), std::string::npos) << run.out;
  const std::string saved = ReadFileBytes(folder.path() + "/weapons.ini");
  const std::size_t gp250 = saved.find("TypeName=GP250\r\n");
  // 95.7 comes back as 95.699997, the nearest single-precision value printed with six decimals;
  // the equality checks that the first Explosives line after GP250's name is exactly that line.
  EXPECT_EQ(saved.find("Explosives=", gp250), saved.find("Explosives=95.699997\r\n", gp250));
}

TEST(CsvBinary, ExportNamesItsFileAsAsked) {
  TemporaryFolder folder;
  std::filesystem::copy_file(SourceDir() + "/examples/weapons.ini", folder.path() + "/weapons.ini");
  // A name without an extension finds weapons.ini and the sheet defaults to weapons.csv; -o:sheet
  // gains .csv, while -o:sheet.txt keeps its own extension, as the final listing shows.
  EXPECT_EQ(RunIn(folder.path(), {"--export-csv", "weapons"}).status, 0);
  EXPECT_EQ(RunIn(folder.path(), {"--export-csv", "weapons.ini", "-o:sheet"}).status, 0);
  EXPECT_EQ(RunIn(folder.path(), {"--export-csv", "weapons.ini", "-o:sheet.txt"}).status, 0);
  EXPECT_EQ(FolderListing(folder.path()), "sheet.csv,sheet.txt,weapons.csv,weapons.ini");
}

TEST(CsvBinary, UsageErrorsExitWithOne) {
  TemporaryFolder folder;
  std::filesystem::copy_file(SourceDir() + "/examples/weapons.ini", folder.path() + "/weapons.ini");
  const std::vector<std::vector<std::string>> usages = {
      {"--export-csv"},
      {"--export-csv", "weapons.ini", "--type", "Torpedo"},
      {"--export-csv", "weapons.ini", "--type"},
      {"--export-csv", "weapons.ini", "-o:"},
      {"--export-csv", "nothere.ini"},
      {"--import-csv", "weapons.ini"},
      {"--import-csv", "nothere.csv", "weapons.ini"},
  };
  for (const auto &usage : usages) {
    SCOPED_TRACE(usage.back());
    const RunResult run = RunIn(folder.path(), usage);
    // Usage errors of these two commands exit 1 and create no file.
    EXPECT_EQ(run.status, 1);
    // When the errors hold no ERROR!, they must hold Usage:; if ERROR! is present, the expression
    // yields 0, which passes.
    EXPECT_NE(run.errors.find("ERROR!") == std::string::npos ? run.errors.find("Usage:") : 0, std::string::npos)
        << run.errors;
    EXPECT_EQ(FolderListing(folder.path()), "weapons.ini");
  }
}

}  // namespace
}  // namespace ordwright
