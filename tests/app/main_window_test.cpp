/*
 * Drives the main window through a scripted platform that records dialogs, messages and shown
 * forms, with files written into a temporary folder. The fixture builds the program state, the
 * window registry and the main window. Start shows the main window so that its load runs, and
 * PanelLine reads one text printed into the main panel. The tests cover the opening panel and its
 * scrolling, load defaults and the log file, log paths held by other kinds of file, the menu tree,
 * exit and close confirmation, several menu actions, and the slide show inside the main window.
 */
#include "app/main_window.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "common/paths.h"
#include "forms/menu.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace {

using forms::MsgResult;
using testsupport::ScriptedPlatform;

class MainWindowTest : public testing::Test {
 protected:
  // All members, the main window included, are built before this body runs. The home variable is
  // therefore only guaranteed to be in place by the time Start shows the window, and it is removed
  // again on teardown.
  MainWindowTest() { setenv("OSTREVO_HOME", (folder.Path() + "home").c_str(), 1); }
  ~MainWindowTest() override { unsetenv("OSTREVO_HOME"); }

  // Starts the program: the main window's load runs.
  app::frmMain& Start() {
    main.Show();
    return main;
  }
  // Returns index i of every text printed into the panel. at() throws on a short panel, so a bad
  // index fails the test instead of reading past the end.
  std::string PanelLine(int i) const { return main.PicMain.PrintedTexts().at(static_cast<size_t>(i)); }

  // Members are built top to bottom and destroyed in reverse. The registry and main window are
  // built after the program and platform they use, and the temporary folder outlives them all.
  testsupport::TempFolder folder;
  ScriptedPlatform platform;
  common::Program prog;
  app::Windows windows{prog, platform};
  app::frmMain main{prog, platform, windows};
};

// After load the panel holds 23 printed texts: the framed title, the opening text, another rule, a
// blank line, and the first-step hint last at index 22. No database folder is set yet and no
// dialog has opened.
TEST_F(MainWindowTest, PanelAfterStartShowsRuleAndHint) {
  Start();
  ASSERT_EQ(main.PicMain.PrintedTexts().size(), 23u);
  std::string rule = " " + std::string(72, '-') + " ";
  EXPECT_EQ(PanelLine(1), rule);
  EXPECT_EQ(PanelLine(2), "              LCA/LCC Program for Buildings (V1.2 6-2006)             ");
  EXPECT_EQ(PanelLine(3), rule);
  EXPECT_EQ(PanelLine(7), "   This is a computer program for life cycle assessment (LCA) and      ");
  EXPECT_EQ(PanelLine(20), rule);
  EXPECT_EQ(PanelLine(21), "");
  EXPECT_EQ(PanelLine(22), "   First step: Open LCIA/LCC Database using the File Menu");
  EXPECT_TRUE(prog.building.DataDir.empty());
  EXPECT_TRUE(platform.Dialogs().empty());
}

// Each message scrolls the text under the title block. After 17 of them the title stays at index
// 2, the blank line and hint move up to 4 and 5, and messages 1..17 fill indexes 6 to 22.
TEST_F(MainWindowTest, SeventeenMessagesScrollTheOpeningTextOut) {
  Start();
  for (int k = 1; k <= 17; ++k) {
    main.NewMsg = "   message " + std::to_string(k);
    main.ShowMessage();
  }
  EXPECT_EQ(PanelLine(2), "              LCA/LCC Program for Buildings (V1.2 6-2006)             ");
  EXPECT_EQ(PanelLine(4), "");
  EXPECT_EQ(PanelLine(5), "   First step: Open LCIA/LCC Database using the File Menu");
  for (int k = 1; k <= 17; ++k) EXPECT_EQ(PanelLine(5 + k), "   message " + std::to_string(k));
  // The pending message is kept: showing again repeats it.
  main.ShowMessage();
  EXPECT_EQ(PanelLine(21), "   message 17");
  EXPECT_EQ(PanelLine(22), "   message 17");
}

