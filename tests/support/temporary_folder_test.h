#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temporary_folder.h"

namespace ordwright::testing {

// A test fixture run inside a fresh temporary working folder. The folder is made in
// SetUp and removed in TearDown, so members of a derived fixture are built before the
// working folder changes and outlive its removal.
class TemporaryWorkingFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace();
    ASSERT_FALSE(folder_->path().empty());
  }
  void TearDown() override { folder_.reset(); }

  // Writes `bytes` to `name` (relative to the folder), creating folders.
  void WriteFile(const std::string &name, const std::string &bytes) const { folder_->Write(name, bytes); }
  // The bytes of `name`, or "<missing>".
  [[nodiscard]] std::string ReadFile(const std::string &name) const {
    return folder_->Read(name, "<missing>");
  }

  [[nodiscard]] std::filesystem::path root() const { return folder_->path(); }

 private:
  std::optional<TemporaryWorkingFolder> folder_;
};

}  // namespace ordwright::testing
