// Form lifecycle, the scripted platform itself, grids and picture boxes.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/paths.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "test_form.h"

namespace {
namespace fs = std::filesystem;
using Log = std::vector<std::string>;
using forms::MsgButtons;
using forms::MsgResult;

// A scripted platform and a TestForm built over it; the platform is declared first because the
// form is constructed from it.
class FormTest : public testing::Test {
 protected:
  testsupport::ScriptedPlatform platform;
  TestForm form{platform};
};

TEST_F(FormTest, LoadRunsOncePerLoadAndUnloadCanBeCancelled) {
  // A second Show of a loaded form runs no second Form_Load.
  form.Show();
  form.Show();
  EXPECT_EQ(form.TakeLog(), Log{"Form_Load"});
  EXPECT_TRUE(form.IsLoaded() && form.Visible());

  // A nonzero cancelUnload makes Form_Unload refuse, so the form stays loaded and shown.
  form.cancelUnload = 1;
  EXPECT_FALSE(form.Unload());
  EXPECT_TRUE(form.IsLoaded() && form.Visible());
  form.cancelUnload = 0;
  EXPECT_TRUE(form.Unload());
  EXPECT_FALSE(form.IsLoaded() || form.Visible());
  // Form_Unload ran twice: once refused and once completing.
  EXPECT_EQ(form.TakeLog(), (Log{"Form_Unload", "Form_Unload"}));

  form.Show();  // a new load runs Form_Load again
  form.cancelQuery = 1;
  // A close by the frame asks Form_QueryUnload first, and cancelQuery stops it before Form_Unload
  // runs.
  form.UserClose();
  EXPECT_TRUE(form.IsLoaded());
  form.cancelQuery = 0;
  form.UserClose();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(form.TakeLog(), (Log{"Form_Load", "Form_QueryUnload 0", "Form_QueryUnload 0", "Form_Unload"}));
  // Each of the three Show calls is recorded, and the last one is not modal.
  ASSERT_EQ(platform.ShownForms().size(), 3u);
  EXPECT_FALSE(platform.ShownForms()[2].modal);
}

TEST_F(FormTest, ModalShowRunsTheScriptedCallback) {
  // The callback runs inside Show(true) while the form is modal and shown. It clicks OK and hides
  // the form before Show returns.
  platform.OnModal("frmTest", [](forms::Form& f) {
    auto& t = static_cast<TestForm&>(f);
    EXPECT_TRUE(t.IsModal() && t.Visible());
    t.cmdOK.Click();
    t.Hide();
  });
  form.Show(true);
  EXPECT_EQ(form.TakeLog(), (Log{"Form_Load", "cmdOK_Click"}));
  EXPECT_TRUE(form.IsLoaded());
  // After Show returns the form is hidden and no longer modal, but it is still loaded.
  EXPECT_FALSE(form.Visible() || form.IsModal());

  form.Show(true);  // without a script the form is closed by its frame
  EXPECT_EQ(form.TakeLog(), (Log{"Form_QueryUnload 0", "Form_Unload"}));
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_TRUE(platform.ScriptDone());

  // A modal form that stays open would hang the program: the test fails.
  form.cancelQuery = 1;
  // cancelQuery refuses the frame's close, so the form stays open and the test records a failure.
  EXPECT_NONFATAL_FAILURE(form.Show(true), "Modal form frmTest was left open");
  platform.OnModal("frmTest", [](forms::Form&) {});
  // A callback that does nothing also leaves the form open; the form is hidden afterwards.
  EXPECT_NONFATAL_FAILURE(form.Show(true), "Modal form frmTest was left open");
  EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, ScriptedPlatformAnswersMessagesInOrder) {
  // Answers are used in the order they were scripted; a message scripted without an answer gets
  // OK.
  platform.ExpectMessage("Save changes?", MsgResult::No);
  platform.ExpectMessage("Project data saved");
  EXPECT_EQ(form.MsgBox("Save changes?", MsgButtons::YesNo), MsgResult::No);
  EXPECT_EQ(form.MsgBox("Project data saved"), MsgResult::OK);
  EXPECT_NONFATAL_FAILURE(form.MsgBox("Boom!"), "Unexpected message box: \"Boom!\"");

  platform.ExpectMessage("First");
  // A message other than the next scripted one fails, and that scripted answer stays for the next
  // box.
  EXPECT_NONFATAL_FAILURE(form.MsgBox("Second"), "(expected \"First\")");
  form.MsgBox("First");
  EXPECT_TRUE(platform.ScriptDone());
  // Every box shown is logged, the failing ones too.
  EXPECT_EQ(platform.Messages(), (Log{"Save changes?", "Project data saved", "Boom!", "Second", "First"}));

  platform.AllowAnyMessage();
  // Once any message is allowed, a Yes/No/Cancel box is answered Yes.
  EXPECT_EQ(form.MsgBox("Anything", MsgButtons::YesNoCancel), MsgResult::Yes);
}

TEST(ScriptedPlatform, LeftoverScriptFailsTheTest) {
  // Destroying a platform that still has unused script steps fails the test.
  EXPECT_NONFATAL_FAILURE(
      {
        testsupport::ScriptedPlatform p;
        p.ExpectMessage("Never shown");
      },
      "Expected message box never shown: Never shown");
  // A scripted open dialog met by a save dialog fails, with both kinds named.
  EXPECT_NONFATAL_FAILURE(
      {
        testsupport::ScriptedPlatform p;
        p.ExpectOpenDialog("/x.prj");
        (void)p.SaveFileDialog({"Save", "", "", ""});
      },
      "Expected a open dialog but got \"Save\"");
}

TEST_F(FormTest, DialogsReturnScriptedPathsAndLeaveTheCurrentFolder) {
  testsupport::TempFolder tmp;  // current for the test, restored afterwards
  const std::string dir = tmp.Path() + "sub/";
  fs::create_directory(dir);
  platform.ExpectSaveDialog(dir + "saved.prj");
  // nullopt scripts a cancelled dialog.
  platform.ExpectOpenDialog(std::nullopt);
  platform.ExpectOpenDialog(dir + "chosen.prj");
  forms::FileDialogRequest request{"Save Project", "LCA project files (*.PRJ)|*.PRJ", "", "House"};
  EXPECT_EQ(platform.SaveFileDialog(request), dir + "saved.prj");
  EXPECT_EQ(platform.OpenFileDialog(request), std::nullopt);
  EXPECT_EQ(platform.OpenFileDialog(request), dir + "chosen.prj");
  // The dialogs leave the current folder where it was, although the files they return lie in sub.
  EXPECT_TRUE(fs::equivalent(fs::current_path(), tmp.Path()));
  ASSERT_EQ(platform.Dialogs().size(), 3u);
  // Each request is recorded with the file name it offered.
  EXPECT_EQ(platform.Dialogs()[0].fileName, "House");
  EXPECT_NONFATAL_FAILURE((void)platform.OpenFileDialog(request), "Unexpected open dialog");
}

// A save dialog asks before it hands on an existing file other than the
// window's own; No goes back to the dialog on the refused name.
TEST_F(FormTest, ASaveDialogAsksBeforeReplacingAFileNotTheWindowsOwn) {
  testsupport::TempFolder tmp;
  const std::string old = tmp.Write("sub/OLD.PRJ", "old"), fresh = tmp.Path() + "sub/NEW.PRJ";
  // A link to OLD.PRJ, so that the window's own file can be reached by another path.
  fs::create_symlink(old, tmp.Path() + "LINK.PRJ");
  // The window's own file, given through sub/../LINK.PRJ, is still the chosen file, so no question
  // is asked. A file chosen for reading is not asked about either.
  struct Row {
    const char* what;
    std::string chosen, own;
    bool readsChosenFile;
    std::optional<MsgResult> answer;  // to the question, when asked
    std::optional<std::string> returned;
  } rows[] = {
      {"its own file by another name", old, tmp.Path() + "sub/../LINK.PRJ", false, std::nullopt, old},
      {"a file to read", old, "", true, std::nullopt, old},
      {"another file, replaced", old, fresh, false, MsgResult::Yes, old},
      {"another file, kept", old, "", false, MsgResult::No, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    platform.ExpectSaveDialog(row.chosen);
    // A row with an answer requires the replace question to appear.
    if (row.answer) platform.ExpectMessage("OLD.PRJ already exists.\nDo you want to replace it?", *row.answer);
    // After No, the dialog opens again and is cancelled here, so the whole call returns nullopt.
    if (row.answer == MsgResult::No) platform.ExpectSaveDialog(std::nullopt);  // cancelled there
    forms::FileDialogRequest request{"Save Project File As", "", tmp.Path(), "X.PRJ", row.own};
    request.readsChosenFile = row.readsChosenFile;
    EXPECT_EQ(platform.SaveFileDialog(request), row.returned);
    EXPECT_TRUE(platform.ScriptDone());
    // The reopened dialog offers the refused name; every other row records the request's X.PRJ.
    EXPECT_EQ(platform.Dialogs().back().fileName, row.answer == MsgResult::No ? old : "X.PRJ");
  }
  // No row writes to the chosen file; the dialog only returns paths.
  EXPECT_EQ(tmp.Read("sub/OLD.PRJ"), "old");

  // A name typed without the extension the save adds is asked about as the
  // file it becomes.
  const std::string lower = tmp.Write("sub/LOWER.prj", "old");
  platform.ExpectSaveDialog(tmp.Path() + "sub/LOWER");
  platform.ExpectMessage("LOWER.prj already exists.\nDo you want to replace it?", MsgResult::Yes);
  forms::FileDialogRequest request{"Save Project File As", "", tmp.Path(), "X.PRJ"};
  request.addedExtension = ".prj";
  EXPECT_EQ(platform.SaveFileDialog(request), lower);

  // A name typed without an extension takes the one of an existing file of
  // that name, else the request's or the filter's; one of its own stays.
  tmp.Write("OFFICE.PRJ", "old");
  // OFFICE takes the existing OFFICE.PRJ's extension, not the requested .prj, and is asked about.
  // LOG takes .TXT from the filter, names with an extension keep it, and a *.* filter adds none.
  struct Named {
    std::string typed, added, filter, returned;
    bool asked;
  } named[] = {
      {"OFFICE", ".prj", "", "OFFICE.PRJ", true},
      {"LOG", "", "Text files (*.TXT)|*.TXT", "LOG.TXT", false},
      {"notes.txt", "", "Text files (*.TXT)|*.TXT", "notes.txt", false},
      {"A.B", "", "Text files (*.TXT)|*.TXT", "A.B", false},
      {"ALL", "", "All files (*.*)|*.*", "ALL", false},
  };
  for (const Named& row : named) {
    SCOPED_TRACE(row.typed);
    platform.ExpectSaveDialog(tmp.Path() + row.typed);
    if (row.asked) platform.ExpectMessage(row.returned + " already exists.", MsgResult::Yes);
    forms::FileDialogRequest typed{"Save", row.filter, tmp.Path(), ""};
    typed.addedExtension = row.added;
    EXPECT_EQ(platform.SaveFileDialog(typed), tmp.Path() + row.returned);
    EXPECT_TRUE(platform.ScriptDone());
  }
}

// Windows that edit a record (txtA's text) end together: every question
// first, then the last one, then the saves, and only then the windows
// close; Cancel or a failed save leaves every window and its typing.
TEST_F(FormTest, WindowsEndTogetherOnlyAfterTheLastAnswer) {
  // A second window over the same platform, so both windows' questions come from one script.
  TestForm second{platform, "frmSecond"};
  std::string savedA, savedB;
  bool saveWorks = true;
  // txtA is empty when the window is shown and is typed into afterwards, so the window holds an
  // unsaved change.
  auto edits = [&](TestForm& w, std::string& saved, const std::string& question) {
    w.EditsRecord<std::string>([&w] { return w.txtA.Text(); });
    w.AsksBeforeEnding(question, [&] {
      // The save copies the text only while saveWorks is set, and its return tells whether it
      // saved.
      if (saveWorks) saved = w.txtA.Text();
      return saveWorks;
    });
    w.txtA.SetText("");
    w.Show();
    w.txtA.SetText("typed");
  };
  struct Row {
    const char* what;
    std::optional<MsgResult> first, second;  // answers, when asked
    bool last, saves, ended;
    std::string savedA, savedB;
  } rows[] = {
      {"No, No, last OK", MsgResult::No, MsgResult::No, true, true, true, "", ""},
      {"Yes, No: the first saved", MsgResult::Yes, MsgResult::No, true, true, true, "typed", ""},
      {"Cancel at the second", MsgResult::Yes, MsgResult::Cancel, true, true, false, "", ""},
      {"Cancel at the last", MsgResult::Yes, MsgResult::Yes, false, true, false, "", ""},
      {"a save fails", MsgResult::Yes, MsgResult::No, true, false, false, "", ""},
      {"nothing typed: no question", std::nullopt, std::nullopt, true, true, true, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    savedA.clear(), savedB.clear();
    saveWorks = row.saves;
    edits(form, savedA, "Save A?");
    edits(second, savedB, "Save B?");
    // Text put back to what was shown is no change, so neither window asks.
    if (!row.first) form.txtA.SetText(""), second.txtA.SetText("");
    if (row.first) platform.ExpectMessage("Save A?", *row.first);
    if (row.second) platform.ExpectMessage("Save B?", *row.second);
    int lastAsked = 0;
    // The last question counts its calls and gives the row's answer.
    EXPECT_EQ(forms::EndWindowsTogether({&form, &second}, [&] { return ++lastAsked, row.last; }), row.ended);
    EXPECT_TRUE(platform.ScriptDone());
    // A Cancel at the second question stops before the last question is asked; in every other row
    // the last question is asked once.
    EXPECT_EQ(lastAsked, row.second == MsgResult::Cancel ? 0 : 1);
    // Saves run only after the last answer, so a Cancel there leaves both saved texts empty even
    // after two Yes answers.
    EXPECT_EQ(std::make_pair(savedA, savedB), std::make_pair(row.savedA, row.savedB));
    EXPECT_EQ(form.IsLoaded(), !row.ended);
    EXPECT_EQ(second.IsLoaded(), !row.ended);
    // A window that did not end keeps what was typed.
    if (!row.ended && row.first) {
      EXPECT_EQ(form.txtA.Text(), "typed");
    }
    form.Unload(), second.Unload();
  }

  // Typing back what was read is no change; MayEnd asks only while unsaved.
  edits(form, savedA, "Save A?");
  form.txtA.SetText("");
  EXPECT_FALSE(form.Unsaved());
  // With nothing unsaved, MayEnd agrees without asking.
  EXPECT_TRUE(form.MayEnd());
  form.txtA.SetText("x");
  platform.ExpectMessage("Save A?", MsgResult::Cancel);
  // Cancel to the question keeps the window from ending.
  EXPECT_FALSE(form.MayEnd());
  platform.ExpectMessage("Save A?", MsgResult::Cancel);  // the frame asks the same
  form.UserClose();
  // Cancel to the frame's question leaves the window loaded.
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_TRUE(platform.ScriptDone());
}

class GridTest : public FormTest {
 protected:
  // The three columns are 500, 1000 and 1500 wide.
  void SetUp() override {
    g.Move(0, 0, 3000, 1000);  // room for two rows below the header
    g.SetRows(6);
    g.SetCols(3);
    g.SetColWidth(0, 500);
    g.SetColWidth(1, 1000);
    g.SetColWidth(2, 1500);
    // Drops the events raised during setup, so each test sees only its own.
    form.TakeLog();
  }
  // A reference to the form's grid, bound when the fixture is built and before SetUp runs.
  forms::Grid& g = form.msgA;
};

TEST_F(GridTest, MovingTheCurrentCellRaisesLeaveThenEnter) {
  const Log moved = {"msgA_LeaveCell", "msgA_EnterCell"};
  struct Case {
    int row, col;
    Log events;
    int topRow;
  };
  // Moving to the cell that is already current raises nothing. Row 4 lies below the two shown
  // rows, so the grid scrolls to top row 3, and returning to row 1 scrolls back.
  const Case cases[] = {
      {1, 2, moved, 1},
      {1, 2, {}, 1},
      {2, 2, moved, 1},
      {4, 0, {"msgA_LeaveCell", "msgA_Scroll", "msgA_EnterCell"}, 3},
      {0, 1, moved, 3},  // a header row never scrolls
      {1, 1, {"msgA_LeaveCell", "msgA_Scroll", "msgA_EnterCell"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    g.SetCell(c.row, c.col);
    EXPECT_EQ(form.TakeLog(), c.events);
    EXPECT_EQ(g.Row(), c.row);
    EXPECT_EQ(g.Col(), c.col);
    EXPECT_EQ(g.TopRow(), c.topRow);
  }
  // Row 6 lies past rows 0 to 5 and column -1 before the first column; both throw and raise no
  // event.
  EXPECT_THROW(g.SetCell(6, 0), std::out_of_range);
  EXPECT_THROW(g.SetCell(0, -1), std::out_of_range);
  EXPECT_TRUE(form.log.empty());
}

TEST_F(GridTest, CellPositionsFollowWidthsAndTopRow) {
  // Each column starts where the widths before it end: 0, 500, and 500 + 1000 = 1500.
  const int colPos[] = {0, 500, 1500};
  for (int c = 0; c < 3; ++c) EXPECT_EQ(g.ColPos(c), colPos[c]) << c;

  g.SetTopRow(3);
  EXPECT_EQ(form.TakeLog(), Log{"msgA_Scroll"});
  // Setting the top row the grid already has raises no Scroll.
  g.SetTopRow(3);
  EXPECT_TRUE(form.log.empty());
  const int rowPos[] = {0, -480, -240, 240, 480, 720};  // rows 1, 2 are above the shown part
  for (int r = 0; r < 6; ++r) EXPECT_EQ(g.RowPos(r), rowPos[r]) << r;

  g.SetCell(4, 2);
  EXPECT_EQ(g.CellLeft(), 1500);
  // Row 4 sits at 480 under top row 3, and column 2 starts at 1500 and is 1500 wide.
  EXPECT_EQ(g.CellTop(), 480);
  EXPECT_EQ(g.CellWidth(), 1500);
  g.SetTopRow(99);  // clamped to the last row
  EXPECT_EQ(g.TopRow(), 5);
}

// More fixed columns or rows take the current cell out of them, to the
// first cell the user can reach.
TEST_F(GridTest, TheCurrentCellLeavesCellsThatBecomeFixed) {
  ASSERT_EQ(g.Col(), 1);
  // Two fixed columns put column 1 out of reach, so the current column moves to 2, the first that
  // is not fixed.
  g.SetFixedCols(2);
  EXPECT_EQ(g.Col(), 2);
  g.SetFixedRows(2);
  EXPECT_EQ(g.Row(), 2);
  g.SetCell(3, 2);
  g.SetFixedCols(1);  // fewer fixed columns move nothing
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.Row(), 3);
}

TEST_F(GridTest, ResizingKeepsTheTexts) {
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c) g.SetTextMatrix(r, c, std::to_string(r) + ":" + std::to_string(c));
  g.SetCell(5, 2);
  g.SetRows(9);
  g.SetCols(4);
  EXPECT_EQ(g.TextMatrix(5, 2), "5:2");
  // Cells added by growing start empty.
  EXPECT_EQ(g.TextMatrix(8, 3), "");
  g.SetRows(3);
  g.SetCols(2);
  EXPECT_EQ(g.TextMatrix(2, 1), "2:1");
  // Shrinking to 3 by 2 moved the current cell from (5, 2) to the last cell, (2, 1).
  EXPECT_EQ(g.Text(), "2:1");  // the current cell moved into the grid
  // Row 3 no longer exists once the grid has three rows.
  EXPECT_THROW((void)g.TextMatrix(3, 0), std::out_of_range);
}

TEST_F(FormTest, PictureBoxRecordsTheDrawingInUserUnits) {
  auto& p = form.picA;
  p.Move(0, 0, 2000, 1000);
  // Twips until a scale is set: the text metrics follow the current size.
  EXPECT_DOUBLE_EQ(p.TextWidth("ab"), 2 * 8.25 * 20 * 0.6);
  EXPECT_DOUBLE_EQ(p.TextHeight(), 8.25 * 20 * 1.2);
  p.DrawBox(10, 20, 30, 40, forms::QBColor(1), false);
  // Each drawing records the scale in force; before Scale, its width is the box's 2000 twips.
  EXPECT_DOUBLE_EQ(p.Drawing().back().scale.width, 2000);

  // Left 0, top 100, right 10 and bottom 0 give a width of 10 and a height of 0 - 100 = -100.
  p.Scale(0, 100, 10, 0);  // y grows upwards
  p.DrawBox(1, 2, 3, 4, forms::QBColor(12), true);
  const forms::DrawOp& box = p.Drawing().back();
  EXPECT_EQ(box.kind, forms::DrawOp::Kind::FilledBox);
  EXPECT_EQ(box.colour, 0xFF0000u);
  EXPECT_EQ((std::vector<double>{box.x1, box.y1, box.x2, box.y2}), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ((std::vector<double>{box.scale.left, box.scale.top, box.scale.width, box.scale.height}),
            (std::vector<double>{0, 100, 10, -100}));

  p.SetCurrentX(5);
  p.SetCurrentY(50);
  // Print ends the line: x goes back to the left edge and y moves on by one text height.
  p.Print("Hi");
  EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(p.CurrentY(), 50 + p.TextHeight());
  EXPECT_LT(p.TextHeight(), 0);  // the next line lies lower on the screen
  // With false the line is not ended, so x moves on by the text's width.
  p.Print("a", false);
  EXPECT_DOUBLE_EQ(p.CurrentX(), p.TextWidth("a"));
  // 99 twips in a scale of 10 units over 2000 twips: 99 × 10 / 2000 = 0.495.
  EXPECT_DOUBLE_EQ(p.TextWidth("a"), 99.0 * 10 / 2000);
  EXPECT_EQ(p.PrintedTexts(), (Log{"Hi", "a"}));
  // The third drawing is the printed Hi, placed at the x set before it.
  EXPECT_EQ(p.Drawing()[2].x1, 5);

  // Cls clears the drawing and returns to the scale's top left, (0, 100).
  p.Cls();
  EXPECT_TRUE(p.Drawing().empty());
  EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(p.CurrentY(), 100);
  // A scale of zero width is refused, and 16 is outside QBColor's range.
  EXPECT_THROW(p.Scale(0, 0, 0, 1), std::invalid_argument);
  EXPECT_THROW(forms::QBColor(16), std::out_of_range);
}

}  // namespace