// A log file left by an earlier run is emptied at start, not appended to. Load also sets the
// weighting and energy-price defaults, starts with nothing unsaved and hides the slide-show
// controls.
TEST_F(MainWindowTest, LoadSetsDefaultsAndEmptiesTheLogFile) {
  folder.Write("Ostrevo.LOG", "an earlier run's log\r\n");
  Start();
  EXPECT_TRUE(main.LogFileOpen());
  EXPECT_EQ(folder.Read("Ostrevo.LOG"), "");
  EXPECT_FLOAT_EQ(prog.assess.factors.WgtFtr[0], 0.55556f);
  EXPECT_FLOAT_EQ(prog.assess.factors.EgyPrice[0], 0.92f);
  EXPECT_FALSE(main.Unsaved());
  EXPECT_FALSE(main.cmdEndSldShow.Visible());
  EXPECT_FALSE(main.Image1.Visible());
  EXPECT_FALSE(main.cboSldLst.Visible());
}

// What stands in the way of the log file is left as it is: a link is never
// followed (the file it names would be emptied or made), a named pipe is not
// waited on. The program starts all the same, and the panel says why there
// is no log.
struct LogInTheWay {
  const char* name;
  std::function<void(const std::string& folder)> make;
  std::string reason;
};

// Names each parameter in test output by its case name instead of a dump of its bytes.
void PrintTo(const LogInTheWay& c, std::ostream* os) { *os << c.name; }

class LogFileInTheWayTest : public MainWindowTest, public testing::WithParamInterface<LogInTheWay> {};

// kept.txt is the file a link can point to, and made.txt is one it could create. Finding the first
// unchanged and the second absent shows that nothing was written through the link. The hint moves
// up to index 21 to make room for the reason, and exit still ends the program.
TEST_P(LogFileInTheWayTest, StartsWithoutTheLogAndSaysWhy) {
  const std::string log = folder.Path() + "Ostrevo.LOG";
  folder.Write("kept.txt", "keep me\r\n");
  GetParam().make(log);
  Start();
  EXPECT_FALSE(main.LogFileOpen());
  EXPECT_EQ(PanelLine(21), "   First step: Open LCIA/LCC Database using the File Menu");
  EXPECT_EQ(PanelLine(22), "   Log file Ostrevo.LOG not opened: " + GetParam().reason);
  EXPECT_EQ(folder.Read("kept.txt"), "keep me\r\n");
  EXPECT_FALSE(common::FileExists(folder.Path() + "made.txt"));
  main.mnuFileExit.Click();
  EXPECT_TRUE(platform.ProgramEnded());
}

// The symlink targets are relative, so they resolve in the log's own folder. kept.txt exists there
// and made.txt does not, which gives one live link and one dangling link. The last argument turns
// each case's name into its test-name suffix.
INSTANTIATE_TEST_SUITE_P(
    InTheWay, LogFileInTheWayTest,
    testing::Values(LogInTheWay{"Folder", [](const std::string& log) { common::MakeFolder(log); },
                                "it is not a regular file"},
                    LogInTheWay{"LinkToAFile", [](const std::string& log) { symlink("kept.txt", log.c_str()); },
                                "it is a symbolic link"},
                    LogInTheWay{"LinkToNoFile", [](const std::string& log) { symlink("made.txt", log.c_str()); },
                                "it is a symbolic link"},
                    LogInTheWay{"NamedPipe", [](const std::string& log) { mkfifo(log.c_str(), 0644); },
                                "it is not a regular file"}),
    [](const testing::TestParamInfo<LogInTheWay>& info) { return std::string(info.param.name); });

