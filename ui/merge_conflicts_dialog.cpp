/*
 * Builds a dialog that lists merge conflicts in a table, one row per conflict, with a Mine/Theirs
 * combo box in the last column, and reads the chosen sides back. The constructor fills the rows
 * and keeps the combo boxes in choices_ in row order. values() turns each combo box's index into a
 * side, and Choice gives the combo box of a single row.
 */
#include "ui/merge_conflicts_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/display_text.h"

namespace ordwright {

MergeConflictsDialog::MergeConflictsDialog(const std::vector<MergeConflict> &conflicts, QWidget *parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Merge With: Conflicts"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      QStringLiteral("Both sides changed these differently. Choose the side each takes; nothing is merged on Cancel."),
      this));
  view_ = new QTableWidget(static_cast<int>(conflicts.size()), kColumnCount, this);
  view_->setHorizontalHeaderLabels({"Weapon", "Key", "Base", "Mine", "Theirs", "Take"});
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->verticalHeader()->hide();
  view_->horizontalHeader()->setStretchLastSection(true);
  constexpr const char *kNone = "(none)";
  for (int row = 0; row < view_->rowCount(); ++row) {
    const MergeConflict &conflict = conflicts[static_cast<std::size_t>(row)];
    // A conflict with an empty key stands for the whole weapon. Its key cell reads "(weapon)", its
    // base and theirs cells stay blank, and the Mine column shows its reason instead of a value.
    const bool whole = conflict.key.empty();
    // These are the five text columns before kChoiceColumn (index 5). A missing base, mine or
    // theirs value shows as "(none)".
    const std::string cells[kChoiceColumn] = {
        conflict.weapon, whole ? "(weapon)" : conflict.key, whole ? "" : conflict.base.value_or(kNone),
        whole ? conflict.why : conflict.mine.value_or(kNone), whole ? "" : conflict.theirs.value_or(kNone)};
    for (int column = 0; column < kChoiceColumn; ++column) {
      view_->setItem(row, column, new QTableWidgetItem(QuotedText(cells[column])));
    }
    // Index 0 is Mine, so every row starts on Mine; values() reads index 1 as Theirs.
    auto *choice = new QComboBox(view_);
    choice->addItems({"Mine", "Theirs"});
    view_->setCellWidget(row, kChoiceColumn, choice);
    // choices_ stays in the same order as the rows and the conflicts, which values() and Choice
    // both rely on.
    choices_.push_back(choice);
  }
  view_->resizeColumnsToContents();
  layout->addWidget(view_);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Enter never closes a dialog.
  for (QAbstractButton *button : buttons->buttons()) {
    if (auto *push = qobject_cast<QPushButton *>(button)) {
      push->setAutoDefault(false);
      push->setDefault(false);
    }
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(720, 360);
}

std::vector<MergeSide> MergeConflictsDialog::values() const {
  std::vector<MergeSide> sides;
  sides.reserve(choices_.size());
  for (const QComboBox *choice : choices_) {
    // For example, three rows set to Mine, Theirs, Mine give {kMine, kTheirs, kMine}.
    sides.push_back(choice->currentIndex() == 1 ? MergeSide::kTheirs : MergeSide::kMine);
  }
  return sides;
}

QComboBox *MergeConflictsDialog::Choice(int row) const {
  // A negative row or one past the end gives nullptr rather than indexing choices_.
  return row >= 0 && static_cast<std::size_t>(row) < choices_.size() ? choices_[static_cast<std::size_t>(row)] : nullptr;
}

}  // namespace ordwright
