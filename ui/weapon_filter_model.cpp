/*
 * Shows the rows of a WeaponTableModel that a WeaponFilter lets through, keeping shown_ as
 * ascending source rows while applied_ is not empty and mapping rows one to one otherwise.
 * SetFilter either applies a filter at once or starts a Scan, which RunSlice advances in bounded
 * slices driven by a zero-interval single-shot timer; Apply then swaps the rows in under one model
 * reset. The source's insert, remove, move, change and reset signals keep shown_ in step and
 * restart any scan under way. Each source "about to" handler and its matching handler are paired,
 * and removing_ and moving_ record whether a begin call was made that the later handler must end.
 */
#include "ui/weapon_filter_model.h"

#include <algorithm>
#include <utility>

#include <QTimer>

#include "ui/event_loop_slice.h"
#include "ui/weapon_table_model.h"

namespace ordwright {

WeaponFilterModel::WeaponFilterModel(QObject *parent, std::size_t rows_per_slice)
    : QAbstractProxyModel(parent), rows_per_slice_(std::max<std::size_t>(rows_per_slice, 1)) {
  next_slice_ = new QTimer(this);
  next_slice_->setSingleShot(true);
  next_slice_->setInterval(0);
  connect(next_slice_, &QTimer::timeout, this, &WeaponFilterModel::RunSlice);
}

void WeaponFilterModel::setSourceModel(QAbstractItemModel *source) {
  // This begin is ended by the endResetModel in OnModelReset below.
  beginResetModel();
  if (sourceModel() != nullptr) disconnect(sourceModel(), nullptr, this, nullptr);
  QAbstractProxyModel::setSourceModel(source);
  // Any other model type leaves weapons_ null, so no signal is followed and a non-empty filter
  // applies with no rows.
  weapons_ = qobject_cast<const WeaponTableModel *>(source);
  if (weapons_ != nullptr) {
    using M = QAbstractItemModel;
    connect(weapons_, &M::rowsAboutToBeInserted, this, &WeaponFilterModel::OnRowsAboutToBeInserted);
    connect(weapons_, &M::rowsInserted, this, &WeaponFilterModel::OnRowsInserted);
    connect(weapons_, &M::rowsAboutToBeRemoved, this, &WeaponFilterModel::OnRowsAboutToBeRemoved);
    connect(weapons_, &M::rowsRemoved, this, &WeaponFilterModel::OnRowsRemoved);
    connect(weapons_, &M::rowsAboutToBeMoved, this, &WeaponFilterModel::OnRowsAboutToBeMoved);
    connect(weapons_, &M::rowsMoved, this, &WeaponFilterModel::OnRowsMoved);
    connect(weapons_, &M::dataChanged, this, &WeaponFilterModel::OnDataChanged);
    // Paired with the endResetModel that OnModelReset calls when the source signals modelReset.
    connect(weapons_, &M::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(weapons_, &M::modelReset, this, &WeaponFilterModel::OnModelReset);
  }
  OnModelReset();
}

void WeaponFilterModel::SetFilter(const WeaponFilter &filter) {
  if (filter == wanted_) return;
  wanted_ = filter;
  // A slice still queued for the old filter must not apply it later.
  next_slice_->stop();
  scan_.reset();
  // For example, applied "ab", then "abc" is typed and taken back: no scan runs.
  if (wanted_ == applied_) {
    // Back to the rows shown (a letter typed and taken back).
    emit filterApplied();
    return;
  }
  if (wanted_.Empty() || weapons_ == nullptr) {
    Apply(wanted_, {});
    return;
  }
  std::optional<std::vector<int>> candidates;
  // Only an exact narrowing can scan fewer rows. For example, applied "sw" showing {2, 7, 9}, then
  // typing "swo" looks at just those three rows.
  if (!ShowsAll() && shown_exact_ && wanted_.Narrows(applied_)) candidates = shown_;
  scan_ = Scan{wanted_, std::move(candidates), 0, {}};
  // The first slice runs now, so a short list is filtered before SetFilter returns.
  RunSlice();
}

void WeaponFilterModel::RestartScan() {
  if (!scan_) return;
  // Row numbers changed, so old candidates and found rows are stale and the scan starts over every
  // row; the timer lets the source's change finish first.
  scan_ = Scan{scan_->filter, std::nullopt, 0, {}};
  next_slice_->start();
}

void WeaponFilterModel::RunSlice() {
  if (!scan_ || weapons_ == nullptr) return;
  Scan &scan = *scan_;
  const std::size_t total =
      scan.candidates ? scan.candidates->size() : static_cast<std::size_t>(weapons_->rowCount());
  QElapsedTimer clock;
  clock.start();
  // Found rows come out ascending, because candidates are a copy of the ascending shown_, or rows
  // are taken in index order.
  for (std::size_t looked = 1; scan.next < total; ++looked) {
    const int row = scan.candidates ? (*scan.candidates)[scan.next] : static_cast<int>(scan.next);
    ++scan.next;
    const WeaponRecord *record = weapons_->RecordAt(row);
    if (record != nullptr && scan.filter.Matches(*record)) scan.found.push_back(row);
    if (looked == rows_per_slice_ || SliceIsOver(clock, static_cast<long long>(looked))) break;
  }
  if (scan.next < total) {
    next_slice_->start();
    return;
  }
  // The filter is copied because Apply resets scan_, which destroys `scan`.
  const WeaponFilter filter = scan.filter;
  Apply(filter, std::move(scan.found));
}

void WeaponFilterModel::Apply(const WeaponFilter &filter, std::vector<int> rows) {
  scan_.reset();
  beginResetModel();
  applied_ = filter;
  shown_ = std::move(rows);
  shown_exact_ = true;
  endResetModel();
  emit filterApplied();
}

// For example, with shown_ = {2, 7, 9}, LowerBound(5) is 1 and LowerBound(10) is 3.
std::size_t WeaponFilterModel::LowerBound(int row) const {
  return static_cast<std::size_t>(std::ranges::lower_bound(shown_, row) - shown_.begin());
}

void WeaponFilterModel::OnRowsAboutToBeInserted(const QModelIndex &, int first, int last) {
  // While filtered, nothing is announced yet, since which new rows match is known only once they
  // exist.
  if (ShowsAll()) beginInsertRows(QModelIndex(), first, last);
}

void WeaponFilterModel::OnRowsInserted(const QModelIndex &, int first, int last) {
  RestartScan();
  if (ShowsAll()) {
    endInsertRows();
    return;
  }
  const int count = last - first + 1;
  const std::size_t at = LowerBound(first);
  // For example, shown_ = {2, 7, 9} with rows 5 to 6 inserted: at is 1 and shown_ becomes {2, 9,
  // 11}, then matches go in at proxy row 1.
  for (std::size_t i = at; i < shown_.size(); ++i) shown_[i] += count;
  std::vector<int> matching;
  for (int row = first; row <= last; ++row) {
    const WeaponRecord *record = weapons_->RecordAt(row);
    if (record != nullptr && applied_.Matches(*record)) matching.push_back(row);
  }
  // No inserted row matches, so the proxy's rows stay as they are and nothing is announced.
  if (matching.empty()) return;
  const int proxy_first = static_cast<int>(at);
  beginInsertRows(QModelIndex(), proxy_first, proxy_first + static_cast<int>(matching.size()) - 1);
  shown_.insert(shown_.begin() + proxy_first, matching.begin(), matching.end());
  endInsertRows();
}

void WeaponFilterModel::OnRowsAboutToBeRemoved(const QModelIndex &, int first, int last) {
  if (ShowsAll()) {
    beginRemoveRows(QModelIndex(), first, last);
    return;
  }
  const std::size_t from = LowerBound(first);
  const std::size_t to = LowerBound(last + 1);
  // For example, shown_ = {2, 7, 9} with rows 5 to 8 removed gives from 1 and to 2, so proxy row 1
  // goes.
  removing_ = from < to;
  if (removing_) beginRemoveRows(QModelIndex(), static_cast<int>(from), static_cast<int>(to) - 1);
}

void WeaponFilterModel::OnRowsRemoved(const QModelIndex &, int first, int last) {
  RestartScan();
  if (ShowsAll()) {
    endRemoveRows();
    return;
  }
  // shown_ is still unchanged here, so these bounds equal those used in OnRowsAboutToBeRemoved.
  const auto from = static_cast<std::ptrdiff_t>(LowerBound(first));
  const auto to = static_cast<std::ptrdiff_t>(LowerBound(last + 1));
  shown_.erase(shown_.begin() + from, shown_.begin() + to);
  for (auto i = static_cast<std::size_t>(from); i < shown_.size(); ++i) shown_[i] -= last - first + 1;
  if (std::exchange(removing_, false)) endRemoveRows();
}

void WeaponFilterModel::OnRowsAboutToBeMoved(const QModelIndex &, int first, int last, const QModelIndex &,
                                             int destination) {
  if (ShowsAll()) {
    moving_ = beginMoveRows(QModelIndex(), first, last, QModelIndex(), destination);
    return;
  }
  // The shown rows among those moved keep their order among the others
  // shown, so they move as one block of rows shown, if at all.
  const std::size_t from = LowerBound(first);
  const std::size_t to = LowerBound(last + 1);
  const std::size_t before = LowerBound(destination);
  // A destination inside the block leaves the proxy order as it is, so nothing is announced.
  // beginMoveRows returns false for a move it rejects, and moving_ then stays false.
  moving_ = from < to && (before < from || before > to) &&
            beginMoveRows(QModelIndex(), static_cast<int>(from), static_cast<int>(to) - 1, QModelIndex(),
                          static_cast<int>(before));
}

void WeaponFilterModel::OnRowsMoved(const QModelIndex &, int first, int last, const QModelIndex &,
                                    int destination) {
  RestartScan();
  if (!ShowsAll()) {
    // Source rows as numbered after the move; `destination` counts before it.
    const int count = last - first + 1;
    const auto moved_to = [&](int row) {
      // For example, first 2, last 3, destination 6: rows 2 and 3 become 4 and 5, and rows 4 and 5
      // become 2 and 3. Moving row 5 to destination 1 makes it row 1 and shifts rows 1 to 4 down
      // by one.
      if (row >= first && row <= last) return destination > last ? row + destination - last - 1 : row - first + destination;
      if (destination > last && row > last && row < destination) return row - count;
      if (destination < first && row >= destination && row < first) return row + count;
      return row;
    };
    for (int &row : shown_) row = moved_to(row);
    // Renumbering breaks the ascending order that LowerBound relies on.
    std::ranges::sort(shown_);
  }
  if (std::exchange(moving_, false)) endMoveRows();
}

void WeaponFilterModel::OnDataChanged(const QModelIndex &top_left, const QModelIndex &bottom_right,
                                      const QList<int> &roles) {
  // A scan under way may already have passed the changed rows with their old values.
  RestartScan();
  if (ShowsAll()) {
    emit dataChanged(index(top_left.row(), top_left.column()), index(bottom_right.row(), bottom_right.column()),
                     roles);
    return;
  }
  // The edited weapon stays shown (or hidden) until the filter changes; a
  // filter typed onto this one looks at every row again.
  shown_exact_ = false;
  // The forwarded range covers every shown row inside the source range, plus any shown rows
  // between them.
  const std::size_t from = LowerBound(top_left.row());
  const std::size_t to = LowerBound(bottom_right.row() + 1);
  if (from < to) {
    emit dataChanged(index(static_cast<int>(from), top_left.column()),
                     index(static_cast<int>(to) - 1, bottom_right.column()), roles);
  }
}

void WeaponFilterModel::OnModelReset() {
  // Another document: its rows are known once the scan is done.
  next_slice_->stop();
  scan_.reset();
  // The new rows are not known yet, so the filtered view is empty until the scan ends.
  applied_ = wanted_;
  shown_.clear();
  shown_exact_ = true;
  endResetModel();
  if (!ShowsAll() && weapons_ != nullptr) {
    scan_ = Scan{wanted_, std::nullopt, 0, {}};
    // The scan runs after endResetModel, so its Apply makes a reset of its own and does not nest
    // inside this one.
    RunSlice();
  }
}

QModelIndex WeaponFilterModel::mapToSource(const QModelIndex &proxy) const {
  if (!proxy.isValid() || sourceModel() == nullptr) return {};
  // proxy.row() is within shown_ here because index() bounds rows by rowCount.
  const int row = ShowsAll() ? proxy.row() : shown_[static_cast<std::size_t>(proxy.row())];
  return sourceModel()->index(row, proxy.column());
}

QModelIndex WeaponFilterModel::mapFromSource(const QModelIndex &source) const {
  if (!source.isValid() || source.model() != sourceModel()) return {};
  if (ShowsAll()) return index(source.row(), source.column());
  const std::size_t at = LowerBound(source.row());
  // A source row that the filter hides has no proxy index.
  if (at == shown_.size() || shown_[at] != source.row()) return {};
  return index(static_cast<int>(at), source.column());
}

QModelIndex WeaponFilterModel::index(int row, int column, const QModelIndex &parent) const {
  if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
  return createIndex(row, column);
}

QModelIndex WeaponFilterModel::parent(const QModelIndex &) const { return {}; }

int WeaponFilterModel::rowCount(const QModelIndex &parent) const {
  if (parent.isValid() || sourceModel() == nullptr) return 0;
  return ShowsAll() ? sourceModel()->rowCount() : static_cast<int>(shown_.size());
}

int WeaponFilterModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() || sourceModel() == nullptr ? 0 : sourceModel()->columnCount();
}

bool WeaponFilterModel::hasChildren(const QModelIndex &parent) const {
  return !parent.isValid() && rowCount() > 0;
}

QVariant WeaponFilterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (sourceModel() == nullptr) return {};
  if (orientation == Qt::Horizontal) return sourceModel()->headerData(section, orientation, role);
  return QAbstractProxyModel::headerData(section, orientation, role);
}

}  // namespace ordwright
