// One weapon of each data type made with New Weapon, changed with Edit Weapon, saved,
// and opened again, all through the main window and the real edit dialogs.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/edit_dialog_test_support.h"
#include "tests/ui/editor_test_support.h"
#include "ui/main_window.h"
#include "ui/new_weapon_chooser.h"
#include "ui/resources/bomb_dialog_template.h"
#include "ui/resources/fuel_tank_dialog_template.h"
#include "ui/resources/gun_pod_dialog_template.h"
#include "ui/resources/main_window_template.h"
#include "ui/resources/missile_dialog_template.h"
#include "ui/resources/new_weapon_chooser_template.h"
#include "ui/resources/rocket_pod_dialog_template.h"
#include "ui/resources/store_dialog_template.h"
#include "ui/resources/weapons_rack_dialog_template.h"
#include "ui/weapon_dialog_dispatch.h"

namespace ordwright {
namespace {

using testing::Box;
using testing::Check;
using testing::Click;
using testing::ClickOk;
using testing::Pick;
using testing::ReadFileBytes;
using testing::TypeInto;

// Acts on the modal dialogs that come up while a command runs, one step per dialog, in
// order. Dialogs that a step leaves open are cancelled so that a failing script cannot
// hang the test.
class ModalScript {
 public:
  // Polling every 5 ms lets the script reach a modal dialog from whichever event loop runs while
  // the command that opened it waits. The timer lives only as long as the script, so the script
  // must be built before the Press that brings up its dialogs.
  ModalScript() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
  }

  // Steps run in the order they are added. Each step matches only a modal widget that casts to
  // Dialog. It returns false for any other widget, so Poll keeps it as the next step and tries
  // again on a later tick. Returns the script so that steps can be chained.
  template <class Dialog>
  ModalScript &Then(std::function<void(Dialog &)> act) {
    steps_.push_back([act = std::move(act)](QWidget &modal) {
      auto *dialog = qobject_cast<Dialog *>(&modal);
      if (dialog == nullptr) return false;
      act(*dialog);
      return true;
    });
    return *this;
  }

  // The test asserts this after each Press, so a dialog that never appeared, or appeared as
  // another type, fails the test instead of skipping its checks.
  [[nodiscard]] bool Finished() const { return next_ == steps_.size(); }

 private:
  // Runs one step at most per tick, and only when a modal widget is showing and a step is left.
  // The act may itself run nested event loops, such as typing, clicking or a further modal. The
  // timer fires again inside them, and busy_ keeps those ticks from starting the next step inside
  // the current one.
  void Poll() {
    QWidget *modal = QApplication::activeModalWidget();
    if (busy_ || next_ == steps_.size() || modal == nullptr || !modal->isVisible()) return;
    busy_ = true;
    // A false result means the modal is of another type. next_ stays put and nothing is closed.
    if (steps_[next_](*modal)) {
      ++next_;
      // A step is expected to close the dialog it acted on, by OK or Cancel. If the dialog is
      // still visible, the failure is recorded and the dialog is rejected, so the command returns
      // and the test goes on.
      if (modal->isVisible()) {
        ADD_FAILURE() << "the script left " << modal->windowTitle().toStdString() << " open";
        if (auto *dialog = qobject_cast<QDialog *>(modal)) dialog->reject();
      }
    }
    busy_ = false;
  }

