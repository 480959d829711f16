// The edit dialogs change only what the user changed: OK without changes saves the same
// bytes, angles keep their exact value, text boxes stop at their field's size, and a
// name another weapon has keeps the dialog open with everything typed.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/edit_dialog_test_support.h"
#include "tests/ui/editor_test_support.h"
#include "ui/control_caption.h"
#include "ui/dialogs/bomb_dialog.h"
#include "ui/dialogs/edit_weapon.h"
#include "ui/dialogs/fuel_tank_dialog.h"
#include "ui/dialogs/gun_pod_dialog.h"
#include "ui/dialogs/missile_dialog.h"
#include "ui/dialogs/rocket_pod_dialog.h"
#include "ui/dialogs/store_dialog.h"
#include "ui/dialogs/weapons_rack_dialog.h"
#include "ui/resources/bomb_dialog_template.h"
#include "ui/resources/fuel_tank_dialog_template.h"
#include "ui/resources/gun_pod_dialog_template.h"
#include "ui/resources/missile_dialog_template.h"
#include "ui/resources/rocket_pod_dialog_template.h"
#include "ui/resources/store_dialog_template.h"
#include "ui/resources/weapons_rack_dialog_template.h"
#include "ui/weapon_commands.h"
#include "ui/weapon_dialog_dispatch.h"
#include "weapons/weapon_list.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

using testing::Box;
using testing::ClickOk;
using testing::ReadFileBytes;
using testing::TypeInto;
using testing::WhenDialogOpens;

// Built from ORDWRIGHT_TEST_SOURCE_DIR, so the example is found whatever the test's working
// directory is.
std::string ExamplesFile() { return std::string(ORDWRIGHT_TEST_SOURCE_DIR) + "/examples/weapons.ini"; }

// The bytes of the two files that one save writes, the text data file and the image file, each
// kept whole so any difference can be found.
struct SavedFiles {
  std::string text;
  std::string image;
};

// Empty when `a` and `b` are equal, else their first different line (of the text
// file) or the image file's first different byte.
std::string FirstDifference(const SavedFiles &a, const SavedFiles &b) {
  // std::getline splits on '\n' only, so a '\r' stays at the end of each line and a change of line
  // ending shows up as a changed line.
  std::istringstream a_lines(a.text);
  std::istringstream b_lines(b.text);
  std::string a_line;
  std::string b_line;
  // Walks `a` line by line and advances `b` in step, so the first reported difference is the
  // earliest one.
  while (std::getline(a_lines, a_line)) {
    if (!std::getline(b_lines, b_line)) return "text ends before \"" + a_line + "\"";
    if (a_line != b_line) return "\"" + a_line + "\" became \"" + b_line + "\"";
  }
  // `a` ran out first, so any line still left in `b` means `b` is the longer text.
  if (std::getline(b_lines, b_line)) return "text goes on with \"" + b_line + "\"";
  // The image is compared only once the texts match, so a text difference is always the one
  // reported.
  if (a.image == b.image) return "";
  std::size_t at = 0;
  while (at < a.image.size() && at < b.image.size() && a.image[at] == b.image[at]) ++at;
  return "image file differs at byte " + std::to_string(at);
}

// Fixture whose `ui` records the messages the dialogs show, and whose folder_ receives every save
// a test makes.
class HonestDialogsTest : public testing::ScriptedUiTest {
 protected:
  // Both files as a save of `list` to `name` writes them.
  SavedFiles Saved(const std::string &name, WeaponList &list) {
    // Saving again under the same name overwrites both files, so each call reads back only its own
    // save.
    const std::string path = folder_.file(name);
    const Status saved = WriteWeaponDataFile(path, list);
    // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(saved) << saved.message();
    // Both paths are derived from the one data path, and both files are read back as raw bytes.
    return {ReadFileBytes(WeaponDataFilePath(path)), ReadFileBytes(WeaponImageFilePath(path))};
  }

  testing::ScopedTemporaryFolder folder_;
};

