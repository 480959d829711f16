// Writes a generated weapon data file for the whole-process benchmark.
//
//   realistic_weapon_file SAMPLE.ini COUNT OUT.ini   the sample's sections
//       repeated until COUNT weapons, renumbered, every TypeName made unique
//   realistic_weapon_file --minimal COUNT OUT.ini    COUNT sections holding
//       only TypeName and WeaponDataType
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The sample's sections without their headers, lines ended with CR LF.
std::vector<std::string> ReadSectionBodies(const char *path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> bodies;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      bodies.emplace_back();
      continue;
    }
    if (bodies.empty() || line.empty()) continue;
    bodies.back() += line + "\r\n";
  }
  return bodies;
}

std::string WithUniqueName(const std::string &body, int number) {
  const std::string key = "TypeName=";
  const std::size_t at = body.find(key);
  if (at == std::string::npos) return body;
  const std::size_t end = body.find("\r\n", at);
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "_%06d", number);
  std::string copy = body;
  copy.insert(end, suffix);
  return copy;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::cerr << "usage: realistic_weapon_file SAMPLE.ini|--minimal COUNT OUT.ini\n";
    return 2;
  }
  const bool minimal = std::string(argv[1]) == "--minimal";
  const int count = std::atoi(argv[2]);
  std::vector<std::string> bodies;
  if (!minimal) {
    bodies = ReadSectionBodies(argv[1]);
    if (bodies.empty()) {
      std::cerr << argv[1] << ": no sections\n";
      return 1;
    }
  }
  std::ofstream out(argv[3], std::ios::binary);
  char header[32];
  for (int i = 1; i <= count; ++i) {
    std::snprintf(header, sizeof header, "[WeaponData%03d]\r\n", i);
    out << header;
    if (minimal) {
      out << "TypeName=M" << i << "\r\nWeaponDataType=0\r\n\r\n";
    } else {
      out << WithUniqueName(bodies[static_cast<std::size_t>(i - 1) % bodies.size()], i) << "\r\n";
    }
  }
  out.flush();
  if (!out) {
    std::cerr << argv[3] << ": write failed\n";
    return 1;
  }
  return 0;
}
