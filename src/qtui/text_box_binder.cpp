// The text box binder: a QLineEdit. Typing reaches the model as SetText
// (raising Change); characters go through the KeyPress handlers first,
// which may swallow or replace them. A double-click on a box laid over a
// grid goes to the grid's cell.
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "forms/controls.h"
#include "qtui/binder.h"
#include "qtui/fonts.h"
#include "qtui/picture_painter.h"

namespace qtui {

namespace {

class TextBoxBinder : public Binder {
 public:
  TextBoxBinder(forms::Control& control, QWidget* parent) : Binder(control) {
    line_ = new QLineEdit(parent);
    line_->setFrame(true);
    connect(line_, &QLineEdit::textEdited, this, [this] { PushText(); });
    SetWidget(line_);
    Route(line_);
  }

 protected:
  void Update(forms::Prop what) override {
    if (what == forms::Prop::Text) ShowText();
    if (what == forms::Prop::BackColor || what == forms::Prop::Style) ShowStyle();
  }
  void SyncAll() override {
    ShowStyle();
    ShowText();
  }

  // A box laid over a grid cell passes a double-click on to the cell.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Widget() && event->type() == QEvent::MouseButtonDblClick && Model() != nullptr) {
      const auto& mouse = *static_cast<QMouseEvent*>(event);
      if (mouse.button() == Qt::LeftButton && PassDoubleClickToGridBeneath(Widget(), mouse)) return true;
    }
    return Binder::eventFilter(watched, event);
  }

  bool CharTyped(QKeyEvent* event, int typed, int result) override {
    (void)event;
    if (result == 0) return true;
    if (result == typed) return false;
    // A handler replaced the character: type the replacement instead.
    if (As<forms::TextBox>()->Locked()) return true;
    userEdit_ = true;
    if (result == 8) {
      line_->backspace();
    } else {
      line_->insert(QString(QChar(result)));
    }
    userEdit_ = false;
    PushText();
    return true;
  }

 private:
  // The user's edit: the model takes the widget's text.
  void PushText() {
    auto* box = As<forms::TextBox>();
    if (box == nullptr) return;
    const std::string text = ToStdString(line_->text());
    userEdit_ = true;
    const bool attached = Call([box, &text] { box->SetText(text); });
    if (attached) userEdit_ = false;
  }

  void ShowText() {
    const auto& box = *As<forms::TextBox>();
    const QString text = ToQString(box.Text());
    if (text == line_->text()) {
      // The same text outside an edit: SelectAll asked for the selection.
      if (!userEdit_) line_->selectAll();
      return;
    }
    QSignalBlocker block(line_);
    line_->setText(text);
    // A box that only shows what the program puts in (a name) shows it
    // from its start; one the user types in keeps the cursor at the end,
    // where typing goes on.
    if (box.Locked()) line_->setCursorPosition(0);
  }

  void ShowStyle() {
    const auto& box = *As<forms::TextBox>();
    if (box.HasBackColor()) {
      QPalette palette = Widget()->palette();
      palette.setColor(QPalette::Base, ToQColor(box.BackColor()));
      Widget()->setPalette(palette);
    }
    line_->setReadOnly(box.Locked());
    line_->setAlignment(ToQtAlignment(box.Alignment()) | Qt::AlignVCenter);
  }

  QLineEdit* line_ = nullptr;
  bool userEdit_ = false;
};

}  // namespace

std::unique_ptr<Binder> MakeTextBoxBinder(forms::Control& control, QWidget* parent) {
  return std::make_unique<TextBoxBinder>(control, parent);
}

}  // namespace qtui