// Odd values a file may hold that no dialog item or check state shows as such.
constexpr char kOddWeapons[] =
    "[WeaponData001]\r\nTypeName=ODD-BOMB\r\nFullName=Caf\xe9 bomb\r\nWeaponDataType=0\r\nAvailability=9\r\n"
    "ExportAvailability=-3\r\nWarheadType=99\r\nGuidanceType=42\r\nReleaseAnimationID=-5\r\n"
    "SeekerRange=65159.296875\r\n"
    "[WeaponData002]\r\nTypeName=ODD-MISSILE\r\nWeaponDataType=1\r\nMinLaunchRange=8136.876465\r\n"
    "MaxLaunchRange=32534.566406\r\nReleaseAnimationID=7\r\nReleaseAnimationTime=0.1\r\n"
    "CapabilityFlags=0x40000001\r\n"
    "[WeaponData003]\r\nTypeName=ODD-POD\r\nWeaponDataType=3\r\nEjectShells=3\r\nEjectPosition=1,2,3\r\n"
    "[WeaponData004]\r\nTypeName=ODD-RACK\r\nWeaponDataType=6\r\nWeaponsRackType=QUAD\r\nNumWeapons=1\r\n"
    "Attachment01Angle=33.3,-12.25,0.1\r\n"
    "[WeaponData005]\r\nTypeName=ODD-STORE\r\nWeaponDataType=4\r\nStoreType=9\r\n"
    // Numbers beyond six significant digits, and one the file's six decimals cannot give back.
    "[WeaponData006]\r\nTypeName=BIG-TANK\r\nWeaponDataType=5\r\nMass=16777216.000000\r\n"
    "Length=99999997952.000000\r\nDiameter=0.12345678\r\nMaxFuelAmount=1234567.125000\r\n";

// For both the example file and kOddWeapons, every weapon's dialog is opened and OK'd untouched,
// and a save must match a save of the list as read.
TEST_F(HonestDialogsTest, OkWithoutChangesSavesTheSameBytesForEveryWeapon) {
  testing::WriteFileBytes(folder_.file("odd.ini"), kOddWeapons);
  // The odd file holds values that no box or check state shows exactly, so passing it means the
  // dialog stores only boxes the user changed.
  for (const std::string &file : {ExamplesFile(), folder_.file("odd.ini")}) {
    SCOPED_TRACE(file);
    WeaponList original;
    ASSERT_TRUE(ReadWeaponDataFile(file, original));
    // The expected bytes come from saving the freshly read list, so only the dialog can make them
    // differ.
    const SavedFiles expected = Saved("plain.ini", original);
    for (int index = 0; index < original.Count(); ++index) {
      WeaponList list;
      // The file is read again for each index, so a change made by one weapon's dialog cannot leak
      // into the next comparison.
      ASSERT_TRUE(ReadWeaponDataFile(file, list));
      WeaponRecord &record = *list.RecordAt(index);
      SCOPED_TRACE(std::string(TextOf(record.header().TypeName)));
      // The script has to be registered before RunEditDialog opens the dialog; it presses OK
      // straight away.
      WhenDialogOpens([](EditDialog &dialog) { ClickOk(dialog); });
      ASSERT_TRUE(RunEditDialog(nullptr, record));
      // No message means no box was refused while reading the unchanged values.
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(FirstDifference(expected, Saved("edited.ini", list)), "");
    }
  }
}

