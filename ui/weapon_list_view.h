#pragma once

#include <QTableView>

namespace ordwright {

// The main window's list: a report view with single, whole-row selection
// whose selected row gets a frame. It tells the window about every click and
// double-click, also below the last row, so that the window can keep a row
// selected at all times; clicking a column heading never sorts. A table view
// rather than a tree view: removing a row from 100,000 must not lay out every
// row again.
class WeaponListView : public QTableView {
  Q_OBJECT

 public:
  explicit WeaponListView(QWidget *parent = nullptr);

  // Stands in for QTreeView::header(): the column headings.
  [[nodiscard]] QHeaderView *header() const { return horizontalHeader(); }

 signals:
  void listClicked();
  void listDoubleClicked();
  void listFocused();
  // Enter or Return on the list: the window edits the selected weapon.
  void editRequested();

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
};

}  // namespace ordwright
