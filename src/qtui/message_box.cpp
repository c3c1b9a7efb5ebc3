/*
 * Shows message boxes for the forms layer. A modal box is run with exec and its button is mapped
 * to a forms::MsgResult, and a non-blocking OK box is shown and deleted once closed. Both take
 * their title and text through the same setup, and both are parented to the window DialogParent
 * picks.
 */
#include "qtui/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "qtui/fonts.h"

namespace qtui {

namespace {

QString DisplayText(const std::string& text) {
  QString s = ToQString(text);
  // Replaces \r\n before a lone \r; in the other order each \r\n would become two line breaks.
  // Example: "a\r\nb\rc" becomes "a\nb\nc".
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

void SetText(QMessageBox& box, const std::string& text, const std::string& title) {
  box.setIcon(QMessageBox::NoIcon);
  // With an empty title the box shows the application name, such as "Ostrevo".
  box.setWindowTitle(title.empty() ? QCoreApplication::applicationName() : ToQString(title));
  // Plain text, so characters that look like markup are shown as typed.
  box.setTextFormat(Qt::PlainText);
  box.setText(DisplayText(text));
}

}  // namespace

QWidget* DialogParent() {
  // A box opened over an open dialog stacks on the dialog. If no window is active, the result is
  // nullptr and the box is top-level.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

forms::MsgResult ShowMessageBox(const std::string& text, forms::MsgButtons buttons, const std::string& title) {
  QMessageBox box(DialogParent());
  SetText(box, text, title);
  // The result used when no standard button was clicked (clickedButton is then null and maps to
  // NoButton). It is OK for an OK box, No for the Yes/No kinds, and Cancel otherwise.
  forms::MsgResult closed = forms::MsgResult::Cancel;
  switch (buttons) {
    case forms::MsgButtons::OK:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      closed = forms::MsgResult::OK;
      break;
    case forms::MsgButtons::OKCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      break;
    case forms::MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      closed = forms::MsgResult::No;
      break;
    case forms::MsgButtons::YesNoDefaultNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
      closed = forms::MsgResult::No;
      break;
    case forms::MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      break;
  }
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
      return forms::MsgResult::OK;
    case QMessageBox::Cancel:
      return forms::MsgResult::Cancel;
    case QMessageBox::Yes:
      return forms::MsgResult::Yes;
    case QMessageBox::No:
      return forms::MsgResult::No;
    default:
      return closed;
  }
}

QMessageBox* OpenMessageBox(const std::string& text, QWidget* parent) {
  auto* box = new QMessageBox(parent);
  // Qt deletes the box once it is closed, so a caller that keeps the returned pointer should hold
  // it in a QPointer.
  box->setAttribute(Qt::WA_DeleteOnClose);
  SetText(*box, text, "");
  box->setStandardButtons(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Ok);
  // Blocks only its parent window. show returns at once, unlike the exec in ShowMessageBox.
  box->setWindowModality(Qt::WindowModal);
  box->show();
  return box;
}

}  // namespace qtui