// Uses BIG-TANK, the sixth section, whose numbers go beyond six significant digits.
TEST_F(HonestDialogsTest, NumberBoxesShowTheNumbersTheFileHolds) {
  testing::WriteFileBytes(folder_.file("odd.ini"), kOddWeapons);
  WeaponList list;
  ASSERT_TRUE(ReadWeaponDataFile(folder_.file("odd.ini"), list));
  const SavedFiles expected = Saved("plain.ini", list);
  using namespace fuel_tank_ids;
  WhenDialogOpens([this](EditDialog &dialog) {
    // The boxes show 1234567.1 for a file value of 1234567.125, so retyping what is shown must
    // still give the stored number back.
    EXPECT_EQ(Box(dialog, kMassId)->text(), "16777216");
    EXPECT_EQ(Box(dialog, kLengthId)->text(), "99999997952");
    EXPECT_EQ(Box(dialog, kDiameterId)->text(), "0.12345678");
    EXPECT_EQ(Box(dialog, kCapacity)->text(), "1234567.1");
    // Typed again as shown, the numbers the file holds are taken as they are.
    TypeInto(dialog, kMassId, "16777216.0");
    TypeInto(dialog, kLengthId, "99999997952");
    // A trailing space is accepted, and 1234567.125 is exactly the stored value.
    TypeInto(dialog, kCapacity, "1234567.125 ");
    // A number the file cannot hold as typed is refused with the number it would become.
    TypeInto(dialog, kDiameterId, "99999999999");
    ClickOk(dialog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Diameter (m): the file cannot hold this number exactly; it would be saved and read back as "
              "99999997952.");
    // The dialog stays open with the refused text focused and selected, so the user can type over
    // it at once.
    EXPECT_EQ(dialog.focusWidget(), Box(dialog, kDiameterId));
    EXPECT_EQ(Box(dialog, kDiameterId)->selectedText(), "99999999999");
    EXPECT_TRUE(dialog.isVisible());
    // Restoring the exact diameter lets the second OK close the dialog.
    TypeInto(dialog, kDiameterId, "0.12345678");
    ClickOk(dialog);
  });
  // Index 5 is BIG-TANK.
  ASSERT_TRUE(RunEditDialog(nullptr, *list.RecordAt(5)));
  // Still one message, so the second OK refused nothing.
  EXPECT_EQ(ui.messages.size(), 1u);
  // Identical bytes show that retyping the shown numbers changed nothing in the record.
  EXPECT_EQ(FirstDifference(expected, Saved("edited.ini", list)), "");
}

// Every integer and number box of every dialog, found from the templates: a text that is
// no number of its range is refused with a message that names the box's label and range,
// and the focus goes to the box.
TEST_F(HonestDialogsTest, EveryNumberBoxsMessageNamesItsFieldAndRange) {
  // Pairs each dialog's template, which lists its boxes and captions, with a factory that builds a
  // fresh dialog of that kind.
  struct DialogCase {
    const DialogTemplate *dialog_template;
    std::function<std::unique_ptr<EditDialog>()> make;
  };
  const DialogCase dialogs[] = {
      {&kBombDialogTemplate, [] { return std::make_unique<BombDialog>(); }},
      {&kMissileDialogTemplate, [] { return std::make_unique<MissileDialog>(); }},
      {&kRocketPodDialogTemplate, [] { return std::make_unique<RocketPodDialog>(); }},
      {&kGunPodDialogTemplate, [] { return std::make_unique<GunPodDialog>(); }},
      {&kStoreDialogTemplate, [] { return std::make_unique<StoreDialog>(); }},
      {&kFuelTankDialogTemplate, [] { return std::make_unique<FuelTankDialog>(); }},
      {&kWeaponsRackDialogTemplate, [] { return std::make_unique<WeaponsRackDialog>(); }},
  };
  for (const DialogCase &c : dialogs) {
    SCOPED_TRACE(std::string(c.dialog_template->caption));
    const std::unique_ptr<EditDialog> dialog = c.make();
    // Shown and made active so that focusWidget reports the box the dialog focuses after a
    // refusal.
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    // Captions met so far in this dialog, so that two boxes sharing a caption are caught.
    std::set<std::string> names;
    for (const ControlTemplate &control : c.dialog_template->controls) {
      // Only edit boxes can hold typed numbers; every other control kind is skipped.
      if (control.kind != ControlKind::EditBox && control.kind != ControlKind::DigitsEditBox) continue;
      QLineEdit *box = Box(*dialog, control.id);
      ASSERT_NE(box, nullptr) << control.id;
      // The box's text and enabled state are saved so they can be restored after the probe,
      // leaving the next box's check unaffected.
      const QString shown = box->text();
      const bool enabled = box->isEnabled();
      box->setEnabled(true);
      // "abc" is no number, so only a text box reads it without a message.
      box->setText("abc");
      ui.messages.clear();
      if (dialog->ReadBoxes()) {  // a text box
        box->setText(shown);
        box->setEnabled(enabled);
        continue;
      }
      // The caption comes from the template, the same place the message is expected to take it
      // from.
      const std::string name = ControlCaption(*c.dialog_template, control.id);
      SCOPED_TRACE(name + " (" + std::to_string(control.id) + ")");
      EXPECT_FALSE(name.empty());
      EXPECT_TRUE(names.insert(name).second) << "two boxes named alike";
      ASSERT_EQ(ui.messages.size(), 1u);
      const std::string message = ui.messages[0].text;
      // The message prefix tells an integer box from a number box, and that choice sets which
      // out-of-range text is tried next.
      const bool integer = message.starts_with(name + ": please enter an integer from ");
      EXPECT_TRUE(integer || message.starts_with(name + ": please enter a number from ")) << message;
      EXPECT_EQ(dialog->focusWidget(), box);
      EXPECT_EQ(box->selectedText(), "abc");
      // Beyond the box's range: the same message.
      box->setText(integer ? "99999999999" : "1e39");
      ui.messages.clear();
      EXPECT_FALSE(dialog->ReadBoxes());
      ASSERT_EQ(ui.messages.size(), 1u);
      // A value out of range gets the same message as non-numeric text.
      EXPECT_EQ(ui.messages[0].text, message);
      box->setText(shown);
      box->setEnabled(enabled);
    }
    // Every dialog must have a box captioned exactly "Mass (kg)".
    EXPECT_TRUE(names.contains("Mass (kg)"));
    // Closed without OK, so nothing typed during the probe is stored.
    dialog->reject();
  }
}