// Collects each top-level caption followed by its direct items, in order, with separators
// appearing as "-". Captions are compared exactly, access-key ampersands included. Items nested
// deeper than one level are not collected.
TEST_F(MainWindowTest, MenuTreeCaptions) {
  Start();
  std::vector<std::string> expected = {"&File",
                                       "Open LCIA/LCC &Database",
                                       "-",
                                       "Cre&at New Project",
                                       "-",
                                       "&Open Project",
                                       "&Save Project",
                                       "&Close Project",
                                       "-",
                                       "E&xit",
                                       "&Edit",
                                       "&Building and System LCA Input",
                                       "&Energy Use Modelling Input",
                                       "-",
                                       "&Reset Selection for Assessment",
                                       "-",
                                       "LCA &Weightings and Cost Para.",
                                       "&Write",
                                       "&Input Summary",
                                       "&Input Summary (Excel)",
                                       "&Selected Components and Elements",
                                       "&Run",
                                       "Calculate Operating &Energy Use",
                                       "Calculate Life Cycle &Impact",
                                       "Calculate Life Cycle &Cost",
                                       "&View",
                                       "Operating Energy Results",
                                       "LCC Results",
                                       "Overall Results",
                                       "&SlideShow",
                                       "About &LCA",
                                       "About this &Program",
                                       "&End Slide Show"};
  std::vector<std::string> got;
  for (forms::Menu* top : main.Menus()) {
    got.push_back(top->Caption());
    for (forms::Menu* entry : top->Items()) got.push_back(entry->Caption());
  }
  EXPECT_EQ(got, expected);
  EXPECT_FALSE(main.MnuPrintInSum.Enabled());
  EXPECT_EQ(main.Caption(), "LCA/LCC for VL Commercial Buildings");
}

// With nothing changed, exit asks nothing and ends the program, and by then the log file is
// closed.
TEST_F(MainWindowTest, ExitRightAfterStartAsksNothing) {
  Start();
  main.mnuFileExit.Click();
  EXPECT_TRUE(platform.ProgramEnded());
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_FALSE(main.LogFileOpen());
}

// Accepting a name sets it on the building, marks the project unsaved and shows the building input
// window. From then on exit asks first. Cancel keeps the program running with its log still open,
// and OK ends it.
TEST_F(MainWindowTest, ExitAfterAcceptedNameAsksAndCancelKeepsRunning) {
  Start();
  main.txtProjName.SetText("Office");
  main.AcceptProjName();
  EXPECT_EQ(prog.building.Bldg.ProjName, "Office");
  EXPECT_TRUE(main.Unsaved());
  ASSERT_FALSE(platform.ShownForms().empty());
  EXPECT_EQ(platform.ShownForms().back().form, "frmBldgSysInput");

  platform.ExpectMessage("Quit program without saving?", MsgResult::Cancel);
  main.mnuFileExit.Click();
  EXPECT_FALSE(platform.ProgramEnded());
  EXPECT_TRUE(main.LogFileOpen());

  platform.ExpectMessage("Quit program without saving?", MsgResult::OK);
  main.mnuFileExit.Click();
  EXPECT_TRUE(platform.ProgramEnded());
}

// Closing through the window frame takes the same confirmation as Exit, so Cancel leaves the
// window loaded.
TEST_F(MainWindowTest, ClosingByTheFrameGoesThroughExit) {
  Start();
  main.txtProjName.SetText("Office");
  main.AcceptProjName();
  platform.ExpectMessage("Quit program without saving?", MsgResult::Cancel);
  main.UserClose();
  EXPECT_TRUE(main.IsLoaded());
  EXPECT_FALSE(platform.ProgramEnded());
}

// An empty name is refused with a message and leaves the project unsaved flag off.
TEST_F(MainWindowTest, AcceptWithoutNameComplains) {
  Start();
  platform.ExpectMessage("Project Name missing!");
  main.AcceptProjName();
  EXPECT_FALSE(main.Unsaved());
}

// A cancelled save dialog sets no summary file and prints nothing, so the hint is still the last
// panel line. The test checks the dialog's title and filter exactly as the platform received them.
TEST_F(MainWindowTest, CancelledSelectionSummaryDoesNothing) {
  Start();
  platform.ExpectSaveDialog(std::nullopt);
  main.mnuWSelected.Click();
  EXPECT_EQ(PanelLine(22), "   First step: Open LCIA/LCC Database using the File Menu");
  EXPECT_TRUE(prog.assess.SelSumFile.empty());
  ASSERT_EQ(platform.Dialogs().size(), 1u);
  EXPECT_EQ(platform.Dialogs()[0].title, "Generate Selection Summary Report");
  EXPECT_EQ(platform.Dialogs()[0].filter, "Input Summary Report (*.TXT)|*.TXT");
}

