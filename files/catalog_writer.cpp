/*
 * Produces the byte image of a catalog archive in the layout Catalog reads. The image holds a
 * 16-byte magic, the counts and data size, one record per file, one per distinct extension, then
 * every file's bytes back to back in the given order. BuildCatalog sums the table sizes first, so
 * each file's offset is known before its record is written. WriteCatalogFile stores the result
 * with a plain truncating write.
 */
#include "files/catalog_writer.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "util/text_equal.h"

namespace ordwright {
namespace {

void PutInt32(std::string &out, std::int64_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Low 32 bits, least significant first: 300 becomes 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFFu));
}

// A length-prefixed, zero-terminated text; the length counts the zero.
void PutText(std::string &out, std::string_view text) {
  PutInt32(out, static_cast<std::int64_t>(text.size()) + 1);
  out.append(text);
  out.push_back('\0');
}

std::string UpperExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // The text after the last dot: "MAP.DAT" gives "DAT", while a name without a dot or ending in
  // one gives nothing and adds no extension.
  std::string extension(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1));
  for (char &c : extension) c = FoldAscii(c);
  return extension;
}

}  // namespace

std::string BuildCatalog(const std::vector<CatalogWriterFile> &files, std::string_view magic) {
  std::vector<std::string> extensions;
  for (const CatalogWriterFile &file : files) {
    std::string extension = UpperExtension(file.name);
    if (!extension.empty() &&
        std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
      extensions.push_back(std::move(extension));
    }
  }

  // Header plus tables: one file "A.TXT" with extension "TXT" gives 28 + (8 + 6) + (4 + 4) = 50,
  // the first file's offset.
  std::int64_t tables = 28;
  for (const CatalogWriterFile &file : files) tables += 8 + static_cast<std::int64_t>(file.name.size()) + 1;
  for (const std::string &extension : extensions)
    tables += 4 + static_cast<std::int64_t>(extension.size()) + 1;

  std::int64_t data_size = 0;
  for (const CatalogWriterFile &file : files) data_size += static_cast<std::int64_t>(file.bytes.size());

  std::string out(magic.substr(0, 15));
  // Cutting the magic to 15 bytes leaves at least one zero, where the reader stops.
  out.resize(16, '\0');
  PutInt32(out, static_cast<std::int64_t>(files.size()));
  PutInt32(out, static_cast<std::int64_t>(extensions.size()));
  PutInt32(out, data_size);
  std::int64_t offset = tables;
  for (const CatalogWriterFile &file : files) {
    PutInt32(out, offset);
    PutText(out, file.name);
    offset += static_cast<std::int64_t>(file.bytes.size());
  }
  for (const std::string &extension : extensions) PutText(out, extension);
  for (const CatalogWriterFile &file : files) out.append(file.bytes);
  return out;
}

bool WriteCatalogFile(const std::string &path, const std::vector<CatalogWriterFile> &files) {
  const std::string bytes = BuildCatalog(files);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The stream's state after close reports a failed open, write or close.
  return static_cast<bool>(out);
}

}  // namespace ordwright
