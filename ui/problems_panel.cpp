/*
 * Shows the checker's findings in a dock: ProblemTableModel holds the DocumentProblems and turns
 * each finding into a row, ShownProblems filters notes out on request, and a QTableView shows the
 * filtered rows under a header label. ShowProblems replaces the model's findings, widens columns
 * to fit them and rewrites the header; ShowChecking empties the list meanwhile. Rows leave the
 * panel as indices into problems().findings, mapped back through the filter.
 */
#include "ui/problems_panel.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "ui/display_text.h"

namespace ordwright {

// The findings as rows; read-only.
class ProblemTableModel : public QAbstractTableModel {
 public:
  // Column order here is the order of the header titles and of the widths set in the panel's
  // constructor.
  enum Column { kSeverityColumn, kLineColumn, kSectionColumn, kWeaponColumn, kMessageColumn, kColumnCount };

  explicit ProblemTableModel(QObject *parent) : QAbstractTableModel(parent) {}

  void SetProblems(DocumentProblems problems) {
    // A full reset, since the whole list changes at once; the proxy and the view drop their rows
    // and read them anew.
    beginResetModel();
    problems_ = std::move(problems);
    endResetModel();
  }
  [[nodiscard]] const DocumentProblems &problems() const { return problems_; }

  int rowCount(const QModelIndex &parent) const override {
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : static_cast<int>(problems_.findings.size());
  }
  int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : kColumnCount; }

  QVariant data(const QModelIndex &index, int role) const override {
    // Rows past the end give no data rather than reading outside findings.
    if (!index.isValid() || index.row() >= rowCount({})) return {};
    const CheckFinding &finding = problems_.findings[static_cast<std::size_t>(index.row())];
    if (role == Qt::DecorationRole && index.column() == kSeverityColumn) {
      // Error shows the critical icon, warning the warning icon, and any other severity, notes
      // included, the information icon.
      const QStyle::StandardPixmap icon =
          finding.severity == CheckSeverity::kError     ? QStyle::SP_MessageBoxCritical
          : finding.severity == CheckSeverity::kWarning ? QStyle::SP_MessageBoxWarning
                                                        : QStyle::SP_MessageBoxInformation;
      return QApplication::style()->standardIcon(icon);
    }
    // The tooltip is the whole finding as one text, on any column.
    if (role == Qt::ToolTipRole) return QuotedText(FormatFinding(finding));
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
      case kSeverityColumn:
        return DisplayText(SeverityName(finding.severity));
      case kLineColumn:
        // Returned as a number, so the cell holds an integer rather than text.
        return finding.line;
      case kSectionColumn:
        return QuotedText(finding.section);
      case kWeaponColumn:
        return QuotedText(finding.weapon);
      case kMessageColumn:
        return QuotedText(finding.message);
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    // Only the Line header has a tooltip, telling which text its numbers count in.
    if (role == Qt::ToolTipRole && section == kLineColumn) return LineSource();
    if (role != Qt::DisplayRole) return {};
    static const char *const kTitles[kColumnCount] = {"Severity", "Line", "Section", "Weapon", "Message"};
    // A section outside the five columns gets no title.
    return section >= 0 && section < kColumnCount ? QString(kTitles[section]) : QVariant();
  }

  // Which text the line numbers count in.
  [[nodiscard]] QString LineSource() const {
    return problems_.unsaved_text
               ? QStringLiteral("Lines of the text a save would write (the document has changes)")
               : QStringLiteral("Lines of the file as saved on disk");
  }

 private:
  DocumentProblems problems_;
};

// The findings shown: all, or all but the notes.
class ShownProblems : public QSortFilterProxyModel {
 public:
  ShownProblems(ProblemTableModel *problems, QObject *parent)
      : QSortFilterProxyModel(parent), problems_(problems) {
    setSourceModel(problems);
  }
  void SetShowNotes(bool show) {
    show_notes_ = show;
    // Only the row filter is run again; the source model is untouched.
    invalidateRowsFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex &) const override {
    // row is a source row, so it indexes findings directly; a note passes only while show_notes_
    // is set.
    return show_notes_ ||
           problems_->problems().findings[static_cast<std::size_t>(row)].severity != CheckSeverity::kNote;
  }

 private:
  ProblemTableModel *problems_;
  // Starts true to match the check box, which the panel checks at start.
  bool show_notes_ = true;
};

