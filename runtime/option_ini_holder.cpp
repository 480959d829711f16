/*
 * Keeps the one option document that Get hands out under a count, and replaces it on Open without
 * freeing it while callers may still hold it. Every public call takes the recursive lock.
 * ReleaseAndSave calls the Locked helpers so that releasing, saving and reopening happen in one
 * locked step.
 */
#include "runtime/option_ini_holder.h"

#include "util/debug_message.h"

namespace ordwright {

OptionIniFileHolder::~OptionIniFileHolder() = default;

IniFile *OptionIniFileHolder::Open(std::string_view file_name) {
  std::lock_guard guard(lock_);
  return OpenLocked(file_name);
}

IniFile *OptionIniFileHolder::OpenLocked(std::string_view file_name) {
  // A referenced document moves to retired_ and lives until Initialize or Shutdown. An
  // unreferenced one is freed by the reset below.
  if (document_ != nullptr && reference_count_ > 0) {
    retired_.push_back(std::move(document_));
  }
  document_.reset();
  document_ = std::make_unique<IniFile>(file_name, no_defaults_ ? IniAutoAdd::kOff : IniAutoAdd::kOn,
                                        IniLoad::kLoad, kStorageHint);
  return document_.get();
}

void OptionIniFileHolder::Reload() {
  std::lock_guard guard(lock_);
  if (document_ != nullptr) (void)document_->Reload();
}

bool OptionIniFileHolder::Get(IniFile *&out) {
  std::lock_guard guard(lock_);
  if (document_ == nullptr) return false;
  out = document_.get();
  ++reference_count_;
  return true;
}

bool OptionIniFileHolder::ReleaseLocked(IniFile *&holder) {
  // A mismatched holder is reported but still counts as a release, and the holder is emptied even
  // when the count is already 0.
  if (holder != document_.get()) DebugMessage("Invalid pOptionsIniFile!!");
  holder = nullptr;
  if (reference_count_ <= 0) {
    DebugMessage("Unable to release OptionIniFile, reference count already at 0!");
    return false;
  }
  --reference_count_;
  return true;
}

std::int32_t OptionIniFileHolder::Release(IniFile *&holder) {
  std::lock_guard guard(lock_);
  (void)ReleaseLocked(holder);
  // Returns the count after the release, which is unchanged when the release failed: a count of 1
  // gives 0, and a count of 0 gives 0 again.
  return reference_count_;
}

bool OptionIniFileHolder::ReleaseAndSave(IniFile *&holder) {
  std::lock_guard guard(lock_);
  if (!ReleaseLocked(holder) || document_ == nullptr) return false;
  const bool saved = document_->Save().ok();
  // Reopening only when no one holds the document means that no pointer handed out can dangle. The
  // replaced document is freed, because the count is not above 0.
  if (saved && reference_count_ <= 0) {
    const std::string file_name = document_->file_name();
    OpenLocked(file_name);
    reference_count_ = 0;
  }
  return saved;
}

bool OptionIniFileHolder::SetNoDefaults(bool flag) {
  std::lock_guard guard(lock_);
  const bool previous = no_defaults_;
  if (flag != previous) {
    no_defaults_ = flag;
    if (document_ != nullptr) document_->SetAutoAdd(!flag);
  }
  return previous;
}

void OptionIniFileHolder::Initialize() {
  std::lock_guard guard(lock_);
  document_.reset();
  retired_.clear();
  reference_count_ = 0;
  no_defaults_ = false;
}

void OptionIniFileHolder::Shutdown() {
  std::lock_guard guard(lock_);
  if (reference_count_ > 0) {
    DebugMessage("Reference count for OptionIniFile is %d!", static_cast<int>(reference_count_));
  }
  document_.reset();
  retired_.clear();
  reference_count_ = 0;
}

IniFile *OptionIniFileHolder::Document() {
  std::lock_guard guard(lock_);
  return document_.get();
}

std::int32_t OptionIniFileHolder::ReferenceCount() {
  std::lock_guard guard(lock_);
  return reference_count_;
}

OptionIniFileHolder &TheOptionIniFileHolder() {
  static OptionIniFileHolder holder;
  return holder;
}

}  // namespace ordwright
