#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "config/ini_file.h"
#include "runtime/engine_interface.h"

namespace ordwright {

// The OptionIniFile holder ("OPT"): the engine's option file as one shared
// configuration document, handed out with a reference count. Diagnostics go
// to DebugMessage. Every operation holds the holder's lock.
class OptionIniFileHolder : public EngineInterface {
 public:
  // The string storage a document starts with; it grows as needed.
  static constexpr std::size_t kStorageHint = 61440;

  OptionIniFileHolder() = default;
  ~OptionIniFileHolder() override;
  OptionIniFileHolder(const OptionIniFileHolder &) = delete;
  OptionIniFileHolder &operator=(const OptionIniFileHolder &) = delete;

  // Makes a new document for `file_name` and loads it (a missing file gives
  // an empty document); it adds missing keys with their defaults when read
  // unless no-defaults is set. Returns it; the holder owns it. A document
  // that is still referenced is kept alive, not freed, until Shutdown, so
  // pointers handed out by Get stay valid.
  virtual IniFile *Open(std::string_view file_name);
  // Makes the current document, if any, load its file again.
  virtual void Reload();
  // No document: false. Otherwise `out` := the document, count + 1, true.
  virtual bool Get(IniFile *&out);
  // Lowers the count and empties `holder`; returns the count. A holder that
  // is not the current document gives "Invalid pOptionsIniFile!!" (the
  // release goes on); a count of 0 or less gives "Unable to release
  // OptionIniFile, reference count already at 0!" and stays.
  virtual std::int32_t Release(IniFile *&holder);
  // As Release; when the count was above 0, also saves the document to its
  // own file and, when that succeeded and nothing references it any more,
  // opens the file again (count 0). Returns whether it was saved.
  virtual bool ReleaseAndSave(IniFile *&holder);
  // Returns the previous flag. When it changes, the current document stops
  // (flag set) or starts (flag cleared) adding missing keys.
  virtual bool SetNoDefaults(bool flag);

  // No document, count 0, no-defaults off.
  void Initialize();
  // "Reference count for OptionIniFile is %d!" when still referenced, then
  // frees every document.
  void Shutdown();

  [[nodiscard]] IniFile *Document();
  [[nodiscard]] std::int32_t ReferenceCount();

 private:
  IniFile *OpenLocked(std::string_view file_name);
  // False (after the messages) when the count was not above 0.
  bool ReleaseLocked(IniFile *&holder);

  std::recursive_mutex lock_;
  std::unique_ptr<IniFile> document_;
  std::int32_t reference_count_ = 0;
  bool no_defaults_ = false;
  // Documents replaced by Open while still referenced.
  std::vector<std::unique_ptr<IniFile>> retired_;
};

// The process-wide OptionIniFile holder.
OptionIniFileHolder &TheOptionIniFileHolder();

}  // namespace ordwright
