// The main window's list at scale: opening a file into the rows (reader plus
// model reset plus the view's reaction) and single-row moves and deletes in a
// large list, with a shown list view attached to the model.
#include <stdlib.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_folder.h"
#include "bench/weapon_file_generator.h"
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/document_commands.h"
#include "ui/editor_state.h"
#include "ui/main_window.h"
#include "ui/scripted_ui_services.h"
#include "ui/weapon_commands.h"
#include "ui/weapon_dialog_dispatch.h"
#include "ui/weapon_filter_model.h"
#include "ui/weapon_list_view.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_record.h"

namespace ordwright {
namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "main_window_bench";
  static char *argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: destroyed at exit, after Qt's own statics, it crashed,
    // and the generated files were left behind.
    static auto *application = new QApplication(argc, argv);
    (void)application;
  }
}

std::string WeaponFile(int count) {
  const std::string path = BenchFolder() + "/weapons" + std::to_string(count) + ".ini";
  if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary) << GenerateWeaponFile(count);
  return path;
}

class NoDialogs : public WeaponDialogs {
 public:
  std::optional<WeaponDataType> ChooseDataType(QWidget *) override { return std::nullopt; }
  std::unique_ptr<WeaponRecord> NewWeapon(QWidget *, WeaponDataType, const NameTaken &) override { return nullptr; }
  bool EditWeapon(QWidget *, WeaponRecord &, const NameTaken &) override { return false; }
};

// An editor whose rows are shown in a list view, as in the main window.
struct ShownEditor {
  NoDialogs dialogs;
  EditorState editor{dialogs};
  WeaponListView view;
  ShownEditor() {
    view.setModel(&editor.model);
    view.setSelectionModel(&editor.selection_model);
    view.resize(560, 500);
    view.show();
  }
};

