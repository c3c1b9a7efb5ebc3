/*
 * Builds and maintains the Qt window for one forms::Form. The constructor sets up a zero-margin
 * layout with an optional menu bar above a client widget, then Build walks the form's controls
 * recursively, creating one binder per control inside its container's child area. byControl_ maps
 * each control to its binder for tab order and widget lookups. The model reports changes through
 * Changed, which always runs on the window's thread. Detach and ModelDestroyed cut the link, and
 * Call runs model actions, reporting whether the window and form outlived them.
 */
#include "qtui/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include "forms/form.h"
#include "qtui/binder.h"
#include "qtui/fonts.h"
#include "qtui/guard.h"
#include "qtui/menu_bar.h"

namespace qtui {

FormWindow::FormWindow(forms::Form& form, std::function<void(FormWindow&)> formDestroyed)
    : QWidget(nullptr, Qt::Window), form_(&form), formDestroyed_(std::move(formDestroyed)) {
  // The window's font is the default forms::Font, which child widgets inherit unless their binders
  // set another.
  setFont(ToQFont(forms::Font{}));
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  // With a fixed-size constraint the window takes the layout's size hint, so its size is the
  // client's fixed size plus the menu bar, and the user cannot resize it.
  layout_->setSizeConstraint(QLayout::SetFixedSize);
  client_ = new QWidget(this);
  layout_->addWidget(client_);
  // Menu actions run through Call, so the menu bar learns whether the window and form still stand
  // after each one.
  menu_ = std::make_unique<MenuBar>(form, this, [this](const std::function<void()>& f) { return Call(f); });
  if (menu_->Widget()) layout_->setMenuBar(menu_->Widget());
  Build(form, client_);
  // Chains the tab order in pairs: for A, B, C this sets A→B, then B→C. A control without a widget
  // only breaks the links that touch it.
  const auto& tabOrder = form.TabOrder();
  for (size_t i = 1; i < tabOrder.size(); ++i) {
    QWidget* from = WidgetOf(*tabOrder[i - 1]);
    QWidget* to = WidgetOf(*tabOrder[i]);
    if (from != nullptr && to != nullptr) QWidget::setTabOrder(from, to);
  }
  setWindowTitle(ToQString(form.Caption()));
  ApplyGeometry(true);
  // Attached last, so any Changed call from the model reaches a window that is fully built.
  form.Attach(this);
}

FormWindow::~FormWindow() {
  // Ends a modal showing still waiting on this window, so the ShowForm that started it can return.
  if (modalLoop_) modalLoop_->quit();
  Detach();
  binders_.clear();  // before their widgets go with this window
  menu_.reset();
}

void FormWindow::Build(const forms::Container& container, QWidget* parent) {
  for (forms::Control* control : container.Children()) {
    // Controls for which no binder is made get no widget and no byControl_ entry, so WidgetOf
    // returns nullptr for them.
    std::unique_ptr<Binder> binder = CreateBinder(*control, parent);
    if (!binder) continue;
    Binder* b = binder.get();
    binders_.push_back(std::move(binder));
    byControl_[control] = b;
    b->Attach();
    // Nested controls are built inside the binder's ChildArea, so a frame's children sit inside
    // the frame's widget.
    if (auto* inner = dynamic_cast<const forms::Container*>(control)) Build(*inner, b->ChildArea());
  }
}

void FormWindow::Detach() {
  for (auto& b : binders_) b->Detach();
  if (menu_) menu_->Forget();
  // The form's view is cleared only while it still points at this window, so another window
  // attached since then keeps its link.
  if (form_ && form_->View() == this) form_->Attach(nullptr);
  form_ = nullptr;
}

void FormWindow::ModelDestroyed() {
  // The controls and menus are already gone (their binders know it).
  if (menu_) menu_->Forget();
  form_ = nullptr;
  // Runs last, because the callback may drop or schedule the deletion of this window.
  if (formDestroyed_) formDestroyed_(*this);
}

bool FormWindow::Call(const std::function<void()>& action) {
  if (!form_) return false;
  // The QPointer shows whether the action deleted this window. The result is false if the window
  // is gone or was detached during the action, for example when the action unloaded the form.
  QPointer<FormWindow> self(this);
  Guarded(action);
  return self && self->form_ != nullptr;
}

QWidget* FormWindow::WidgetOf(const forms::Control& control) const {
  auto it = byControl_.find(&control);
  return it == byControl_.end() ? nullptr : it->second->Widget();
}

QAction* FormWindow::ActionOf(const forms::Menu& menu) const { return menu_ ? menu_->ActionOf(menu) : nullptr; }

void FormWindow::Changed(forms::Prop what) {
  // A form changed on another thread: the window is updated by its own.
  if (QThread::currentThread() != thread()) {
    // Blocks the calling thread until the window thread has run Changed again with the same value.
    QMetaObject::invokeMethod(
        this, [this, what] { Changed(what); }, Qt::BlockingQueuedConnection);
    return;
  }
  if (!form_) return;
  switch (what) {
    case forms::Prop::Caption:
      setWindowTitle(ToQString(form_->Caption()));
      break;
    case forms::Prop::Geometry:
      ApplyGeometry(false);
      break;
    case forms::Prop::Menus:
      // When Sync reports false, a new menu bar is built and installed in the layout in place of
      // the old one.
      if (!menu_->Sync()) layout_->setMenuBar(menu_->Rebuild());
      break;
    default:
      break;
  }
}

void FormWindow::ApplyGeometry(bool first) {
  client_->setFixedSize(ToPixels(form_->ClientWidth()), ToPixels(form_->ClientHeight()));
  // Activated at once so that width() and height() already hold the new size when the window is
  // centred below.
  layout_->activate();
  if (first) {
    // Centred on the screen at its first showing.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      // For an available area of 1920×1040 at the origin and a 400×300 window, the centre
      // (959,519) minus (200,150) moves it to (759,369).
      move(area.center() - QPoint(width() / 2, height() / 2));
    }
  }
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // Always ignored, so Qt never closes the window itself; whether it closes is up to the form's
  // UserClose.
  event->ignore();
  // The form pointer is copied into the lambda, so the action does not depend on form_.
  if (forms::Form* form = form_) Call([form] { form->UserClose(); });
}

}  // namespace qtui
