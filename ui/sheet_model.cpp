/*
 * Presents the editor's weapons of one data type as a table, with one row per weapon and one
 * column per key that the type writes. It sits over the editor's WeaponTableModel. rows_ maps
 * sheet rows to document rows, and sheet_row_of_ maps back, holding -1 for weapons of other types.
 * A structural change in the source rebuilds both maps, and value changes are forwarded row by
 * row. Cell text comes from a one-record cache of WrittenKeys. Every kind of edit (setData,
 * SetValue, Scale, FillDown, Paste) becomes a list of Cells passed to EditCells, which checks them
 * all and then pushes a single SheetEditCommand onto the editor's undo stack.
 */
#include "ui/sheet_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include "config/number_text.h"
#include "ui/display_text.h"
#include "ui/editor_state.h"
#include "ui/sheet_edit_command.h"
#include "util/text_equal.h"
#include "weapons/box_text.h"
#include "weapons/weapon_fields.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

bool IsNameColumn(const WeaponColumn &column) { return column.key == "TypeName"; }

// Triples and orientations count as numbers here, for right alignment and for Scale. sort and
// Scale exclude some of them separately.
bool IsNumberForm(FieldForm form) {
  return form == FieldForm::kInteger || form == FieldForm::kShort || form == FieldForm::kReal ||
         form == FieldForm::kTriple || form == FieldForm::kOrientation;
}

// `text` with each of its numbers multiplied by `factor`, as the file would
// write them; nullopt when a part is not a number.
std::optional<std::string> Scaled(const WeaponColumn &column, std::string_view text, double factor) {
  // `text` is split at commas and each part is scaled separately, so a triple keeps its three
  // parts. A single part that fails ReadNumberBox rejects the whole text.
  std::string out;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::optional<float> number = ReadNumberBox(text.substr(0, comma));
    if (!number) return std::nullopt;
    const double product = static_cast<double>(*number) * factor;
    // Integer and short fields are rounded half away from zero: 7 times 1.5 gives 10.5, written as
    // "11", and -3 times 1.5 gives "-5". Other forms are written with FormatFixed6.
    if (column.field->form == FieldForm::kInteger || column.field->form == FieldForm::kShort) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.0f", std::round(product));
      out += buffer;
    } else {
      char buffer[kFixed6MaxLength];
      out.append(buffer, FormatFixed6(buffer, static_cast<float>(product)));
    }
    // The last part, which has no comma after it, ends the loop.
    if (comma == std::string_view::npos) return out;
    out += ',';
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

SheetModel::SheetModel(EditorState &editor, QObject *parent) : QAbstractTableModel(parent), editor_(editor) {
  // Inserting, removing, moving or resetting rows in the source shifts document rows, and both
  // maps are indexed by them, so such changes reset the whole sheet.
  const auto rebuild = [this] {
    beginResetModel();
    Rebuild();
    endResetModel();
  };
  const WeaponTableModel *source = &editor_.model;
  connect(source, &QAbstractItemModel::modelReset, this, rebuild);
  connect(source, &QAbstractItemModel::rowsInserted, this, rebuild);
  connect(source, &QAbstractItemModel::rowsRemoved, this, rebuild);
  connect(source, &QAbstractItemModel::rowsMoved, this, rebuild);
  // A value change keeps rows where they are, so only the affected sheet rows are announced.
  connect(source, &QAbstractItemModel::dataChanged, this, &SheetModel::OnSourceRowsChanged);
  // The columns must be set before the first Rebuild, because data and columnCount read columns_.
  columns_ = WeaponColumns(type_);
  Rebuild();
}

SheetModel::~SheetModel() = default;

void SheetModel::SetDataType(WeaponDataType type) {
  beginResetModel();
  type_ = type;
  columns_ = WeaponColumns(type);
  Rebuild();
  endResetModel();
}

void SheetModel::Rebuild() {
  // The cache is keyed by a record's address, and after a rebuild that address may belong to a
  // different row, so the cache is dropped.
  written_.reset();
  written_record_ = nullptr;
  rows_.clear();
  sheet_row_of_.clear();
  int row = 0;
  editor_.list.ForEach([&](const WeaponRecord &record) {
    // There is one sheet_row_of_ entry per document row. With document types A, B, A and type_ A,
    // rows_ becomes {0, 2} and sheet_row_of_ becomes {0, -1, 1}.
    sheet_row_of_.push_back(record.data_type() == type_ ? static_cast<int>(rows_.size()) : -1);
    if (record.data_type() == type_) rows_.push_back(row);
    ++row;
  });
}