TEST_F(HonestDialogsTest, AnUnchangedOkIsNoUndoStepAndNoChange) {
  StandardWeaponDialogs dialogs;
  EditorState editor{dialogs};
  // ReplaceList fills the model through the given function, here by reading the example file.
  editor.model.ReplaceList([](WeaponList &list) { ASSERT_TRUE(ReadWeaponDataFile(ExamplesFile(), list)); });
  for (int row = 0; row < editor.model.rowCount(); ++row) {
    SCOPED_TRACE(row);
    editor.selection.SelectRow(row);
    WhenDialogOpens([](EditDialog &dialog) { ClickOk(dialog); });
    // Opens the dialog for the selected row, and the script presses OK without changing anything.
    EditWeaponCommand(editor);
    // An OK that changes nothing pushes no undo step and does not mark the document modified.
    EXPECT_EQ(editor.undo_stack.count(), 0);
    EXPECT_FALSE(editor.Modified());
  }
  // A changed box is one step, and the document is modified.
  editor.selection.SelectRow(0);
  WhenDialogOpens([](EditDialog &dialog) {
    // Row 0 of the example gets a new mass, which must give exactly one undo step.
    TypeInto(dialog, kMassId, "1234.5");
    ClickOk(dialog);
  });
  EditWeaponCommand(editor);
  EXPECT_EQ(editor.undo_stack.count(), 1);
  EXPECT_TRUE(editor.Modified());
}