  QTimer timer_;
  // One entry per Then, each wrapping its typed act behind a QWidget check.
  std::vector<std::function<bool(QWidget &)>> steps_;
  // Index of the next step to run. It equals steps_.size() once every step has matched.
  std::size_t next_ = 0;
  // True while a step is running, so that a nested tick returns at once.
  bool busy_ = false;
};

// Compares the text shown in the control that Box finds under id with what was typed or loaded.
QString Text(const EditDialog &dialog, int id) { return Box(dialog, id)->text(); }

// What a weapon of one data type gets typed in the New step, changed in the Edit step,
// and shows when the saved file is opened again.
struct TypeCase {
  // Picks the radio button in the chooser, and is checked against the Data Type column after
  // reopening.
  WeaponDataType type;
  const char *name;
  // Runs in the New step after TypeName is typed and before OK.
  std::function<void(EditDialog &)> fill;
  // Runs in the Edit step. It checks that one value from fill survived OK, then changes a field so
  // that the saved file proves the edit took.
  std::function<void(EditDialog &)> edit;
  // Runs on the reopened file's dialog, which is then cancelled so that nothing changes.
  std::function<void(EditDialog &)> reopened;
};

// The order here is the order of the rows and of sections WeaponData001 to WeaponData007 in
// kExpectedText. Each type's WeaponDataType there runs 0 to 6 in this order. Any change to a
// case's fields must be matched in kExpectedText.
std::vector<TypeCase> Cases() {
  return {
      {WeaponDataType::kBomb, "MK-82",
       [](EditDialog &d) {
         TypeInto(d, kFullNameId, "Mk 82 low drag bomb");
         TypeInto(d, kMassId, "241");
         TypeInto(d, kDiameterId, "0.273");
         TypeInto(d, kLengthId, "2.21");
         TypeInto(d, bomb_ids::kExplosives, "87");
         Click(d, bomb_ids::kStreamlined);
         Click(d, 1101);  // NATO
         TypeInto(d, kStartYearId, "1955");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, kMassId), "241");
         // 1955 typed in the New step becomes 1960 here, and the saved text shows StartYear=1960.
         TypeInto(d, kStartYearId, "1960");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, kStartYearId), "1960");
         EXPECT_EQ(Text(d, bomb_ids::kExplosives), "87");
         EXPECT_TRUE(Check(d, bomb_ids::kStreamlined)->isChecked());
         EXPECT_TRUE(Check(d, 1101)->isChecked());
       }},
      {WeaponDataType::kMissile, "AAM-1",
       [](EditDialog &d) {
         TypeInto(d, kMassId, "85");
         TypeInto(d, missile_ids::kReleaseDelay, "0.5");
         // The 18 typed here is saved as SeekerRange=18000.000000, yet the Edit and reopen steps
         // read 18 again. The field is therefore shown a thousand times smaller than it is stored.
         TypeInto(d, missile_ids::kSeekerRange, "18");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, missile_ids::kSeekerRange), "18");
         TypeInto(d, kMassId, "86");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, kMassId), "86");
         EXPECT_EQ(Text(d, missile_ids::kSeekerRange), "18");
       }},
      {WeaponDataType::kRocketPod, "RP-19",
       [](EditDialog &d) {
         TypeInto(d, rocket_pod_ids::kRocketTypeName, "S-5");
         TypeInto(d, rocket_pod_ids::kNumRockets, "2");
         TypeInto(d, rocket_pod_ids::kRof, "10");
         // Each PositionIds row holds three boxes. Indices 0 and 2 fill the first and third
         // numbers, giving Rocket01Position=0.100000,0.000000,0.500000 and
         // Rocket02Position=-0.100000,0.000000,0.500000.
         const auto row1 = rocket_pod_ids::PositionIds(1), row2 = rocket_pod_ids::PositionIds(2);
         TypeInto(d, row1[0], "0.1");
         TypeInto(d, row1[2], "0.5");
         TypeInto(d, row2[0], "-0.1");
         TypeInto(d, row2[2], "0.5");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, rocket_pod_ids::kNumRockets), "2");
         // ROF 10 becomes 20, which is saved as ROF=20.000000.
         TypeInto(d, rocket_pod_ids::kRof, "20");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, rocket_pod_ids::kRof), "20");
         EXPECT_EQ(Text(d, rocket_pod_ids::PositionIds(2)[0]), "-0.1");
       }},
      {WeaponDataType::kGunPod, "GP-30",
       [](EditDialog &d) {
         TypeInto(d, gun_pod_ids::kGunTypeName, "GSh-30");
         TypeInto(d, gun_pod_ids::kMaxRounds, "250");
         Click(d, gun_pod_ids::kEjectShells);
         // Index 1 is the middle number: EjectPosition=0.000000,-0.200000,0.000000.
         TypeInto(d, gun_pod_ids::kEjectPosition[1], "-0.2");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, gun_pod_ids::kMaxRounds), "250");
         TypeInto(d, gun_pod_ids::kMaxRounds, "300");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, gun_pod_ids::kMaxRounds), "300");
         EXPECT_TRUE(Check(d, gun_pod_ids::kEjectShells)->isChecked());
         EXPECT_EQ(Text(d, gun_pod_ids::kEjectPosition[1]), "-0.2");
       }},
      {WeaponDataType::kMiscStore, "TGP-5",
       [](EditDialog &d) {
         Pick(d, store_ids::kStoreType, 3);  // Laser Designator
         TypeInto(d, store_ids::kCameraFov, "4");
         TypeInto(d, store_ids::kSightTexture, "tgp_sight");
         TypeInto(d, store_ids::kSeekerRange, "12");
         Click(d, store_ids::kDualFov);
         TypeInto(d, store_ids::kSearchFov, "20");
         TypeInto(d, store_ids::kSearchTexture, "tgp_wide");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, store_ids::kSeekerRange), "12");
         // The picked index is what gets saved, StoreType=4, and the reopened combo shows its
         // text, Data Link.
         Pick(d, store_ids::kStoreType, 4);  // Data Link
       },
       [](EditDialog &d) {
         EXPECT_EQ(qobject_cast<QComboBox *>(d.control(store_ids::kStoreType))->currentText(), "Data Link");
         EXPECT_EQ(Text(d, store_ids::kSeekerRange), "12");
         EXPECT_TRUE(Check(d, store_ids::kDualFov)->isChecked());
         EXPECT_EQ(Text(d, store_ids::kSearchTexture), "tgp_wide");
       }},
      {WeaponDataType::kFuelTank, "FT-1100",
       [](EditDialog &d) {
         TypeInto(d, fuel_tank_ids::kCapacity, "880");
         Click(d, fuel_tank_ids::kAsymmetrical);
         TypeInto(d, fuel_tank_ids::kRightModelName, "tank_r");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, fuel_tank_ids::kCapacity), "880");
         // 880 becomes 900, which is saved as MaxFuelAmount=900.000000.
         TypeInto(d, fuel_tank_ids::kCapacity, "900");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, fuel_tank_ids::kCapacity), "900");
         EXPECT_EQ(Text(d, fuel_tank_ids::kRightModelName), "tank_r");
       }},
      {WeaponDataType::kWeaponsRack, "TER-3",
       [](EditDialog &d) {
         // Index 3 is saved as WeaponsRackType=TER and shows as "TER (BOMB,LGB)" when reopened.
         Pick(d, weapons_rack_ids::kRackType, 3);  // TER
         TypeInto(d, weapons_rack_ids::kNumWeapons, "3");
         TypeInto(d, weapons_rack_ids::kLoadLimit, "340");
         TypeInto(d, weapons_rack_ids::kLengthLimit, "3.5");
         // The first argument is the row from 0 and the second is the number within it. (0,1) and
         // (0,2) give Attachment01Position=0.000000,-0.100000,0.500000, and AngleId(1,0) gives
         // Attachment02Angle=0.250000,0.000000,0.000000.
         TypeInto(d, weapons_rack_ids::PositionId(0, 1), "-0.1");
         TypeInto(d, weapons_rack_ids::PositionId(0, 2), "0.5");
         TypeInto(d, weapons_rack_ids::AngleId(1, 0), "0.25");  // row 2's Yaw
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, weapons_rack_ids::kNumWeapons), "3");
         TypeInto(d, weapons_rack_ids::kLoadLimit, "360");
       },
       [](EditDialog &d) {
         EXPECT_EQ(Text(d, weapons_rack_ids::kLoadLimit), "360");
         EXPECT_EQ(Text(d, weapons_rack_ids::AngleId(1, 0)), "0.25");
         EXPECT_EQ(qobject_cast<QComboBox *>(d.control(weapons_rack_ids::kRackType))->currentText(),
                   "TER (BOMB,LGB)");
       }},
  };
}

