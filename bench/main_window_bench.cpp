// The main window's list at scale: opening a file into the rows (reader plus
// model reset plus the view's reaction) and single-row moves and deletes in a
// large list, with a shown list view attached to the model.
#include <stdlib.h>

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/bench_folder.h"
#include "bench/weapon_file_generator.h"
#include <QDir>
#include <QTemporaryDir>

#include "ui/document_commands.h"
#include "ui/editor_state.h"
#include "ui/main_window.h"
#include "ui/scripted_ui_services.h"
#include "ui/weapon_commands.h"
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

// Lets the background check of the Problems panel finish.
void WaitForProblems(const MainWindow &window) {
  while (window.ProblemsPending()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The main window itself: its list shows the rows through the filter model
// and every change is an undoable step.
struct ShownWindow {
  QTemporaryDir folder;  // the settings file goes here
  ScriptedUiServices ui;
  ScopedUiServices installed{ui};
  NoDialogs dialogs;
  std::unique_ptr<MainWindow> window;
  explicit ShownWindow(int count) {
    QDir::setCurrent(folder.path());
    window = std::make_unique<MainWindow>(dialogs);
    window->show();
    window->OpenFile(WeaponFile(count));
    WaitForProblems(*window);
  }
};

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

}  // namespace
}  // namespace ordwright
