#pragma once

#include <QDockWidget>

#include "ui/document_problems.h"

class QCheckBox;
class QLabel;
class QSortFilterProxyModel;
class QTableView;

namespace ordwright {

class ProblemTableModel;

// The Problems panel: a dockable list of the checker's findings for the open
// document (severity, line, section, weapon, message) under a line that says
// which text the line numbers refer to. It holds no weapon data; the main
// window feeds it and acts on a double-click.
class ProblemsPanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit ProblemsPanel(QWidget *parent = nullptr);

  // Lists `problems`, replacing what was shown.
  void ShowProblems(DocumentProblems problems);
  // Lists nothing while the findings of a new document are worked out.
  void ShowChecking();
  [[nodiscard]] const DocumentProblems &problems() const;
  [[nodiscard]] QTableView *View() const { return view_; }
  [[nodiscard]] QLabel *Header() const { return header_; }
  // Shows or hides the notes (values read as written that no weapon can
  // mean); shown at first.
  [[nodiscard]] QCheckBox *ShowNotes() const { return show_notes_; }

 signals:
  // The finding at `index` of problems().findings was double-clicked or
  // chosen with Enter.
  void findingActivated(int index);

 private:
  // Widens the Line and Section columns to show the longest values listed
  // in full; never narrows what the user set.
  void WidenColumnsForFindings();

  ProblemTableModel *model_ = nullptr;
  QSortFilterProxyModel *shown_ = nullptr;
  QTableView *view_ = nullptr;
  QLabel *header_ = nullptr;
  QCheckBox *show_notes_ = nullptr;
};

}  // namespace ordwright
