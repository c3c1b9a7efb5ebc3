/*
 * Turns the forms layer's colours and drawing operations into Qt painting. PaintDrawing maps each
 * operation from its own user scale onto a pixel area and draws text, outlined boxes or filled
 * boxes. RenderDrawing paints a picture box's whole drawing onto a background-filled image of the
 * box's pixel size.
 */
#include "qtui/picture_painter.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "qtui/fonts.h"

namespace qtui {

QColor ToQColor(forms::Colour colour) {
  // System colours follow the current palette: window background as Base, button face as Button,
  // and any other system colour as Window.
  if (forms::IsSystemColour(colour)) {
    const QPalette palette = QGuiApplication::palette();
    switch (colour) {
      case forms::kWindowBackground:
        return palette.color(QPalette::Base);
      case forms::kButtonFace:
        return palette.color(QPalette::Button);
      default:
        return palette.color(QPalette::Window);
    }
  }
  // Other values are read as 0xRRGGBB with the top byte ignored: 0x336699 gives red 51, green 102
  // and blue 153.
  return QColor(static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>(colour & 0xFF));
}

void PaintDrawing(QPainter& painter, const std::vector<forms::DrawOp>& drawing, const QSizeF& pixels) {
  painter.save();
  // Boxes are drawn without antialiasing, so their edges stay on whole pixels; text stays
  // smoothed.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const forms::DrawOp& op : drawing) {
    const forms::UserScale& s = op.scale;
    // Operations with a zero-width or zero-height scale are skipped, so the mapping never divides
    // by zero.
    if (s.width == 0 || s.height == 0) continue;
    auto map = [&](double x, double y) {
      // With left 0, top 0, width 100 and height 50 on a 200×100 pixel area, the point (25,10)
      // maps to (50,20). A negative width or height flips that axis.
      return QPointF((x - s.left) / s.width * pixels.width(), (y - s.top) / s.height * pixels.height());
    };
    const QColor colour = ToQColor(op.colour);
    const QPointF a = map(op.x1, op.y1);
    const QPointF b = map(op.x2, op.y2);
    switch (op.kind) {
      case forms::DrawOp::Kind::Text: {
        const QFont font = ToQFont(op.font);
        painter.setFont(font);
        painter.setPen(colour);
        // The operation's point is the top of the text, while drawText takes the baseline, so the
        // font's ascent is added.
        painter.drawText(QPointF(a.x(), a.y() + QFontMetricsF(font).ascent()), ToQString(op.text));
        break;
      }
      case forms::DrawOp::Kind::Box:
        // A pen width of 0 draws a one-pixel line at any scale.
        painter.setPen(QPen(colour, 0));
        painter.setBrush(Qt::NoBrush);
        // Normalised, so a box whose corners are given in reverse order still draws.
        painter.drawRect(QRectF(a, b).normalized());
        break;
      case forms::DrawOp::Kind::FilledBox:
        painter.fillRect(QRectF(a, b).normalized(), colour);
        break;
    }
  }
  painter.restore();
}

QImage RenderDrawing(const forms::PictureBox& box) {
  // At least 1×1 pixel, so a box of zero size still gives a valid image.
  const QSize size(std::max(1, ToPixels(box.Width())), std::max(1, ToPixels(box.Height())));
  QImage image(size, QImage::Format_RGB32);
  // The image is filled with the back colour first, because an RGB32 image starts with undefined
  // pixels.
  image.fill(ToQColor(box.BackColor()));
  QPainter painter(&image);
  PaintDrawing(painter, box.Drawing(), QSizeF(size));
  return image;
}

}  // namespace qtui
