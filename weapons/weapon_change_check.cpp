#include "weapons/weapon_change_check.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include "util/file_kind.h"
#include "weapons/weapon_change_file.h"

namespace ordwright {
namespace {

// The start of the file, enough to hold comments and the header; empty
// when it cannot be read (the weapon check then says why).
std::string Opening(const std::string &path) {
  if (NotRegularFileReason(path)) return {};
  std::ifstream file(path, std::ios::binary);
  std::string text(4096, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  return text;
}

}  // namespace

Status CheckWeaponOrChangeFile(const std::string &path, const CheckSink &sink) {
  if (!IsChangeFileText(Opening(path))) return CheckWeaponDataFile(path, sink);
  std::vector<WeaponDifference> differences;
  const Status read = ReadChangeFile(path, differences);
  if (read.ok()) return {};
  // A malformed file's status is "path:line" and what is wrong.
  const std::size_t colon = read.path().rfind(':');
  if (colon == std::string::npos || colon + 1 >= read.path().size() || read.path().size() <= path.size()) return read;
  CheckFinding finding;
  finding.file = path;
  finding.line = std::atoi(read.path().c_str() + colon + 1);
  finding.severity = CheckSeverity::kError;
  finding.message = read.reason();
  sink(std::move(finding));
  return {};
}

}  // namespace ordwright