// The weapon data file the script above saves, with LF for the CR LF it is written with.
constexpr std::string_view kExpectedText = R"([WeaponData001]
TypeName=MK-82
FullName=Mk 82 low drag bomb
ModelName=
Mass=241.000000
Diameter=0.273000
Length=2.210000
AttachmentType=NATO
NationName=
StartYear=1960
EndYear=0
Availability=0
BaseQuantity=0
Exported=FALSE
ExportStartYear=0
ExportEndYear=0
ExportAvailability=0
WeaponDataType=0
RailLaunched=FALSE
Retarded=FALSE
Streamlined=TRUE
FinStabilized=FALSE
SpinStabilized=FALSE
EffectClassName=
DragAreaMultiplier=1.000000
WarheadType=0
Explosives=87.000000
FusingDistance=0.000000
ClusterBomblets=0
ClusterDispersion=0.000000
GuidanceType=0
Accuracy=0
MaxTurnRate=0.000000
MaxLaunchG=0.000000
LockonChance=0
LaunchReliability=0
ArmingTime=0.000000
SeekerFOV=0.000000
SeekerGimbleLimit=0.000000
SeekerTrackRate=0.000000
SeekerRange=0.000000
ReleaseAnimationID=-1
EODisplayFlags=0

[WeaponData002]
TypeName=AAM-1
FullName=
ModelName=
Mass=86.000000
Diameter=0.000000
Length=0.000000
AttachmentType=
NationName=
StartYear=0
EndYear=0
Availability=0
BaseQuantity=0
Exported=FALSE
ExportStartYear=0
ExportEndYear=0
ExportAvailability=0
WeaponDataType=1
RailLaunched=FALSE
RocketPod=FALSE
Retarded=FALSE
Streamlined=FALSE
FinStabilized=FALSE
SpinStabilized=FALSE
HasGrowl=FALSE
EffectClassName=
ReleaseDelay=0.500000
WarheadType=0
Explosives=0.000000
FusingDistance=0.000000
ClusterBomblets=0
ClusterDispersion=0.000000
GuidanceType=0
Accuracy=0
MaxTurnRate=0.000000
MaxLaunchG=0.000000
LockonChance=0
LaunchReliability=0
ArmingTime=0.000000
SeekerFOV=0.000000
SeekerGimbleLimit=0.000000
SeekerTrackRate=0.000000
SeekerRange=18000.000000
MinLaunchRange=0.000000
MaxLaunchRange=0.000000
Duration=0.000000
CounterCountermeasure=0.000000
NoiseRejection=0.000000
CapabilityFlags=0x00000000
BoosterStart=0.000000
BoosterDuration=0.000000
BoosterAccel=0.000000
BoosterEffectName=
BoosterSoundName=
BoosterNodeName=
BoosterPosition=0.000000,0.000000,0.000000
SustainerDuration=0.000000
SustainerAccel=0.000000
SustainerEffectName=
SustainerSoundName=
SustainerPosition=0.000000,0.000000,0.000000
InFlightEffectName=
InFlightSoundName=
ReleaseAnimationID=-1
EODisplayFlags=0