// The weighting window opens modeless, and the panel message is printed after it is shown.
TEST_F(MainWindowTest, WeightingsShowTheWindowThenPostTheMessage) {
  Start();
  main.mnuEditWeights.Click();
  ASSERT_FALSE(platform.ShownForms().empty());
  EXPECT_EQ(platform.ShownForms().back().form, "frmNormWgt");
  EXPECT_FALSE(platform.ShownForms().back().modal);
  EXPECT_EQ(PanelLine(22), "   Viewed weighting factors");
}

// Without a project the warning is expected first. The calculation window and then the results
// window are both shown modally, the panel records leaving and returning, and the menu item ends
// up checked.
TEST_F(MainWindowTest, OperatingEnergyRunShowsBothWindowsModally) {
  Start();
  platform.ExpectMessage("Open a Project File first!");
  main.mnuRunOprEgy.Click();
  ASSERT_GE(platform.ShownForms().size(), 3u);
  auto& shown = platform.ShownForms();
  EXPECT_EQ(shown[shown.size() - 2].form, "frmEgyCal");
  EXPECT_TRUE(shown[shown.size() - 2].modal);
  EXPECT_EQ(shown.back().form, "frmEgyResult");
  EXPECT_TRUE(shown.back().modal);
  EXPECT_EQ(PanelLine(21), "   Proceeded to calculate operating energy use");
  EXPECT_EQ(PanelLine(22), "   Returned from operating energy calculation");
  EXPECT_TRUE(main.mnuRunOprEgy.Checked());
}

// WriteChapter writes chapter 1's slide list: a quoted title, a count, then one line per slide
// with its quoted title, picture and note. It also writes one picture file per slide. Pictures are
// named with a backslash, as Ch1\S1.png, while the files sit in data/Ch1/.
class SlideShowTest : public MainWindowTest {
 protected:
  void WriteChapter(int slides) {
    std::string text = "\"About LCA\"\r\n" + std::to_string(slides) + "\r\n";
    for (int i = 1; i <= slides; ++i)
      text += "\"Slide " + std::to_string(i) + "\",\"Ch1\\S" + std::to_string(i) + ".png\",\"note\"\r\n";
    folder.Write("data/Ch1/Ch1Slides.txt", text);
    for (int i = 1; i <= slides; ++i) folder.Write("data/Ch1/S" + std::to_string(i) + ".png", "x");
    // Sets the database folder directly, so the chapter menus find the data without a database
    // being opened through the File menu.
    prog.building.DataDir = folder.Path() + "data/";
  }
};

// After Start no database folder is set, so opening a chapter only shows the message and the slide
// list stays hidden.
TEST_F(SlideShowTest, ChapterNeedsTheDatabaseFolder) {
  Start();
  platform.ExpectMessage("Open the Main Library File First!");
  main.mnuSSCh1.Click();
  EXPECT_FALSE(main.cboSldLst.Visible());
}

// Slides count from 1 while the list counts from 0, so slide 3 is list index 2. Last at slide 1
// and Next at slide 3 change nothing, and the label beside Next steps forward like the button.
// Clicking the picture hides it, and clicking the panel shows it again.
TEST_F(SlideShowTest, NextAndLastStopAtTheEnds) {
  Start();
  WriteChapter(3);
  main.mnuSSCh1.Click();
  ASSERT_EQ(main.NoOfSld(), 3);
  EXPECT_EQ(main.CurSld(), 1);
  EXPECT_EQ(main.cboSldLst.ListCount(), 3);
  EXPECT_TRUE(main.Image1.Visible());
  EXPECT_NE(main.Image1.PicturePath().find("S1.png"), std::string::npos);
  main.cmdLsSld.Click();
  EXPECT_EQ(main.CurSld(), 1);
  main.cmdNxSld.Click();
  main.lblNxSld.Click();
  EXPECT_EQ(main.CurSld(), 3);
  EXPECT_EQ(main.cboSldLst.ListIndex(), 2);
  main.cmdNxSld.Click();
  EXPECT_EQ(main.CurSld(), 3);
  main.cboSldLst.SetListIndex(1);
  EXPECT_EQ(main.CurSld(), 2);
  EXPECT_NE(main.Image1.PicturePath().find("S2.png"), std::string::npos);
  main.Image1.Click();
  EXPECT_FALSE(main.Image1.Visible());
  main.PicMain.Click();
  EXPECT_TRUE(main.Image1.Visible());

  // A slide whose picture is gone shows none, never the slide before, and
  // the panel says so.
  std::remove((folder.Path() + "data/Ch1/S3.png").c_str());
  main.cmdNxSld.Click();
  EXPECT_EQ(main.CurSld(), 3);
  EXPECT_EQ(main.Image1.PicturePath(), "");
  EXPECT_EQ(PanelLine(22), "   Slide 3: picture cannot be shown: Ch1\\S3.png");
  EXPECT_EQ(main.PicMain.PrintedTexts().size(), 23u);  // said once, the last line
}