void SheetModel::OnSourceRowsChanged(const QModelIndex &top_left, const QModelIndex &bottom_right) {
  // The changed record may be the cached one, so its keys are read again on the next request.
  written_.reset();
  written_record_ = nullptr;
  for (int document_row = top_left.row(); document_row <= bottom_right.row(); ++document_row) {
    // Source rows outside the map and weapons of other types (-1) produce no signal.
    if (document_row < 0 || document_row >= static_cast<int>(sheet_row_of_.size())) continue;
    const int row = sheet_row_of_[static_cast<std::size_t>(document_row)];
    if (row < 0) continue;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    // The vertical header shows the weapon's name, which the edit may have changed.
    emit headerDataChanged(Qt::Vertical, row, row);
  }
}

const WeaponRecord &SheetModel::Record(int row) const { return *editor_.model.RecordAt(DocumentRow(row)); }

const WrittenKeys &SheetModel::Written(int row) const {
  const WeaponRecord &record = Record(row);
  // Only one record's WrittenKeys are kept. Reading cells row by row builds them once per row,
  // while alternating between two rows rebuilds them on every call.
  if (written_record_ != &record || written_ == nullptr) {
    written_ = std::make_unique<WrittenKeys>(record);
    written_record_ = &record;
  }
  return *written_;
}

std::string SheetModel::CellText(int row, int column) const {
  // A key the record does not write shows as empty text.
  return std::string(Written(row).Find(columns_[static_cast<std::size_t>(column)].key).value_or(std::string_view()));
}

std::optional<std::string> SheetModel::OffReason(int row, int column) const {
  return ColumnOffReason(columns_[static_cast<std::size_t>(column)], Record(row));
}

int SheetModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SheetModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant SheetModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return DisplayText(CellText(index.row(), index.column()));
    case Qt::ToolTipRole:
      if (std::optional<std::string> reason = OffReason(index.row(), index.column()))
        return QString::fromStdString("Read-only: " + *reason + ".");
      return {};
    case Qt::ForegroundRole:
      // Read-only cells use the palette's disabled text brush; editable cells use the view's
      // default.
      if (OffReason(index.row(), index.column()))
        return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
      return {};
    case Qt::TextAlignmentRole:
      if (IsNumberForm(columns_[static_cast<std::size_t>(index.column())].field->form))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

bool SheetModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  // Cells that have an off reason are not editable, so they are refused here before any text is
  // read.
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  const std::string original = CellText(index.row(), index.column());
  // An empty string from EditCells means the edit was accepted, or that nothing changed. Otherwise
  // it holds the message emitted as Refused.
  const std::string refusal =
      EditCells({{index.row(), index.column(), StoredText(value.toString(), original)}}, QStringLiteral("Edit Cell"));
  if (refusal.empty()) return true;
  emit Refused(QString::fromStdString(refusal));
  return false;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  if (orientation == Qt::Vertical) {
    // The name stays in view as the sheet scrolls sideways.
    if (section < 0 || section >= rowCount()) return {};
    // The row header shows the weapon's TypeName, so the name stays visible while the sheet
    // scrolls sideways.
    return DisplayText(TextOf(Record(section).header().TypeName));
  }
  if (section < 0 || section >= columnCount()) return {};
  const WeaponColumn &column = columns_[static_cast<std::size_t>(section)];
  // Kilometre and degree fields get a tooltip saying the sheet shows the value exactly as the file
  // stores it.
  if (role == Qt::ToolTipRole && FieldShownUnit(*column.field) == NumberUnit::kKilometres)
    return QStringLiteral("In metres, as the file holds it (the dialog shows kilometres).");
  if (role == Qt::ToolTipRole && FieldShownUnit(*column.field) == NumberUnit::kDegrees)
    return QStringLiteral("In degrees, as the file holds it.");
  if (role == Qt::ToolTipRole) return {};
  return QString::fromStdString(column.key);
}

Qt::ItemFlags SheetModel::flags(const QModelIndex &index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  if (!OffReason(index.row(), index.column())) flags |= Qt::ItemIsEditable;
  return flags;
}

void SheetModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= columnCount()) return;
  const WeaponColumn &key_column = columns_[static_cast<std::size_t>(column)];
  // Each cell's text is worked out once, not once per comparison.
  std::vector<std::string> texts(rows_.size());
  std::vector<double> numbers(rows_.size(), 0.0);
  // Only single-number forms sort by value, and a cell that cannot be read counts as 0. Triples
  // and orientations sort by text, like every other form.
  const bool numeric = IsNumberForm(key_column.field->form) && key_column.field->form != FieldForm::kTriple &&
                       key_column.field->form != FieldForm::kOrientation;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    texts[i] = CellText(static_cast<int>(i), column);
    if (numeric) numbers[i] = ReadNumberBox(texts[i]).value_or(0.0f);
  }
  std::vector<std::size_t> order_of(rows_.size());
  std::iota(order_of.begin(), order_of.end(), std::size_t{0});
  // For descending order the two arguments are swapped rather than the result negated, so equal
  // rows still keep their previous order under stable_sort.
  std::stable_sort(order_of.begin(), order_of.end(), [&](std::size_t a, std::size_t b) {
    if (order == Qt::DescendingOrder) std::swap(a, b);
    return numeric ? numbers[a] < numbers[b] : texts[a] < texts[b];
  });
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Views hold persistent indexes, so each one is moved to its row's new position. If old sheet
  // row 2 becomes row 0, new_row_of[2] is 0.
  const QModelIndexList before = persistentIndexList();
  std::vector<int> sorted(rows_.size());
  std::vector<int> new_row_of(rows_.size());
  for (std::size_t i = 0; i < order_of.size(); ++i) {
    sorted[i] = rows_[order_of[i]];
    new_row_of[order_of[i]] = static_cast<int>(i);
  }
  rows_ = std::move(sorted);
  // Only the sheet's order changes. The document keeps its order, and sheet_row_of_ is rewritten
  // to match.
  for (std::size_t i = 0; i < rows_.size(); ++i) sheet_row_of_[static_cast<std::size_t>(rows_[i])] = static_cast<int>(i);
  QModelIndexList after;
  for (const QModelIndex &old : before) after.push_back(index(new_row_of[static_cast<std::size_t>(old.row())], old.column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::string SheetModel::EditCells(const std::vector<Cell> &cells, const QString &what) {
  // The cells of each weapon together, in sheet order.
  std::map<int, std::vector<const Cell *>> by_row;
  for (const Cell &cell : cells) by_row[cell.row].push_back(&cell);

  std::vector<SheetEditCommand::Change> changes;
  // New names must be no other weapon's, nor each other's.
  std::set<std::string> new_names;
  for (const auto &[row, row_cells] : by_row) {
    const WeaponRecord &record = Record(row);
    const std::string name(TextOf(record.header().TypeName));
    const WrittenKeys &before = Written(row);
    std::vector<CellEdit> edits;
    for (const Cell *cell : row_cells) {
      const WeaponColumn &column = columns_[static_cast<std::size_t>(cell->column)];
      if (std::optional<std::string> reason = OffReason(row, cell->column))
        return "Weapon " + name + ": " + column.key + " is read-only: " + *reason + ".";
      const std::optional<std::string_view> written = before.Find(column.key);
      // A cell whose value is unchanged is skipped. So is an empty cell for a key that was not
      // written, because it still leaves the key unwritten.
      if (written ? SameCellValue(column, cell->text, *written) : cell->text.empty()) continue;
      CellReading reading = ReadCell(column, cell->text);
      if (!reading.text) return "Weapon " + name + ": " + reading.refusal;
      // Names are folded with FoldAscii before checking against the other new names in this edit.
      // FindByName checks against the list, where finding this same record is allowed.
      if (IsNameColumn(column)) {
        std::string folded = *reading.text;
        for (char &c : folded) c = FoldAscii(c);
        const WeaponRecord *other = editor_.list.FindByName(*reading.text);
        if (reading.text->empty()) return "Weapon " + name + ": TypeName: please enter a name.";
        if ((other != nullptr && other != &record) || !new_names.insert(folded).second)
          return "Weapon Name " + *reading.text + " already exists!";
      }
      edits.push_back({&column, std::move(*reading.text)});
    }
    // The cache holds this row's keys; EditWeapon reads them before anything else.
    WeaponEdit edit = EditWeapon(record, before, edits);
    if (!edit.refusal.empty()) return "Weapon " + name + ": " + edit.refusal;
    if (edit.record != nullptr) changes.push_back({DocumentRow(row), std::move(*edit.record)});
  }
  // Any refusal returns before this point, so an edit is applied to every weapon or to none. An
  // edit that changes nothing pushes no command.
  if (!changes.empty()) {
    // QUndoStack::push runs the command's redo at once, so the records change here.
    editor_.undo_stack.push(new SheetEditCommand(editor_, what, std::move(changes)));  // the stack owns it
  }
  return {};
}

std::string SheetModel::SetValue(const QModelIndexList &selection, const QString &text) {
  std::vector<Cell> cells;
  for (const QModelIndex &index : selection)
    cells.push_back({index.row(), index.column(), StoredText(text, CellText(index.row(), index.column()))});
  return EditCells(cells, QStringLiteral("Set Value"));
}

std::string SheetModel::Scale(const QModelIndexList &selection, double factor) {
  std::vector<Cell> cells;
  for (const QModelIndex &index : selection) {
    const WeaponColumn &column = columns_[static_cast<std::size_t>(index.column())];
    const std::string text = CellText(index.row(), index.column());
    // A key the save does not write has no number to scale.
    if (text.empty()) continue;
    std::optional<std::string> scaled;
    // Orientations are excluded here even though IsNumberForm accepts them.
    if (column.field->form != FieldForm::kOrientation && IsNumberForm(column.field->form))
      scaled = Scaled(column, text, factor);
    if (!scaled) {
      return "Weapon " + std::string(TextOf(Record(index.row()).header().TypeName)) + ": " + column.key +
             ": only numbers can be scaled.";
    }
    cells.push_back({index.row(), index.column(), std::move(*scaled)});
  }
  return EditCells(cells, QStringLiteral("Scale"));
}

std::string SheetModel::FillDown(const QModelIndexList &selection) {
  std::map<int, int> top_of;  // column -> topmost selected row, in the sheet's order
  for (const QModelIndex &index : selection) {
    // For each column, keep the smallest selected row. Selecting rows 2, 3 and 5 in a column gives
    // row 2 for that column.
    const auto [at, fresh] = top_of.emplace(index.column(), index.row());
    if (!fresh) at->second = std::min(at->second, index.row());
  }
  std::vector<Cell> cells;
  for (const QModelIndex &index : selection) {
    const int top = top_of[index.column()];
    // Each other selected cell takes the text of the top cell in its own column, so in that
    // example rows 3 and 5 get row 2's text.
    if (index.row() != top) cells.push_back({index.row(), index.column(), CellText(top, index.column())});
  }
  return EditCells(cells, QStringLiteral("Fill Down"));
}

QString SheetModel::CopyText(const QModelIndexList &selection) const {
  if (selection.isEmpty()) return {};
  // The copy covers the bounding rectangle of the selection. Unselected cells inside it become
  // empty fields, but their tabs are kept, so the columns stay aligned.
  int top = selection.front().row(), bottom = top, left = selection.front().column(), right = left;
  std::set<std::pair<int, int>> chosen;
  for (const QModelIndex &index : selection) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
    chosen.emplace(index.row(), index.column());
  }
  QString text;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (column > left) text += QLatin1Char('\t');
      if (chosen.contains({row, column})) text += DisplayText(CellText(row, column));
    }
    text += QLatin1Char('\n');
  }
  return text;
}

