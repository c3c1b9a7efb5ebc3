#pragma once
// The program's main window on the real Qt platform with the sample
// database loaded at start; A and B two copies of the sample office, B's
// floor area 9600.
#include <QLineEdit>
#include <filesystem>
#include <map>
#include <string>

#include "app/main_window.h"
#include "common/file_reading.h"
#include "real_windows.h"

namespace qtui_test {

class ProjectWidgets : public RealWindows {
 protected:
  ProjectWidgets() {
    const std::string source = OSTREVO_SOURCE_DIR;
    folder.Write("home/Ostrevo_Str.TXT", "\"" + source + "/data/\"\r\n");
    std::filesystem::copy(source + "/samples/office", a);
    std::filesystem::copy(source + "/samples/office", b);
    std::string project = folder.Read("b/OFFICE.PRJ");
    project.replace(project.find(",4800"), 5, ",9600");
    folder.Write("b/OFFICE.PRJ", project);
    aFiles = Files(a);
    windows.SetMainWindow(&main);
    main.Show();
  }
  // Every file of a folder with its bytes.
  static std::map<std::string, std::string> Files(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      files[e.path().filename().string()] = *common::ReadWholeFile(e.path().string());
    return files;
  }
  void Open(const std::string& project) {
    fileAnswers.push_back(project);
    ChooseMenu(main.mnuFileOpen);
  }
  std::string ProjectFileShown() { return Widget<QLineEdit>(main.txtProjFName)->text().toStdString(); }

  const std::string a = folder.Path() + "a/", b = folder.Path() + "b/";
  std::map<std::string, std::string> aFiles;
  app::frmMain main{prog, platform, windows};
};

}  // namespace qtui_test
