#include "ui/control_caption.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace ordwright {

namespace {

bool IsBox(const ControlTemplate &control) {
  return control.kind == ControlKind::EditBox || control.kind == ControlKind::DigitsEditBox ||
         control.kind == ControlKind::ComboBox;
}

// A caption as the dialog shows it: "&&" is one '&', a lone '&' only marks the access
// key; a closing ':' and blanks dropped.
std::string Shown(std::string_view caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') text += caption[++i];
      continue;
    }
    text += caption[i];
  }
  while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
  return text;
}

bool Contains(const ControlTemplate &outer, const ControlTemplate &inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The group box around control `index`: the last one before it that holds it.
const ControlTemplate *GroupOf(std::span<const ControlTemplate> controls, std::size_t index) {
  for (std::size_t i = index; i-- > 0;) {
    if (controls[i].kind == ControlKind::GroupBox && Contains(controls[i], controls[index]))
      return &controls[i];
  }
  return nullptr;
}

// The heading of the column of box `index`: the nearest label above it, in its group,
// across its middle, that names no box of its own (no box follows it).
const ControlTemplate *ColumnHeading(std::span<const ControlTemplate> controls, std::size_t index) {
  const ControlTemplate &box = controls[index];
  const ControlTemplate *group = GroupOf(controls, index);
  const ControlTemplate *heading = nullptr;
  for (std::size_t i = 0; i < index; ++i) {
    const ControlTemplate &label = controls[i];
    if (label.kind != ControlKind::Label || IsBox(controls[i + 1])) continue;
    const int middle = label.x + label.width / 2;
    if (label.y + label.height > box.y || middle < box.x || middle >= box.x + box.width) continue;
    if (group != nullptr && !Contains(*group, label)) continue;
    if (heading == nullptr || label.y > heading->y) heading = &label;
  }
  return heading;
}

// The items of a closing list such as "(x, y, z)", or none.
std::vector<std::string> ClosingList(std::string_view caption, std::string_view &before) {
  if (caption.empty() || caption.back() != ')') return {};
  const std::size_t open = caption.rfind('(');
  if (open == std::string_view::npos) return {};
  before = caption.substr(0, open);
  while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
  std::vector<std::string> items;
  std::string_view list = caption.substr(open + 1, caption.size() - open - 2);
  while (true) {
    const std::size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    items.emplace_back(item);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return items;
}

}  // namespace

std::string ControlCaption(const DialogTemplate &dialog_template, int id) {
  const std::span<const ControlTemplate> controls = dialog_template.controls;
  const auto found =
      std::find_if(controls.begin(), controls.end(), [id](const ControlTemplate &c) { return c.id == id; });
  if (id == kNoControlId || found == controls.end()) return {};
  const auto index = static_cast<std::size_t>(found - controls.begin());
  if (!IsBox(*found)) return Shown(found->caption);

  // The run of boxes behind one label.
  std::size_t first = index;
  while (first > 0 && IsBox(controls[first - 1])) --first;
  std::size_t last = index;
  while (last + 1 < controls.size() && IsBox(controls[last + 1])) ++last;
  if (first == 0 || controls[first - 1].kind != ControlKind::Label) return {};
  const std::string row = Shown(controls[first - 1].caption);
  if (first == last) return row;

  if (const ControlTemplate *heading = ColumnHeading(controls, index)) {
    const ControlTemplate *group = GroupOf(controls, index);
    const std::string group_caption = group != nullptr ? Shown(group->caption) : std::string();
    return (group_caption.empty() ? "" : group_caption + ", ") + "row " + row + ", " +
           Shown(heading->caption);
  }
  const std::size_t place = index - first;
  const std::size_t count = last - first + 1;
  std::string_view before;
  const std::vector<std::string> items = ClosingList(row, before);
  if (items.size() == count) return std::string(before) + " " + items[place];
  return row + ", box " + std::to_string(place + 1) + " of " + std::to_string(count);
}

}  // namespace ordwright