TEST_F(SlideShowTest, EndHidesEverything) {
  Start();
  WriteChapter(2);
  main.mnuSSCh1.Click();
  main.cmdEndSldShow.Click();
  EXPECT_EQ(main.NoOfSld(), 0);
  EXPECT_EQ(main.CurSld(), 0);
  EXPECT_FALSE(main.cboSldLst.Visible());
  EXPECT_FALSE(main.cmdNxSld.Visible());
  EXPECT_FALSE(main.Image1.Visible());
  EXPECT_EQ(main.cboSldLst.ListCount(), 0);
}

// A chapter that cannot be read, or that holds no slides, leaves nothing of
// the chapter before it: no slide count, no current slide, no picture, and
// no Next or Last to step through slides that are gone.
TEST_F(SlideShowTest, AFailedOrEmptyChapterLeavesNoSlideBehind) {
  // Chapter 2 fails in three ways: its file is missing, its count is zero, or its count is two but
  // it has only one line, which lacks its note.
  const std::pair<const char*, const char*> chapters[] = {
      {"missing", nullptr},
      {"no slides", "\"About this Program\"\r\n0\r\n"},
      {"truncated", "\"About this Program\"\r\n2\r\n\"Slide 1\",\"Ch2\\S1.png\""},
  };
  Start();
  WriteChapter(3);
  // Each round first opens chapter 1 and steps to slide 2, so anything left over from that chapter
  // would show up in the checks below.
  for (const auto& [what, text] : chapters) {
    SCOPED_TRACE(what);
    // The file is removed before any rewrite so that the missing case cannot find a file from
    // another round.
    std::remove((folder.Path() + "data/Ch2/Ch2Slides.txt").c_str());
    if (text != nullptr) folder.Write("data/Ch2/Ch2Slides.txt", text);
    main.mnuSSCh1.Click();
    main.cmdNxSld.Click();
    ASSERT_EQ(main.CurSld(), 2);
    main.mnuSSCh2.Click();
    EXPECT_EQ(main.NoOfSld(), 0);
    EXPECT_EQ(main.CurSld(), 0);
    for (const forms::Control* c : std::initializer_list<const forms::Control*>{
             &main.cmdNxSld, &main.lblNxSld, &main.cmdLsSld, &main.lblLsSld, &main.Image1})
      EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_EQ(main.cboSldLst.ListCount(), 0);
    EXPECT_EQ(main.cboSldLst.Text(), "");
    EXPECT_TRUE(main.cmdEndSldShow.Visible());
    // The handlers are called directly because the hidden buttons would not take clicks, to show
    // they do nothing on their own when there are no slides.
    main.cmdNxSld_Click();
    main.cmdLsSld_Click();
    EXPECT_EQ(main.CurSld(), 0);
    main.PicMain.Click();  // the front picture, as with no chapter open
    EXPECT_EQ(main.CurSld(), 0);
  }
}

// A long chapter loads in full: the slide count and the list both reach all 300 slides.
TEST_F(SlideShowTest, ChapterOfThreeHundredSlidesLoadsCompletely) {
  Start();
  WriteChapter(300);
  main.mnuSSCh1.Click();
  EXPECT_EQ(main.NoOfSld(), 300);
  EXPECT_EQ(main.cboSldLst.ListCount(), 300);
}

}  // namespace