[WeaponData003]
TypeName=RP-19
FullName=
ModelName=
Mass=0.000000
Diameter=0.000000
Length=0.000000
AttachmentType=
NationName=
StartYear=0
EndYear=0
Availability=0
BaseQuantity=0
Exported=FALSE
ExportStartYear=0
ExportEndYear=0
ExportAvailability=0
WeaponDataType=2
RailLaunched=FALSE
RocketTypeName=S-5
NumRockets=2
ROF=20.000000
FireEffectName=
FireEffectTime=0.000000
FrontCoverNodeName=
RearCoverNodeName=
ShowRockets=FALSE
Rocket01Position=0.100000,0.000000,0.500000
Rocket02Position=-0.100000,0.000000,0.500000

[WeaponData004]
TypeName=GP-30
FullName=
ModelName=
Mass=0.000000
Diameter=0.000000
Length=0.000000
AttachmentType=
NationName=
StartYear=0
EndYear=0
Availability=0
BaseQuantity=0
Exported=FALSE
ExportStartYear=0
ExportEndYear=0
ExportAvailability=0
WeaponDataType=3
GunTypeName=GSh-30
MaxRounds=300
MuzzlePosition=0.000000,0.000000,0.000000
LightPosition=0.000000,0.000000,0.000000
AimDirection=0.000000,0.000000,0.000000
EjectShells=1
EjectPosition=0.000000,-0.200000,0.000000
EjectVelocity=0.000000,0.000000,0.000000

