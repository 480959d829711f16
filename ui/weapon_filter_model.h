#pragma once

#include <optional>
#include <vector>

#include <QAbstractProxyModel>

#include "ui/weapon_filter.h"

class QTimer;

namespace ordwright {

class WeaponTableModel;

// The rows the main window's filter lets through, in the document's order
// (never sorted). Without a filter it shows every row as it stands, at no
// cost. A new filter is worked out in slices of a few milliseconds on the
// event loop, so that typing never waits for a scan of every weapon; the rows
// of the previous filter stay shown until the new ones are known, then show
// at once. Typing a letter onto the filter looks only at the rows shown.
// Changes to the document show at once: inserted rows that match appear,
// removed and moved rows follow, and an edited weapon stays in view until the
// filter changes rather than vanishing under the user's selection.
class WeaponFilterModel : public QAbstractProxyModel {
  Q_OBJECT

 public:
  // A scan looks at no more than `rows_per_slice` rows, and for no more than
  // a few milliseconds, before it lets the event loop run.
  explicit WeaponFilterModel(QObject *parent = nullptr, std::size_t rows_per_slice = 20000);

  // Shows the weapons of `source`, which must be a WeaponTableModel (or null).
  void setSourceModel(QAbstractItemModel *source) override;

  // Asks for the rows `filter` lets through. An empty filter shows every row
  // at once; a small list is filtered at once; otherwise the rows change
  // when the scan is done (filterApplied).
  void SetFilter(const WeaponFilter &filter);
  // True while the filter asked for may hide rows.
  [[nodiscard]] bool Active() const { return !wanted_.Empty(); }
  // True while the rows shown are not yet those of the filter asked for.
  [[nodiscard]] bool Pending() const { return scan_.has_value(); }

  QModelIndex mapToSource(const QModelIndex &proxy) const override;
  QModelIndex mapFromSource(const QModelIndex &source) const override;
  QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex &child) const override;
  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 signals:
  // The rows shown are now those of the filter asked for.
  void filterApplied();

 private:
  // A filter being worked out: the rows to look at (every source row, or
  // the rows shown by a filter it narrows) and the ones found so far.
  struct Scan {
    WeaponFilter filter;
    std::optional<std::vector<int>> candidates;  // nullopt: every row
    std::size_t next = 0;
    std::vector<int> found;
  };

  [[nodiscard]] bool ShowsAll() const { return applied_.Empty(); }
  // The first entry of shown_ at or after source row `row`.
  [[nodiscard]] std::size_t LowerBound(int row) const;
  // Starts the scan again over every row after a change to the document.
  void RestartScan();
  void RunSlice();
  void Apply(const WeaponFilter &filter, std::vector<int> rows);

  void OnRowsAboutToBeInserted(const QModelIndex &parent, int first, int last);
  void OnRowsInserted(const QModelIndex &parent, int first, int last);
  void OnRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
  void OnRowsRemoved(const QModelIndex &parent, int first, int last);
  void OnRowsAboutToBeMoved(const QModelIndex &parent, int first, int last, const QModelIndex &destination_parent,
                            int destination);
  void OnRowsMoved(const QModelIndex &parent, int first, int last, const QModelIndex &destination_parent,
                   int destination);
  void OnDataChanged(const QModelIndex &top_left, const QModelIndex &bottom_right, const QList<int> &roles);
  void OnModelReset();

  const std::size_t rows_per_slice_;
  const WeaponTableModel *weapons_ = nullptr;
  WeaponFilter wanted_;   // the filter asked for
  WeaponFilter applied_;  // the filter of the rows shown
  // The source rows shown, ascending; used only while applied_ is not empty.
  std::vector<int> shown_;
  // False once a weapon was edited under applied_: shown_ may then hold rows
  // it no longer lets through and lack rows it now would.
  bool shown_exact_ = true;
  std::optional<Scan> scan_;
  QTimer *next_slice_ = nullptr;
  // Whether the proxy announced the removal or move under way.
  bool removing_ = false;
  bool moving_ = false;
};

}  // namespace ordwright
