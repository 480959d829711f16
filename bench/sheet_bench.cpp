// The weapon sheet over 100,000 weapons of one data type: showing it, an edit
// in place, a bulk edit of 10,000 cells (and its undo), sorting, and a paste.
#include <QApplication>
#include <QTableView>

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "ui/editor_state.h"
#include "ui/sheet_model.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

// Makes the one QApplication on the first call only. argc and argv are static because QApplication
// keeps using them after construction, and the offscreen platform is set first so views can show
// and paint with no display.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "sheet_bench";
  static char *argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto *application = new QApplication(argc, argv);  // never destroyed, as Qt's statics go first
    (void)application;
  }
}

// The sheet opens no dialog.
class NoDialogs : public WeaponDialogs {
 public:
  // Declines every request: no type, no weapon and no accepted edit.
  std::optional<WeaponDataType> ChooseDataType(QWidget *) override { return std::nullopt; }
  std::unique_ptr<WeaponRecord> NewWeapon(QWidget *, WeaponDataType, const NameTaken &) override { return nullptr; }
  bool EditWeapon(QWidget *, WeaponRecord &, const NameTaken &) override { return false; }
};

// An editor holding `count` bombs, as the main window holds a document.
struct Sheet {
  // Bomb i is named B<i>, with Mass 100 + i % 900 and Explosives 10 + i % 50, so bomb 1234 gets
  // Mass 434 and Explosives 44.
  explicit Sheet(int count) {
    EnsureApplication();
    for (int i = 0; i < count; ++i) {
      auto record = WeaponRecord::Create(WeaponDataType::kBomb);
      SetText(record->header().TypeName, "B" + std::to_string(i));
      record->header().Mass = 100.0f + static_cast<float>(i % 900);
      record->munition()->Explosives = 10.0f + static_cast<float>(i % 50);
      editor.list.Add(std::move(record));
    }
    model = std::make_unique<SheetModel>(editor);
  }
  // Indices of rows 0 to rows - 1 in the first column whose header text equals key, so a benchmark
  // finds its column by header and not by position.
  QModelIndexList Cells(const char *key, int rows) const {
    int column = 0;
    while (model->headerData(column, Qt::Horizontal).toString() != key) ++column;
    QModelIndexList cells;
    for (int row = 0; row < rows; ++row) cells.push_back(model->index(row, column));
    return cells;
  }
  // Declared before editor, which is built from it: members are constructed in declaration order,
  // and model, declared last, is destroyed first.
  NoDialogs dialogs;
  EditorState editor{dialogs};
  std::unique_ptr<SheetModel> model;
};

// From the records to a drawn table: the model, the view and its first paint.
void SheetShow(benchmark::State &state) {
  Sheet sheet(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A fresh model and view each pass, so the time covers building the model, laying out the
    // view, the events show() posts and the grab of the viewport.
    SheetModel model(sheet.editor);
    QTableView view;
    view.resize(1200, 800);
    view.setModel(&model);
    view.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(view.viewport()->grab());
  }
}

void SheetEditCell(benchmark::State &state) {
  Sheet sheet(static_cast<int>(state.range(0)));
  const QModelIndex cell = sheet.Cells("Mass", 1).front();
  int value = 0;
  for (auto _ : state) {
    // Alternates 200 and 201, so each write differs from the value before it.
    if (!sheet.model->setData(cell, QString::number(200 + (value++ % 2)))) state.SkipWithError("refused");
  }
}

void SheetScale10000(benchmark::State &state) {
  Sheet sheet(static_cast<int>(state.range(0)));
  const QModelIndexList cells = sheet.Cells("Explosives", 10000);
  for (auto _ : state) {
    // The untimed undo restores Explosives, so every pass scales the same values; without it a
    // cell holding 10 would go 11, then 12.1, then 13.31.
    if (!sheet.model->Scale(cells, 1.1).empty()) state.SkipWithError("refused");
    state.PauseTiming();
    sheet.editor.undo_stack.undo();
    state.ResumeTiming();
  }
}

void SheetUndoScale10000(benchmark::State &state) {
  Sheet sheet(static_cast<int>(state.range(0)));
  if (!sheet.model->Scale(sheet.Cells("Explosives", 10000), 1.1).empty()) state.SkipWithError("refused");
  for (auto _ : state) {
    // Only the undo is timed; the paused redo gives the next pass something to undo.
    sheet.editor.undo_stack.undo();
    state.PauseTiming();
    sheet.editor.undo_stack.redo();
    state.ResumeTiming();
  }
}

void SheetSort(benchmark::State &state) {
  Sheet sheet(static_cast<int>(state.range(0)));
  int column = 0;
  while (sheet.model->headerData(column, Qt::Horizontal).toString() != "Mass") ++column;
  bool down = false;
  // The direction flips each pass, descending first, so each sort meets rows in the opposite
  // order.
  for (auto _ : state) sheet.model->sort(column, (down = !down) ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void SheetPaste100(benchmark::State &state) {
  Sheet sheet(static_cast<int>(state.range(0)));
  QString text;
  // 100 rows of two tab-separated values, 300\t1.5 through 399\t1.5, pasted from the Mass cell of
  // row 0 and undone untimed.
  for (int i = 0; i < 100; ++i) text += QString::number(300 + i) + "\t1.5\n";
  const QModelIndexList corner = sheet.Cells("Mass", 1);
  for (auto _ : state) {
    if (!sheet.model->Paste(corner, text).empty()) state.SkipWithError("refused");
    state.PauseTiming();
    sheet.editor.undo_stack.undo();
    state.ResumeTiming();
  }
}

BENCHMARK(SheetShow)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SheetEditCell)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SheetScale10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SheetUndoScale10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SheetSort)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SheetPaste100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ordwright
