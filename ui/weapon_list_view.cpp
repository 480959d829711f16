#include "ui/weapon_list_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace ordwright {

WeaponListView::WeaponListView(QWidget *parent) : QTreeView(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSortingEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAllColumnsShowFocus(true);
  header()->setSectionsClickable(false);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
}

// The click is complete when the button comes up; the view may still change
// the selection until then (a press below the rows clears it).
void WeaponListView::mouseReleaseEvent(QMouseEvent *event) {
  QTreeView::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit listClicked();
}

void WeaponListView::mouseDoubleClickEvent(QMouseEvent *event) {
  QTreeView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit listDoubleClicked();
}

void WeaponListView::focusInEvent(QFocusEvent *event) {
  QTreeView::focusInEvent(event);
  emit listFocused();
}

void WeaponListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
  QTreeView::drawRow(painter, option, index);
  if (selectionModel() == nullptr || !selectionModel()->isRowSelected(index.row(), index.parent())) return;
  // A frame along the whole row, 2 pixels in from either side, drawn over
  // the content without covering it.
  painter->save();
  painter->setPen(QPen(palette().color(QPalette::WindowText), 1));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(option.rect.adjusted(2, 0, -3, -1));
  painter->restore();
}

}  // namespace ordwright