ProblemsPanel::ProblemsPanel(QWidget *parent) : QDockWidget("Problems", parent) {
  setObjectName("ProblemsPanel");  // saveState() needs a name
  auto *content = new QWidget(this);
  header_ = new QLabel(content);
  header_->setWordWrap(true);
  show_notes_ = new QCheckBox("Show &notes", content);
  show_notes_->setChecked(true);
  show_notes_->setToolTip("Notes tell of values read as written that no weapon can mean");
  // The model and the proxy are children of the dock and the widgets of content, so Qt deletes
  // them with their parents.
  model_ = new ProblemTableModel(this);
  auto *shown = new ShownProblems(model_, this);
  // shown keeps the derived type for SetShowNotes; shown_ holds the same object as the base proxy.
  shown_ = shown;
  view_ = new QTableView(content);
  view_->setModel(shown_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setWordWrap(false);
  view_->verticalHeader()->hide();
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Wide enough for the longest severity (with its icon), a five-digit
  // line, a weapon section's name and a typical weapon name.
  const QFontMetrics metrics = view_->fontMetrics();
  // Three average characters of padding, the same as in WidenColumnsForFindings, so both measure
  // alike.
  const int padding = 3 * metrics.averageCharWidth();
  const int icon = view_->style()->pixelMetric(QStyle::PM_SmallIconSize);
  view_->setColumnWidth(ProblemTableModel::kSeverityColumn,
                        icon + metrics.horizontalAdvance("warning") + padding);
  view_->setColumnWidth(ProblemTableModel::kLineColumn, metrics.horizontalAdvance("00000") + padding);
  view_->setColumnWidth(ProblemTableModel::kSectionColumn,
                        metrics.horizontalAdvance("WeaponData000") + padding);
  view_->setColumnWidth(ProblemTableModel::kWeaponColumn, 14 * metrics.averageCharWidth() + padding);
  // Rows are one and a half text lines tall, for example 21 pixels for a 14-pixel font.
  view_->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2);
  auto *layout = new QVBoxLayout(content);
  layout->setContentsMargins(4, 4, 4, 4);
  auto *top = new QHBoxLayout;
  top->addWidget(header_, 1);
  top->addWidget(show_notes_);
  layout->addLayout(top);
  layout->addWidget(view_, 1);
  setWidget(content);
  connect(view_, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
    // The view's index counts the proxy's rows; mapToSource turns it into the index of the finding
    // in problems().findings, which differs whenever notes are hidden.
    if (index.isValid()) emit findingActivated(shown_->mapToSource(index).row());
  });
  connect(show_notes_, &QCheckBox::toggled, this, [shown](bool show) { shown->SetShowNotes(show); });
  // Starts with an empty result, so the header first reads "No problems found.".
  ShowProblems({});
}

void ProblemsPanel::ShowProblems(DocumentProblems problems) {
  model_->SetProblems(std::move(problems));
  WidenColumnsForFindings();
  // Read back from the model, since problems was moved into it.
  const DocumentProblems &shown = model_->problems();
  QString text;
  // A failure text wins over any findings in the header.
  if (!shown.failure.empty()) {
    text = "Not checked: " + DisplayText(shown.failure);
  } else if (shown.findings.empty()) {
    text = "No problems found.";
  } else {
    text = DisplayText(ProblemCountText(shown.findings)) + ". " + model_->LineSource() + ".";
  }
  header_->setText(text);
  // The tooltip keeps the line source even when the header shows a failure or no findings.
  header_->setToolTip(model_->LineSource());
}

void ProblemsPanel::WidenColumnsForFindings() {
  // The longest line number and section name are looked for, not measured
  // row by row: a large file has tens of thousands of findings.
  std::int32_t last_line = 0;
  // Points at the section with the most bytes, not the widest when drawn; stays null while there
  // are no findings.
  const std::string *longest_section = nullptr;
  for (const CheckFinding &finding : model_->problems().findings) {
    last_line = std::max(last_line, finding.line);
    if (longest_section == nullptr || finding.section.size() > longest_section->size()) {
      longest_section = &finding.section;
    }
  }
  const QFontMetrics metrics = view_->fontMetrics();
  const int padding = 3 * metrics.averageCharWidth();
  // The cap is 40 average characters: with 7-pixel characters a section column asks for at most
  // 280 plus 21 padding, 301 pixels.
  const auto widen = [this, &metrics, padding](int column, const QString &text) {
    // A hostile section name must not push the messages out of sight.
    const int width = std::min(metrics.horizontalAdvance(text), 40 * metrics.averageCharWidth()) + padding;
    // Widths only grow, so a column the user widened or one fitted to an earlier document keeps
    // its width.
    if (view_->columnWidth(column) < width) view_->setColumnWidth(column, width);
  };
  // With no findings this measures "0", narrower than the five-digit width set at start.
  widen(ProblemTableModel::kLineColumn, QString::number(last_line));
  if (longest_section != nullptr) widen(ProblemTableModel::kSectionColumn, QuotedText(*longest_section));
}

void ProblemsPanel::ShowChecking() {
  // Clearing the model empties the table; column widths stay as they were.
  model_->SetProblems({});
  header_->setText("Checking...");
  header_->setToolTip({});
}

const DocumentProblems &ProblemsPanel::problems() const { return model_->problems(); }

}  // namespace ordwright