[WeaponData005]
TypeName=TGP-5
FullName=
ModelName=
Mass=0.000000
Diameter=0.000000
Length=0.000000
AttachmentType=
NationName=
StartYear=0
EndYear=0
Availability=0
BaseQuantity=0
Exported=FALSE
ExportStartYear=0
ExportEndYear=0
ExportAvailability=0
WeaponDataType=4
StoreType=4
CameraFOV=4.000000
CameraPosition=0.000000,0.000000,0.000000
CameraYaw=0.000000
CameraPitch=0.000000
CameraRoll=0.000000
SightTexture=tgp_sight
EODisplayFlags=268697600
SeekerRange=12.000000
SeekerGimbleLimit=0.000000
SeekerNodeName=
SearchFOV=20.000000
SearchTexture=tgp_wide

[WeaponData006]
TypeName=FT-1100
FullName=
ModelName=
Mass=0.000000
Diameter=0.000000
Length=0.000000
AttachmentType=
NationName=
StartYear=0
EndYear=0
Availability=0
BaseQuantity=0
Exported=FALSE
ExportStartYear=0
ExportEndYear=0
ExportAvailability=0
WeaponDataType=5
MaxFuelAmount=900.000000
Asymmetrical=TRUE
RightModelName=tank_r

[WeaponData007]
TypeName=TER-3
FullName=
ModelName=
Mass=0.000000
Diameter=0.000000
Length=0.000000
AttachmentType=
NationName=
StartYear=0
EndYear=0
Availability=0
BaseQuantity=0
Exported=FALSE
ExportStartYear=0
ExportEndYear=0
ExportAvailability=0
WeaponDataType=6
WeaponsRackType=TER
NumWeapons=3
LoadLimit=360.000000
LengthLimit=3.500000
MaxFuelAmount=0.000000
Attachment01Position=0.000000,-0.100000,0.500000
Attachment01Angle=0.000000,0.000000,0.000000
Attachment02Position=0.000000,0.000000,0.000000
Attachment02Angle=0.250000,0.000000,0.000000
Attachment03Position=0.000000,0.000000,0.000000
Attachment03Angle=0.000000,0.000000,0.000000

)";

