// Ostrevo: the main program, starting in its main window.
#include <QApplication>
#include <memory>

#include "app/main_window.h"
#include "app/windows.h"
#include "common/paths.h"
#include "common/program.h"
#include "qtui/qt_platform.h"

// The application name set below becomes the default title of message boxes.
int main(int argc, char** argv) {
  common::AnchorSettingsFolder();
  QApplication application(argc, argv);
  QApplication::setApplicationName("Ostrevo");
  qtui::KeepNumbersInCLocale();
  qtui::QtPlatform platform;
  // Declared first among the three, so prog is destroyed last, after main and windows, which are
  // built on it.
  auto prog = std::make_unique<common::Program>();
  app::Windows windows(*prog, platform);
  app::frmMain main(*prog, platform, windows);
  main.Show();
  return QApplication::exec();
}