TEST_F(HonestDialogsTest, RackAnglesShowInDegreesAndReadBackExactly) {
  // Angles with a few millionths past a round number, which the boxes show rounded.
  testing::WriteFileBytes(folder_.file("rack.ini"),
                          "[WeaponData001]\r\nTypeName=TER-X\r\nWeaponDataType=6\r\nWeaponsRackType=TER\r\n"
                          "NumWeapons=2\r\nAttachment01Angle=90.000003,-45.000001,0.000000\r\n"
                          "Attachment02Angle=12.345678,0.000000,-0.000001\r\n");
  WeaponList list;
  ASSERT_TRUE(ReadWeaponDataFile(folder_.file("rack.ini"), list));
  const SavedFiles expected = Saved("plain.ini", list);
  // The writer keeps all six decimals, so the saved text holds the angles exactly as the file gave
  // them.
  ASSERT_NE(expected.text.find("Attachment01Angle=90.000003,-45.000001,0.000000"), std::string::npos);

  using namespace weapons_rack_ids;
  WhenDialogOpens([](EditDialog &dialog) {
    // Shown as 90, not 90.000003, yet OK must not store a rounded 90.
    EXPECT_EQ(Box(dialog, AngleId(0, 0))->text(), "90");  // yaw
    EXPECT_EQ(Box(dialog, AngleId(0, 1))->text(), "-45");
    EXPECT_EQ(Box(dialog, AngleId(1, 0))->text(), "12.345678");
    // Typed again in another form, the shown values read back to the same angles.
    TypeInto(dialog, AngleId(0, 0), "90.0");
    TypeInto(dialog, AngleId(0, 1), " -45 ");
    // Appending a 0 after the shown digits keeps the value the same, so the stored angle stays as
    // it was.
    TypeInto(dialog, AngleId(1, 0), Box(dialog, AngleId(1, 0))->text() + "0");
    TypeInto(dialog, AngleId(1, 2), Box(dialog, AngleId(1, 2))->text() + " ");
    ClickOk(dialog);
  });
  // The single record is the TER-X rack.
  ASSERT_TRUE(RunEditDialog(nullptr, *list.RecordAt(0)));
  EXPECT_EQ(FirstDifference(expected, Saved("edited.ini", list)), "");
}

TEST_F(HonestDialogsTest, TextBoxesStopAtTheFieldsBytes) {
  // Windows-1252 text is set on the record before the dialog opens.
  auto record = testing::MakeWeapon(WeaponDataType::kBomb, "B");
  // Not UTF-8: Windows-1252 text keeps one byte per character.
  SetText(record->header().NationName, "Espa\361a");
  WhenDialogOpens([](EditDialog &dialog) {
    QLineEdit *type = Box(dialog, kTypeNameId);
    type->clear();
    // Seventy characters are typed and only 63 are kept, which is the byte limit of the TypeName
    // box.
    QTest::keyClicks(type, QString(70, 'A'));
    EXPECT_EQ(type->text(), QString(63, 'A'));
    // A two-byte character does not fit in the last byte left, and is not split.
    type->setText(QString(62, 'B'));
    type->setCursorPosition(62);
    // The event carries a two-byte character as its text, typed after 62 one-byte characters with
    // one byte left.
    QKeyEvent accent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xc3\xa9"));
    QApplication::sendEvent(type, &accent);
    EXPECT_EQ(type->text(), QString(62, 'B'));
    // Pasted or set text is cut where it was inserted.
    type->setText(QString(30, 'C'));
    type->setCursorPosition(10);
    type->insert(QString(40, 'D'));
    // With 30 bytes in the box, only 33 of the 40 inserted characters fit, so the result is 10 C,
    // 33 D and the remaining 20 C, 63 bytes in all.
    EXPECT_EQ(type->text(), QString(10, 'C') + QString(33, 'D') + QString(20, 'C'));
    TypeInto(dialog, kFullNameId, QString(200, 'F'));
    // The FullName box keeps 127 characters.
    EXPECT_EQ(Box(dialog, kFullNameId)->text(), QString(127, 'F'));
    // Each of these characters is one byte in Windows-1252, so 63 of them fill the field exactly.
    TypeInto(dialog, kNationNameId, QString(70, QChar(0xE9)));  // stays Windows-1252
    EXPECT_EQ(Box(dialog, kNationNameId)->text(), QString(63, QChar(0xE9)));
    // A three-byte character, then characters of three bytes each: 3 + 20 * 3 = 63 bytes, and a
    // 21st would need 66.
    TypeInto(dialog, kModelNameId, QString::fromUtf8("\xe2\x82\xac") + QString(70, QChar(0x4E2D)));
    EXPECT_EQ(Box(dialog, kModelNameId)->text().toUtf8().size(), 63);  // 3 + 20 * 3 bytes
    ClickOk(dialog);
  });
  ASSERT_TRUE(RunEditDialog(nullptr, *record));
  const WeaponHeader &header = record->header();
  // The record receives exactly the text the box held.
  EXPECT_EQ(TextOf(header.TypeName), std::string(10, 'C') + std::string(33, 'D') + std::string(20, 'C'));
  EXPECT_EQ(TextOf(header.FullName), std::string(127, 'F'));
  // Each character is stored as the single byte of the same value.
  EXPECT_EQ(TextOf(header.NationName), std::string(63, '\xe9'));
  EXPECT_EQ(TextOf(header.ModelName).size(), 63u);
}

