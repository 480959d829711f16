#include "ui/weapon_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ordwright {

WeaponListView::WeaponListView(QWidget *parent) : QTableView(parent) {
  setSortingEnabled(false);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setHighlightSections(false);
}

// The click is complete when the button comes up; the view may still change
// the selection until then (a press below the rows clears it).
void WeaponListView::mouseReleaseEvent(QMouseEvent *event) {
  QTableView::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit listClicked();
}

void WeaponListView::mouseDoubleClickEvent(QMouseEvent *event) {
  QTableView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit listDoubleClicked();
}

void WeaponListView::focusInEvent(QFocusEvent *event) {
  QTableView::focusInEvent(event);
  emit listFocused();
}

void WeaponListView::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit editRequested();
    return;
  }
  QTableView::keyPressEvent(event);
}

QModelIndex WeaponListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // The rows are a list: Home and End go to the first and the last weapon,
  // not to the first and last column of the row.
  if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
  return QTableView::moveCursor(action, modifiers);
}

void WeaponListView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) {
  QTableView::selectionChanged(selected, deselected);
  // The row frame spans every column; repaint it whole, or a piece of the
  // old frame stays behind.
  viewport()->update();
}

void WeaponListView::paintEvent(QPaintEvent *event) {
  QTableView::paintEvent(event);
  if (model() == nullptr || selectionModel() == nullptr) return;
  const int columns = model()->columnCount();
  if (columns == 0) return;
  QPainter painter(viewport());
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  painter.setBrush(Qt::NoBrush);
  // A frame along each selected row, 2 pixels in from either side, drawn
  // over the content without covering it.
  for (const QModelIndex &index : selectionModel()->selectedRows()) {
    const QRect row = visualRect(index).united(visualRect(model()->index(index.row(), columns - 1)));
    if (row.isValid() && row.intersects(event->rect())) painter.drawRect(row.adjusted(2, 0, -3, -1));
  }
}

}  // namespace ordwright
