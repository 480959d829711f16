#pragma once

#include <QTreeView>

namespace ordwright {

// The main window's list: a report view with single, whole-row selection
// whose selected row gets a frame. It tells the window about every click and
// double-click, also below the last row, so that the window can keep a row
// selected at all times; clicking a column heading never sorts.
class WeaponListView : public QTreeView {
  Q_OBJECT

 public:
  explicit WeaponListView(QWidget *parent = nullptr);

 signals:
  void listClicked();
  void listDoubleClicked();
  void listFocused();

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

}  // namespace ordwright