TEST_F(HonestDialogsTest, NewWeaponWithATakenNameStaysOpenWithEverythingTyped) {
  // NameTaken is a predicate; here only "MK-82" is taken, so "MK-82A" is free.
  const NameTaken taken = [](std::string_view name) { return name == "MK-82"; };
  WhenDialogOpens([this](EditDialog &dialog) {
    TypeInto(dialog, kTypeNameId, "MK-82");
    TypeInto(dialog, kMassId, "241");
    TypeInto(dialog, kStartYearId, "1955");
    ClickOk(dialog);
    // A taken name refuses OK and keeps the dialog open.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "ERROR!");
    EXPECT_EQ(ui.messages[0].text, "Weapon Name MK-82 already exists!");
    // Focus goes back to the name box with the name selected, and the other boxes keep what was
    // typed.
    EXPECT_EQ(dialog.focusWidget(), Box(dialog, kTypeNameId));
    EXPECT_EQ(Box(dialog, kTypeNameId)->selectedText(), "MK-82");
    EXPECT_EQ(Box(dialog, kMassId)->text(), "241");
    EXPECT_EQ(Box(dialog, kStartYearId)->text(), "1955");
    TypeInto(dialog, kTypeNameId, "MK-82A");
    ClickOk(dialog);
  });
  // Returns the new record, or nullptr if the dialog was not accepted.
  const auto record = RunNewWeaponDialog(nullptr, WeaponDataType::kBomb, taken);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(TextOf(record->header().TypeName), "MK-82A");
  // Mass is a float, so 241 is compared as 241.0f.
  EXPECT_EQ(record->header().Mass, 241.0f);
  EXPECT_EQ(record->header().StartYear, 1955);
}

TEST_F(HonestDialogsTest, EditWeaponRefusesAnotherWeaponsNameAndKeepsItsOwn) {
  StandardWeaponDialogs dialogs;
  EditorState editor{dialogs};
  editor.model.Append(testing::MakeWeapon(WeaponDataType::kMiscStore, "POD-A"));
  editor.model.Append(testing::MakeWeapon(WeaponDataType::kMiscStore, "POD-B"));
  editor.selection.SelectRow(1);
  WhenDialogOpens([this](EditDialog &dialog) {
    // "pod-a" matches POD-A, because letter case does not count when names are compared.
    TypeInto(dialog, kTypeNameId, "pod-a");  // letter case does not count
    TypeInto(dialog, kMassId, "75");
    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Weapon Name pod-a already exists!");
    EXPECT_EQ(Box(dialog, kMassId)->text(), "75");
    // The name check skips the weapon being edited, so its own name in another case is accepted
    // and stored as typed.
    TypeInto(dialog, kTypeNameId, "Pod-B");  // its own name, in another case
    ClickOk(dialog);
  });
  EditWeaponCommand(editor);
  // The row keeps its new spelling of its own name.
  EXPECT_EQ(testing::RowNames(editor), (std::vector<std::string>{"POD-A", "Pod-B"}));
  EXPECT_EQ(editor.model.RecordAt(1)->header().Mass, 75.0f);
  EXPECT_TRUE(editor.Modified());
}

}  // namespace
}  // namespace ordwright