// Puts a '\r' before every '\n', so "a\nb\n" becomes "a\r\nb\r\n". The raw string above holds no
// '\r', so no line gets two.
std::string WithCrLf(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Members are built in declaration order and destroyed in reverse. The folder exists before the
// window starts, ui_ is installed before anything asks it for files or messages, and window_ is
// torn down first.
class WeaponCycleTest : public ::testing::Test {
 protected:
  // Clicks a main-window button by id as a user would. Any modal dialogs the command opens run
  // inside this call, so scripts and file choices must be set up before it.
  void Press(int id) { QTest::mouseClick(window_.controls().find<QPushButton>(id), Qt::LeftButton); }
  EditorState &Editor() { return window_.editor(); }
  // The display text of one cell of the editor's table model, for comparing with the names and
  // type names the cases expect.
  std::string Cell(int row, int column) {
    return Editor().model.data(Editor().model.index(row, column)).toString().toStdString();
  }

  testing::ScopedTemporaryFolder folder_;  // the start-up folder: the settings file goes here
  ScriptedUiServices ui_;
  // The scripted services stay installed for the whole test. file_choices feed the file dialogs
  // and messages collect anything that would have been shown.
  ScopedUiServices installed_{ui_};
  StandardWeaponDialogs dialogs_;
  MainWindow window_{dialogs_};
};

TEST_F(WeaponCycleTest, EveryDataTypeIsCreatedEditedSavedAndReopened) {
  const std::vector<TypeCase> cases = Cases();
  for (const TypeCase &c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh script for each case gives each case its own steps and timer, and a check that both
    // dialogs came up.
    ModalScript new_weapon;
    new_weapon
        .Then<NewWeaponChooser>([&c](NewWeaponChooser &chooser) {
          // The radio ids run on from the bomb radio by data-type code, so kMissile finds the
          // second radio and so on.
          auto *radio = chooser.controls().find<QRadioButton>(kBombRadioId + ToCode(c.type));
          ASSERT_NE(radio, nullptr);
          // Clicks near the left end of the radio at mid-height instead of its centre, then
          // presses the chooser's OK button.
          QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
          QTest::mouseClick(chooser.controls().find<QPushButton>(kChooserOkButtonId), Qt::LeftButton);
        })
        .Then<EditDialog>([&c](EditDialog &dialog) {
          // The name goes in before fill so that every case's row and section carry it.
          TypeInto(dialog, kTypeNameId, c.name);
          c.fill(dialog);
          ClickOk(dialog);
        });
    Press(kNewWeaponButtonId);
    ASSERT_TRUE(new_weapon.Finished());

    ModalScript edit_weapon;
    // Edit Weapon acts on the selected row. The name check shows that it opened the weapon just
    // made, which the test expects New Weapon to leave selected.
    edit_weapon.Then<EditDialog>([&c](EditDialog &dialog) {
      EXPECT_EQ(Text(dialog, kTypeNameId), c.name);
      c.edit(dialog);
      ClickOk(dialog);
    });
    Press(kEditWeaponButtonId);
    ASSERT_TRUE(edit_weapon.Finished());
  }
  // One row per case, so no step added or lost a weapon.
  ASSERT_EQ(Editor().model.rowCount(), static_cast<int>(cases.size()));

  const std::string path = folder_.file("cycle.ini");
  // Queued before Save As so that the scripted file dialog returns this path instead of waiting on
  // a user.
  ui_.file_choices.push_back({path});
  Press(kSaveAsButtonId);
  // Read as raw bytes, so line endings take part in the comparison with the CR LF form of
  // kExpectedText.
  const std::string saved = ReadFileBytes(path);
  EXPECT_EQ(saved, WithCrLf(kExpectedText));
  // The count, then each weapon's data type and record image.
  std::size_t image_length = 4;
  // A 4-byte count, then per weapon a 4-byte type and RecordLength bytes. With seven weapons that
  // comes to 4 + 7 × 4 = 32 bytes plus the seven record lengths.
  for (const TypeCase &c : cases) image_length += 4 + static_cast<std::size_t>(RecordLength(c.type));
  // cycle.dat is expected next to cycle.ini under the same base name.
  EXPECT_EQ(ReadFileBytes(folder_.file("cycle.dat")).size(), image_length);

  // Starts from an empty list, so that every row checked below can only have come from the file.
  Press(kNewButtonId);
  ASSERT_EQ(Editor().model.rowCount(), 0);
  ui_.file_choices.push_back({path});
  Press(kOpenButtonId);
  ASSERT_EQ(Editor().model.rowCount(), static_cast<int>(cases.size()));
  // Rows come back in the saved order, so row n is checked against case n.
  for (int row = 0; row < static_cast<int>(cases.size()); ++row) {
    const TypeCase &c = cases[static_cast<std::size_t>(row)];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cell(row, WeaponTableModel::kNameColumn), c.name);
    EXPECT_EQ(Cell(row, WeaponTableModel::kDataTypeColumn), WeaponDataTypeName(c.type));
    // Edit Weapon opens the selected row, so each row is selected before its dialog is scripted.
    Editor().selection.SelectRow(row);
    ModalScript look;
    look.Then<EditDialog>([&c](EditDialog &dialog) {
      c.reopened(dialog);
      // Cancel keeps the look from changing anything, which the Modified check after the loop
      // relies on.
      Click(dialog, kEditCancelId);
    });
    Press(kEditWeaponButtonId);
    ASSERT_TRUE(look.Finished());
  }
  // Opening a file and viewing each weapon leaves the document unmodified.
  EXPECT_FALSE(Editor().Modified());

  // What was read writes back the same text.
  const std::string again = folder_.file("again.ini");
  ui_.file_choices.push_back({again});
  Press(kSaveAsButtonId);
  // Writing back what was read gives the same bytes, so these fields survive a load and save
  // unchanged.
  EXPECT_EQ(ReadFileBytes(again), saved);
  // No step of the whole cycle raised a message through the scripted services.
  EXPECT_TRUE(ui_.messages.empty());
}

}  // namespace
}  // namespace ordwright