// The reader's share of opening: the file into a list, with no model or view.
void ReadFileAlone(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  const std::string path = WeaponFile(count);
  for (auto _ : state) {
    WeaponList list;
    (void)ReadWeaponDataFile(path, list, nullptr);
    if (list.Count() != count) state.SkipWithError("wrong weapon count");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ReadFileAlone)->Arg(100000)->Unit(benchmark::kMillisecond);

void OpenDocumentIntoRows(benchmark::State &state) {
  EnsureApplication();
  const int count = static_cast<int>(state.range(0));
  const std::string path = WeaponFile(count);
  ShownEditor shown;
  for (auto _ : state) {
    (void)LoadDocument(shown.editor, path);
    QCoreApplication::processEvents();
    if (shown.editor.model.rowCount() != count) state.SkipWithError("wrong row count");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(OpenDocumentIntoRows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The rows' share of opening: one reset of a view over a list already read.
void ShowRowsOfReadList(benchmark::State &state) {
  EnsureApplication();
  const int count = static_cast<int>(state.range(0));
  ShownEditor shown;
  (void)LoadDocument(shown.editor, WeaponFile(count));
  for (auto _ : state) {
    shown.editor.model.ReplaceList([](WeaponList &) {});
    shown.editor.selection.SelectRow(0);
    QCoreApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ShowRowsOfReadList)->Arg(100000)->Unit(benchmark::kMillisecond);

void MoveRowInLargeList(benchmark::State &state) {
  EnsureApplication();
  ShownEditor shown;
  (void)LoadDocument(shown.editor, WeaponFile(static_cast<int>(state.range(0))));
  shown.editor.selection.SelectRow(shown.editor.model.rowCount() / 2);
  int direction = 1;
  for (auto _ : state) {
    MoveSelectedWeapon(shown.editor, direction);
    direction = -direction;
  }
}
BENCHMARK(MoveRowInLargeList)->Arg(100000)->Unit(benchmark::kMicrosecond);

void DeleteRowInLargeList(benchmark::State &state) {
  EnsureApplication();
  ShownEditor shown;
  if (state.range(1) == 0) shown.view.setModel(nullptr);
  (void)LoadDocument(shown.editor, WeaponFile(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    shown.editor.selection.SelectRow(shown.editor.model.rowCount() / 2);
    DeleteWeaponCommand(shown.editor);
    state.PauseTiming();
    if (shown.editor.model.rowCount() < state.range(0) / 2) {
      (void)LoadDocument(shown.editor, WeaponFile(static_cast<int>(state.range(0))));
    }
    state.ResumeTiming();
  }
}
BENCHMARK(DeleteRowInLargeList)->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMicrosecond);

// Lets the background check of the Problems panel finish (after the read
// of a large file).
void WaitForProblems(const MainWindow &window) {
  while (window.ProblemsPending()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The main window itself: its list shows the rows through the filter model
// and every change is an undoable step.
template <typename Dialogs = NoDialogs>
struct WindowWith {
  QTemporaryDir folder;  // the settings file goes here
  ScriptedUiServices ui;
  ScopedUiServices installed{ui};
  Dialogs dialogs;
  std::unique_ptr<MainWindow> window;
  explicit WindowWith(int count) {
    QDir::setCurrent(folder.path());
    window = std::make_unique<MainWindow>(dialogs);
    window->show();
    window->OpenFile(WeaponFile(count));
    WaitForProblems(*window);
  }
};
using ShownWindow = WindowWith<>;

// Until the rows show; the file's check goes on in the background and is
// waited for outside the timing, so that it does not slow the next open.
// The second argument is 1 when the window holds an empty document (a first
// open), 0 when it holds the file already (its rows are freed on the way).
void OpenInMainWindow(benchmark::State &state) {
  EnsureApplication();
  const int count = static_cast<int>(state.range(0));
  ShownWindow shown(count);
  for (auto _ : state) {
    if (state.range(1) == 1) {
      state.PauseTiming();
      shown.window->actions().new_document->trigger();
      state.ResumeTiming();
    }
    shown.window->OpenFile(WeaponFile(count));
    QCoreApplication::processEvents();
    state.PauseTiming();
    WaitForProblems(*shown.window);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(OpenInMainWindow)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

void MoveRowInMainWindow(benchmark::State &state) {
  EnsureApplication();
  ShownWindow shown(static_cast<int>(state.range(0)));
  EditorState &editor = shown.window->editor();
  editor.selection.SelectRow(editor.model.rowCount() / 2);
  QAction *actions[] = {shown.window->actions().down_1, shown.window->actions().up_1};
  int next = 0;
  for (auto _ : state) {
    actions[next]->trigger();
    next = 1 - next;
  }
}
BENCHMARK(MoveRowInMainWindow)->Arg(100000)->Unit(benchmark::kMicrosecond);

void DeleteRowInMainWindow(benchmark::State &state) {
  EnsureApplication();
  ShownWindow shown(static_cast<int>(state.range(0)));
  EditorState &editor = shown.window->editor();
  for (auto _ : state) {
    editor.selection.SelectRow(editor.model.rowCount() / 2);
    shown.window->actions().delete_weapon->trigger();
  }
}
BENCHMARK(DeleteRowInMainWindow)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A move and what it pays at once of the Problems panel's check: for a
// small list the check starts at the next pass of the event loop, for a
// large one only once the moves pause, so a run of moves does not pay it.
void MoveRowAndCheckInMainWindow(benchmark::State &state) {
  EnsureApplication();
  ShownWindow shown(static_cast<int>(state.range(0)));
  EditorState &editor = shown.window->editor();
  editor.selection.SelectRow(editor.model.rowCount() / 2);
  QAction *actions[] = {shown.window->actions().down_1, shown.window->actions().up_1};
  int next = 0;
  for (auto _ : state) {
    actions[next]->trigger();
    QCoreApplication::processEvents();
    next = 1 - next;
  }
}
BENCHMARK(MoveRowAndCheckInMainWindow)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// Every interaction of the main window, one benchmark each, at 20,000 and
// 100,000 weapons. Each times only the interaction itself, from the event
// (key, click, action) until the window has handled it and the event loop has
// had one pass (repaint included); what puts the window back for the next
// round is not timed. Counters: the median and the worst round, in ms.

// The edit dialogs the editor runs, each closed as soon as it has shown.
class ClosingDialogs : public StandardWeaponDialogs {
 public:
  bool EditWeapon(QWidget *parent, WeaponRecord &record, const NameTaken &taken) override {
    QTimer::singleShot(0, [] {
      if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) dialog->reject();
    });
    return StandardWeaponDialogs::EditWeapon(parent, record, taken);
  }
};

struct InteractiveWindow : WindowWith<ClosingDialogs> {
  explicit InteractiveWindow(int count) : WindowWith(count) { Settle(); }
  EditorState &editor() { return window->editor(); }
  const MainWindowActions &actions() { return window->actions(); }
  QLineEdit &field() { return *window->FilterField(); }
  // Until the filter has shown its rows and the Problems check is done.
  void Settle() {
    WaitForFilter();
    WaitForProblems(*window);
  }
  void WaitForFilter() {
    const auto *filter = qobject_cast<const WeaponFilterModel *>(window->ListView()->model());
    do {
      QCoreApplication::processEvents();
    } while (filter != nullptr && filter->Pending());
  }
  void Type(const QString &text) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(&field(), &press);
      QApplication::sendEvent(&field(), &release);
    }
  }
  void SelectMiddle() { editor().selection.SelectRow(editor().model.rowCount() / 2); }
};

void ReportRounds(benchmark::State &state, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["worst_ms"] = ms.back();
}

// Times `interaction` once per round, after `arrange` (untimed) and before
// `restore` (untimed); reports the median and the worst round.
void TimeRounds(benchmark::State &state, const std::function<void()> &arrange, const std::function<void()> &interaction,
                const std::function<void()> &restore) {
  std::vector<double> ms;
  for (auto _ : state) {
    arrange();
    const auto start = std::chrono::steady_clock::now();
    interaction();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    ms.push_back(elapsed.count() * 1000);
    restore();
  }
  ReportRounds(state, std::move(ms));
}

void Nothing() {}
void OnePass() { QCoreApplication::processEvents(); }

#define INTERACTION(name) \
  BENCHMARK(name)->Arg(20000)->Arg(100000)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond)

// The first letter typed into an empty filter: until the keystroke has been
// handled (the filter may go on working after).
void FilterFirstLetter(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  TimeRounds(state, Nothing, [&] { w.Type("7"), OnePass(); }, [&] { w.field().clear(), w.Settle(); });
}
INTERACTION(FilterFirstLetter);

// The same, until the filtered rows show.
void FilterFirstLetterShown(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  TimeRounds(state, Nothing, [&] { w.Type("7"), w.WaitForFilter(); }, [&] { w.field().clear(), w.Settle(); });
}
INTERACTION(FilterFirstLetterShown);

// A second letter, typed on the rows of the first.
void FilterNextLetter(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  TimeRounds(state, [&] { w.field().setText("7"), w.Settle(); }, [&] { w.Type("3"), OnePass(); },
             [&] { w.Settle(); });
}
INTERACTION(FilterNextLetter);

// Emptying the filter (what Esc in the field does) until every row shows.
void FilterClear(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  TimeRounds(state, [&] { w.field().setText("7"), w.Settle(); }, [&] { w.field().clear(), w.WaitForFilter(); },
             [&] { w.Settle(); });
}
INTERACTION(FilterClear);

void FilterDataType(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  QComboBox &types = *w.window->DataTypeFilter();
  TimeRounds(state, Nothing, [&] { types.setCurrentIndex(2), OnePass(); },
             [&] { types.setCurrentIndex(0), w.Settle(); });
}
INTERACTION(FilterDataType);

void FilterDataTypeShown(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  QComboBox &types = *w.window->DataTypeFilter();
  TimeRounds(state, Nothing, [&] { types.setCurrentIndex(2), w.WaitForFilter(); },
             [&] { types.setCurrentIndex(0), w.Settle(); });
}
INTERACTION(FilterDataTypeShown);

// A click on a row shown in the list.
void SelectRowByClick(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  WeaponListView &view = *w.window->ListView();
  int row = 0;
  TimeRounds(
      state, [&] { row = 3 - row; },
      [&] {
        const QPoint at = view.visualRect(view.model()->index(row, 0)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &press);
        QApplication::sendEvent(view.viewport(), &release);
        OnePass();
      },
      Nothing);
}
INTERACTION(SelectRowByClick);

void DeleteWeapon(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  TimeRounds(state, [&] { w.SelectMiddle(); }, [&] { w.actions().delete_weapon->trigger(), OnePass(); },
             [&] { w.actions().undo->trigger(), OnePass(); });
}
INTERACTION(DeleteWeapon);

// A move button: `steps` names it (Up 1 = -1, Dn 10 = 10).
void MoveWeapon(benchmark::State &state, int steps) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  const MainWindowActions &a = w.actions();
  QAction *action = steps == -1 ? a.up_1 : steps == 1 ? a.down_1 : steps == -10 ? a.up_10 : a.down_10;
  TimeRounds(state, [&] { w.SelectMiddle(); }, [&] { action->trigger(), OnePass(); },
             [&] { w.actions().undo->trigger(), OnePass(); });
}
void MoveUp1(benchmark::State &state) { MoveWeapon(state, -1); }
void MoveDown1(benchmark::State &state) { MoveWeapon(state, 1); }
void MoveUp10(benchmark::State &state) { MoveWeapon(state, -10); }
void MoveDown10(benchmark::State &state) { MoveWeapon(state, 10); }
INTERACTION(MoveUp1);
INTERACTION(MoveDown1);
INTERACTION(MoveUp10);
INTERACTION(MoveDown10);

// Undo and redo of a Delete.
void UndoDelete(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  TimeRounds(state, [&] { w.SelectMiddle(), w.actions().delete_weapon->trigger(), OnePass(); },
             [&] { w.actions().undo->trigger(), OnePass(); }, Nothing);
}
INTERACTION(UndoDelete);

void RedoDelete(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  w.SelectMiddle();
  w.actions().delete_weapon->trigger();
  TimeRounds(state, [&] { w.actions().undo->trigger(), OnePass(); },
             [&] { w.actions().redo->trigger(), OnePass(); }, Nothing);
}
INTERACTION(RedoDelete);

// Edit Weapon on a bomb: its dialog opens, shows and is cancelled.
void EditDialogOpenAndClose(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  TimeRounds(state, [&] { w.editor().selection.SelectRow(0); },
             [&] { w.actions().edit_weapon->trigger(), OnePass(); }, Nothing);
}
INTERACTION(EditDialogOpenAndClose);

// Opening the file until its rows show (the window held the file already);
// a large file's weapons are still being read then.
void OpenFileRowsShown(benchmark::State &state) {
  EnsureApplication();
  const int count = static_cast<int>(state.range(0));
  InteractiveWindow w(count);
  TimeRounds(state, Nothing, [&] { w.window->OpenFile(WeaponFile(count)), OnePass(); }, [&] { w.Settle(); });
}
INTERACTION(OpenFileRowsShown);

// The same, until every weapon is read and the file is the document.
void OpenFileRead(benchmark::State &state) {
  EnsureApplication();
  const int count = static_cast<int>(state.range(0));
  InteractiveWindow w(count);
  TimeRounds(
      state, Nothing,
      [&] {
        w.window->OpenFile(WeaponFile(count));
        while (w.editor().Opening()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        OnePass();
      },
      [&] { w.Settle(); });
}
INTERACTION(OpenFileRead);

// The longest single pass of the event loop while a file's weapons are read.
void LongestPauseWhileOpening(benchmark::State &state) {
  EnsureApplication();
  const int count = static_cast<int>(state.range(0));
  InteractiveWindow w(count);
  std::vector<double> ms;
  for (auto _ : state) {
    w.window->OpenFile(WeaponFile(count));
    qint64 longest = 0;
    while (w.editor().Opening()) {
      QElapsedTimer pass;
      pass.start();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      longest = std::max(longest, pass.nsecsElapsed());
    }
    state.SetIterationTime(static_cast<double>(longest) / 1e9);
    ms.push_back(static_cast<double>(longest) / 1e6);
    w.Settle();
  }
  ReportRounds(state, std::move(ms));
}
BENCHMARK(LongestPauseWhileOpening)->Arg(20000)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The longest single pass of the event loop in the 0.5 s after a move: the
// Problems check starts once the moves pause, and what it does on the GUI
// thread then blocks the next key.
void LongestPauseAfterMove(benchmark::State &state) {
  EnsureApplication();
  InteractiveWindow w(static_cast<int>(state.range(0)));
  w.SelectMiddle();
  std::vector<double> ms;
  int direction = 1;
  for (auto _ : state) {
    (direction > 0 ? w.actions().down_1 : w.actions().up_1)->trigger();
    direction = -direction;
    QElapsedTimer span;
    span.start();
    qint64 longest = 0;
    while (span.elapsed() < 500) {
      QElapsedTimer pass;
      pass.start();
      QCoreApplication::processEvents();
      longest = std::max(longest, pass.nsecsElapsed());
    }
    state.SetIterationTime(static_cast<double>(longest) / 1e9);
    ms.push_back(static_cast<double>(longest) / 1e6);
    w.Settle();
  }
  ReportRounds(state, std::move(ms));
}
BENCHMARK(LongestPauseAfterMove)->Arg(20000)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ordwright
