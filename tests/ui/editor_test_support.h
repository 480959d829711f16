#pragma once

#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"
#include "ui/editor_state.h"
#include "ui/scripted_ui_services.h"
#include "weapons/weapon_record.h"

namespace ordwright::testing {

// A record of `type` named `name` with `mass` kilograms.
inline std::unique_ptr<WeaponRecord> MakeWeapon(WeaponDataType type, std::string_view name, float mass = 100) {
  auto record = WeaponRecord::Create(type);
  SetText(record->header().TypeName, name);
  record->header().WeaponDataType = ToCode(type);
  record->header().Mass = mass;
  return record;
}

// Dialogs that answer from scripts: the chooser's choices, the record a New
// step returns, and what an edit does.
class ScriptedWeaponDialogs : public WeaponDialogs {
 public:
  std::deque<std::optional<WeaponDataType>> chosen_types;  // empty: Cancel
  std::deque<std::unique_ptr<WeaponRecord>> new_records;   // null or empty: Cancel
  std::function<bool(WeaponRecord &)> edit;                // unset: Cancel
  int edits = 0;
  NameTaken name_taken;  // the name check the last New or Edit step was given

  std::optional<WeaponDataType> ChooseDataType(QWidget *) override {
    if (chosen_types.empty()) return std::nullopt;
    auto type = chosen_types.front();
    chosen_types.pop_front();
    return type;
  }
  std::unique_ptr<WeaponRecord> NewWeapon(QWidget *, WeaponDataType, const NameTaken &taken) override {
    name_taken = taken;
    if (new_records.empty()) return nullptr;
    auto record = std::move(new_records.front());
    new_records.pop_front();
    return record;
  }
  bool EditWeapon(QWidget *, WeaponRecord &record, const NameTaken &taken) override {
    name_taken = taken;
    ++edits;
    return edit ? edit(record) : false;
  }
};

// Runs a test inside a fresh temporary folder as the working directory.
class ScopedTemporaryFolder : public TemporaryWorkingFolder {
 public:
  [[nodiscard]] std::string file(std::string_view name) const { return *this / name; }
};

// Base of the tests that drive an editor: a fresh working folder, scripted UI services
// and dialogs, and an editor on them.
class EditorFolderTest : public ::testing::Test {
 protected:
  EditorFolderTest() : installed_(ui_) {}

  ScopedTemporaryFolder folder_;
  ScriptedUiServices ui_;
  ScopedUiServices installed_;
  ScriptedWeaponDialogs dialogs_;
  EditorState editor_{dialogs_};
};

// The names shown in the rows, top to bottom.
inline std::vector<std::string> RowNames(const EditorState &editor) {
  std::vector<std::string> names;
  for (int row = 0; row < editor.model.rowCount(); ++row) {
    names.push_back(editor.model.data(editor.model.index(row, 0)).toString().toStdString());
  }
  return names;
}

// The names in the weapon list, first to last.
inline std::vector<std::string> ListNames(const WeaponList &list) {
  std::vector<std::string> names;
  list.ForEach([&](const WeaponRecord &record) { names.emplace_back(TextOf(record.header().TypeName)); });
  return names;
}

}  // namespace ordwright::testing
