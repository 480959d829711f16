#include "ui/problems_panel.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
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
  enum Column { kSeverityColumn, kLineColumn, kSectionColumn, kWeaponColumn, kMessageColumn, kColumnCount };

  explicit ProblemTableModel(QObject *parent) : QAbstractTableModel(parent) {}

  void SetProblems(DocumentProblems problems) {
    beginResetModel();
    problems_ = std::move(problems);
    endResetModel();
  }
  [[nodiscard]] const DocumentProblems &problems() const { return problems_; }

  int rowCount(const QModelIndex &parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(problems_.findings.size());
  }
  int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : kColumnCount; }

  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount({})) return {};
    const CheckFinding &finding = problems_.findings[static_cast<std::size_t>(index.row())];
    const bool error = finding.severity == CheckSeverity::kError;
    if (role == Qt::DecorationRole && index.column() == kSeverityColumn) {
      return QApplication::style()->standardIcon(error ? QStyle::SP_MessageBoxCritical
                                                       : QStyle::SP_MessageBoxWarning);
    }
    if (role == Qt::ToolTipRole) return QuotedText(FormatFinding(finding));
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
      case kSeverityColumn:
        return DisplayText(SeverityName(finding.severity));
      case kLineColumn:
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
    if (role == Qt::ToolTipRole && section == kLineColumn) return LineSource();
    if (role != Qt::DisplayRole) return {};
    static const char *const kTitles[kColumnCount] = {"Severity", "Line", "Section", "Weapon", "Message"};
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

ProblemsPanel::ProblemsPanel(QWidget *parent) : QDockWidget("Problems", parent) {
  setObjectName("ProblemsPanel");  // saveState() needs a name
  auto *content = new QWidget(this);
  header_ = new QLabel(content);
  header_->setWordWrap(true);
  model_ = new ProblemTableModel(this);
  view_ = new QTableView(content);
  view_->setModel(model_);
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
  const int padding = 3 * metrics.averageCharWidth();
  const int icon = view_->style()->pixelMetric(QStyle::PM_SmallIconSize);
  view_->setColumnWidth(ProblemTableModel::kSeverityColumn,
                        icon + metrics.horizontalAdvance("warning") + padding);
  view_->setColumnWidth(ProblemTableModel::kLineColumn, metrics.horizontalAdvance("00000") + padding);
  view_->setColumnWidth(ProblemTableModel::kSectionColumn,
                        metrics.horizontalAdvance("WeaponData000") + padding);
  view_->setColumnWidth(ProblemTableModel::kWeaponColumn, 14 * metrics.averageCharWidth() + padding);
  view_->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2);
  auto *layout = new QVBoxLayout(content);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(header_);
  layout->addWidget(view_, 1);
  setWidget(content);
  connect(view_, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
    if (index.isValid()) emit findingActivated(index.row());
  });
  ShowProblems({});
}

void ProblemsPanel::ShowProblems(DocumentProblems problems) {
  model_->SetProblems(std::move(problems));
  WidenColumnsForFindings();
  const DocumentProblems &shown = model_->problems();
  QString text;
  if (!shown.failure.empty()) {
    text = "Not checked: " + DisplayText(shown.failure);
  } else if (shown.findings.empty()) {
    text = "No problems found.";
  } else {
    text = DisplayText(ProblemCountText(shown.findings)) + ". " + model_->LineSource() + ".";
  }
  header_->setText(text);
  header_->setToolTip(model_->LineSource());
}

void ProblemsPanel::WidenColumnsForFindings() {
  // The longest line number and section name are looked for, not measured
  // row by row: a large file has tens of thousands of findings.
  std::int32_t last_line = 0;
  const std::string *longest_section = nullptr;
  for (const CheckFinding &finding : model_->problems().findings) {
    last_line = std::max(last_line, finding.line);
    if (longest_section == nullptr || finding.section.size() > longest_section->size()) {
      longest_section = &finding.section;
    }
  }
  const QFontMetrics metrics = view_->fontMetrics();
  const int padding = 3 * metrics.averageCharWidth();
  const auto widen = [this, &metrics, padding](int column, const QString &text) {
    // A hostile section name must not push the messages out of sight.
    const int width = std::min(metrics.horizontalAdvance(text), 40 * metrics.averageCharWidth()) + padding;
    if (view_->columnWidth(column) < width) view_->setColumnWidth(column, width);
  };
  widen(ProblemTableModel::kLineColumn, QString::number(last_line));
  if (longest_section != nullptr) widen(ProblemTableModel::kSectionColumn, QuotedText(*longest_section));
}

void ProblemsPanel::ShowChecking() {
  model_->SetProblems({});
  header_->setText("Checking...");
  header_->setToolTip({});
}

const DocumentProblems &ProblemsPanel::problems() const { return model_->problems(); }

}  // namespace ordwright
