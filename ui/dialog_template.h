#pragma once

// Dialog templates as data, and the one builder that turns a template into Qt widgets.
//
// A template is a constexpr table, written the way a resource script lists a dialog:
//
//   // ui/resources/my_dialog_template.cpp
//   namespace {
//   constexpr ControlTemplate kControls[] = {
//       {ControlKind::GroupBox, kNoControlId, "Weapon Data", 10, 5, 310, 100},
//       {ControlKind::Label, kNoControlId, "Type", 16, 18, 40, 8},
//       {ControlKind::EditBox, 1011, "", 60, 16, 100, 12},
//       {ControlKind::ComboBox, 1070, "", 60, 32, 100, 80},
//       {ControlKind::CheckBox, 1069, "Retarded", 16, 50, 60, 10},
//       {ControlKind::PushButton, 1010, "OK", 384, 330, 50, 14},
//   };
//   }  // namespace
//   const DialogTemplate kMyDialogTemplate{101, "Caption", 537, 354, kControls};
//
// Coordinates are dialog units and converted with the dialog font exactly as Windows
// does: one horizontal unit is a quarter of the font's average character width, one
// vertical unit an eighth of its height. Captions are UTF-8. Template order is creation
// order and tab order. A combo box's height is that of its drop-down list, as in a
// resource script; the closed combo takes the font's natural height.
//
// BuildDialog places the controls at those positions in a fixed-size window.
// BuildLaidOutDialog keeps only the template's rows, columns and groups and lets Qt
// layouts place them, so that the dialog follows the font and the screen.

#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>

#include <QFont>
#include <QRect>
#include <QWidget>

class QDialog;

namespace ordwright {

// Id of controls that nobody addresses (labels, frames).
inline constexpr int kNoControlId = -1;

enum class ControlKind {
  PushButton,     // QPushButton, never default or auto-default unless kDefaultButton
  GroupBox,       // frame with caption; drawn behind the other controls, takes no clicks
  Label,          // QLabel
  EditBox,        // single-line QLineEdit
  DigitsEditBox,  // QLineEdit that ignores typed characters other than 0-9
  ComboBox,       // editable QComboBox (drop-down with an edit part); items filled in code
  CheckBox,       // two-state QCheckBox
  RadioButton,    // QRadioButton; kGroupStart begins a new exclusive group
  ListView,       // QTreeView in report style, unless the caller's factory makes it
};

// Style bits of a control template.
enum ControlStyle : unsigned {
  kNoStyle = 0,
  kDisabled = 1u << 0,       // created disabled
  kGroupStart = 1u << 1,     // first radio button of an exclusive group
  kDefaultButton = 1u << 2,  // push button that Enter presses
  kAlignRight = 1u << 3,     // label text right-aligned
  kAlignCenter = 1u << 4,    // label text centred
};

struct ControlTemplate {
  ControlKind kind = ControlKind::Label;
  int id = kNoControlId;
  std::string_view caption;                 // UTF-8; empty for edit boxes and combo boxes
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  unsigned style = kNoStyle;                // ControlStyle bits
};

struct DialogTemplate {
  int resource_id = 0;         // the template's number, for messages and look-up
  std::string_view caption;   // UTF-8 window title
  int width = 0, height = 0;  // client area, dialog units
  std::span<const ControlTemplate> controls;
  std::string_view fontFamily = "MS Sans Serif";  // substituted by fontconfig when absent
  int fontPointSize = 8;
};

// Dialog-unit conversion for one font. Rounds like Windows' MulDiv.
class DialogUnits {
 public:
  // Base units measured from `font`: average width of the 52 ASCII letters (rounded)
  // and line height.
  explicit DialogUnits(const QFont &font);
  DialogUnits(int BaseWidth, int BaseHeight) : baseWidth_(BaseWidth), baseHeight_(BaseHeight) {}

  [[nodiscard]] int BaseWidth() const { return baseWidth_; }
  [[nodiscard]] int BaseHeight() const { return baseHeight_; }
  [[nodiscard]] int ToPixelsX(int dialog_units) const;
  [[nodiscard]] int ToPixelsY(int dialog_units) const;
  [[nodiscard]] QRect ToPixels(int x, int y, int width, int height) const;

 private:
  int baseWidth_ = 4;
  int baseHeight_ = 8;
};

// The font a template asks for (family with a sans-serif fallback, point size).
[[nodiscard]] QFont DialogFont(const DialogTemplate &dialog_template);

// Lets a caller create a control itself (e.g. its own list view class). Return nullptr to
// let the builder create the standard widget. The widget must be created with `parent`.
using ControlFactory = std::function<QWidget *(const ControlTemplate &control, QWidget *parent)>;

// The widgets a template produced, found by control id. Does not own them; the dialog
// (their Qt parent) does.
class DialogControls {
 public:
  // The control with `id`, or nullptr when the template has none (or `id` is kNoControlId).
  [[nodiscard]] QWidget *find(int id) const;
  // The control with `id` as widget class W, or nullptr when absent or of another class.
  template <class W>
  [[nodiscard]] W *find(int id) const {
    return qobject_cast<W *>(find(id));
  }
  // Every addressed control, by id.
  [[nodiscard]] const std::unordered_map<int, QWidget *> &all() const { return byId_; }

  void add(int id, QWidget *widget);

 private:
  std::unordered_map<int, QWidget *> byId_;
};

// Builds every control of `dialog_template` as a child of `dialog` at its template position,
// and sets the dialog's font, window title and fixed client size. Each addressed control carries its id in
// the kControlIdProperty property (ui/ui_services.h), so EnableDialogControl finds it. Controls with a repeated
// id keep the first one for look-up. Returns the addressed controls; all widgets are owned by `dialog`.
[[nodiscard]] DialogControls BuildDialog(const DialogTemplate &dialog_template, QWidget &dialog,
                                         const ControlFactory &factory = {});

// Builds every control of `dialog_template` for `dialog` and places them with Qt layouts:
// each group box lays out the controls inside it on a grid made from their template
// rows and columns, and the dialog the groups and the other controls alike, in a scroll
// area. The push buttons named in `button_row_ids` go, in that order, to a row under the
// scroll area that is always in view. Sets the dialog's font and window title; ids, tab
// order, radio groups, disabled controls and default buttons are as BuildDialog makes
// them. Returns the addressed controls; all widgets are owned by `dialog`.
[[nodiscard]] DialogControls BuildLaidOutDialog(const DialogTemplate &dialog_template, QDialog &dialog,
                                                std::span<const int> button_row_ids);

// Resizes `dialog` to the size its layout asks for, but no larger than the free area of
// its screen less room for a title bar, so that a dialog too big for the screen scrolls.
// Call once the contents (such as combo box items) are in place, before showing it.
void FitDialogToScreen(QWidget &dialog);

}  // namespace ordwright