std::string SheetModel::Paste(const QModelIndexList &selection, const QString &text) {
  if (selection.isEmpty()) return {};
  QString body = text;
  // CRLF becomes LF, and a single trailing newline is dropped so that it does not produce an extra
  // empty row.
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (body.endsWith(QLatin1Char('\n'))) body.chop(1);
  const QStringList lines = body.split(QLatin1Char('\n'));
  // One value with no tab is written into every selected cell through SetValue.
  if (lines.size() == 1 && !lines.front().contains(QLatin1Char('\t'))) return SetValue(selection, lines.front());
  // Otherwise the block starts at the smallest selected row and the smallest selected column,
  // found separately, which may not be a selected cell.
  int top = selection.front().row(), left = selection.front().column();
  for (const QModelIndex &index : selection) {
    top = std::min(top, index.row());
    left = std::min(left, index.column());
  }
  std::vector<Cell> cells;
  for (int r = 0; r < lines.size(); ++r) {
    const QStringList values = lines[r].split(QLatin1Char('\t'));
    for (int c = 0; c < values.size(); ++c) {
      const int row = top + r, column = left + c;
      // A block that extends past the last row or column refuses the whole paste before any cell
      // is edited.
      if (row >= rowCount() || column >= columnCount())
        return "The pasted cells reach past the sheet's last " + std::string(row >= rowCount() ? "row." : "column.");
      cells.push_back({row, column, StoredText(values[c], CellText(row, column))});
    }
  }
  return EditCells(cells, QStringLiteral("Paste"));
}

}  // namespace ordwright
