/*
 * Shows a dock panel that lists document differences as read-only table rows. ShowDifferences
 * stores the list, writes a header naming the other file with a count, and fills one row per
 * difference from the weapon name and TextsOf. Row activation maps the row index back into
 * differences_ and emits that row's weapon name.
 */
#include "ui/compare_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/display_text.h"

namespace ordwright {
namespace {

// The texts of one row: key, this file's value, the other's.
struct RowTexts {
  std::string key;
  std::string this_value;
  std::string other_value;
};

// Nothing means the end of the list, and an empty name means the first place; for example, "Laser"
// gives "after Laser".
std::string Where(const std::optional<std::string> &after) {
  if (!after) return "at the end";
  return after->empty() ? "first" : "after " + *after;
}

// Added, removed and moved weapons get placeholder keys and presence or place texts; only a key
// change uses the real key and values.
RowTexts TextsOf(const WeaponDifference &difference) {
  constexpr const char *kNone = "(none)";
  switch (difference.kind) {
    case DifferenceKind::kAdded:
      return {"(weapon)", kNone, "present, " + Where(difference.after)};
    case DifferenceKind::kRemoved:
      return {"(weapon)", "present", kNone};
    case DifferenceKind::kMoved:
      return {"(place)", "", Where(difference.after)};
    case DifferenceKind::kKeyChanged:
      break;
  }
  // A key present on one side only shows "(none)" on the other.
  return {difference.key, difference.old_value.value_or(kNone), difference.new_value.value_or(kNone)};
}

}  // namespace

ComparePanel::ComparePanel(QWidget *parent) : QDockWidget(QStringLiteral("Compare"), parent) {
  setObjectName(QStringLiteral("ComparePanel"));
  auto *body = new QWidget(this);
  auto *layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  header_ = new QLabel(body);
  header_->setTextFormat(Qt::PlainText);
  view_ = new QTableWidget(0, kColumnCount, body);
  view_->setHorizontalHeaderLabels({"Weapon", "Key", "This file", "Other file"});
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->verticalHeader()->hide();
  view_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(header_);
  layout->addWidget(view_);
  setWidget(body);
  connect(view_, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
    // The row must still index differences_, which the last ShowDifferences replaced.
    if (index.isValid() && static_cast<std::size_t>(index.row()) < differences_.size()) {
      emit weaponActivated(differences_[static_cast<std::size_t>(index.row())].weapon);
    }
  });
}

void ComparePanel::ShowDifferences(std::vector<WeaponDifference> differences, const std::string &other) {
  differences_ = std::move(differences);
  header_->setText(differences_.empty()
                       ? QStringLiteral("No differences from %1").arg(DisplayText(other))
                       : QStringLiteral("%1 difference(s) from %2").arg(differences_.size()).arg(DisplayText(other)));
  // Growing or shrinking the row count first makes every row below valid for the setItem calls
  // that follow.
  view_->setRowCount(static_cast<int>(differences_.size()));
  for (int row = 0; row < view_->rowCount(); ++row) {
    const WeaponDifference &difference = differences_[static_cast<std::size_t>(row)];
    const RowTexts texts = TextsOf(difference);
    const std::string cells[kColumnCount] = {difference.weapon, texts.key, texts.this_value, texts.other_value};
    for (int column = 0; column < kColumnCount; ++column) {
      view_->setItem(row, column, new QTableWidgetItem(QuotedText(cells[column])));
    }
  }
  view_->resizeColumnsToContents();
}

}  // namespace ordwright
