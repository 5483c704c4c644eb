#include "imagemap/image_map_canvas.h"

#include "core/fragments/image_map_fragment.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace Tagomat {

ImageMapCanvas::ImageMapCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("obrkm"));
    setAccessibleName(QString::fromUtf8(ImageMapTexts::PictureName));
    // It takes the focus when the editor gives it, never by Tab: the mouse draws on it.
    setFocusPolicy(Qt::ClickFocus);
    setFixedSize(0, 0);
}

void ImageMapCanvas::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_toolSelected = false;
    setFixedSize(m_picture.size());
    resetDrawing();
}

void ImageMapCanvas::selectTool()
{
    if (!hasPicture())
        return;
    m_toolSelected = true;
    resetDrawing();
}

void ImageMapCanvas::resetDrawing()
{
    m_drawing = false;
    m_anchor = m_corner = QPoint();
    m_outlines.clear();
    update();
}

void ImageMapCanvas::showBand()
{
    const QRect band = MapDrawing::rectangle(m_anchor, m_corner);
    if (!m_outlines.isEmpty() && m_drawing)
        m_outlines.last() = band;
    update();
}

void ImageMapCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !hasPicture() || !m_toolSelected)
        return QWidget::mousePressEvent(event);
    m_drawing = true;
    m_anchor = m_corner = MapDrawing::pixel(event->position());
    m_outlines.append(QRect(m_anchor, m_corner));
    showBand();
}

void ImageMapCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!hasPicture() || !m_toolSelected ||
        !MapDrawing::acceptsMove(event->position(), m_picture.size()))
        return QWidget::mouseMoveEvent(event);
    if (!m_drawing)
        return;
    const bool square =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    m_corner = MapDrawing::corner(m_anchor, MapDrawing::pixel(event->position()), m_picture.size(),
                                  square);
    showBand();
}

void ImageMapCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_drawing)
        return QWidget::mouseReleaseEvent(event);
    // The outline stays on the picture, whatever its size.
    m_drawing = false;
    if (!hasPicture() || !m_toolSelected)
        return;
    const QRect rectangle = MapDrawing::rectangle(m_anchor, m_corner);
    if (MapDrawing::asksForLink(rectangle))
        Q_EMIT rectangleDrawn(rectangle);
}

void ImageMapCanvas::paintEvent(QPaintEvent* event)
{
    if (!hasPicture())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), m_picture, event->rect());
    // Each outline inverts the pixels of its dotted line, so that it shows on any picture.
    QPen dotted(Qt::white, 0, Qt::DotLine);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const QRect& outline : std::as_const(m_outlines)) {
        if (outline.width() == 1 && outline.height() == 1)
            painter.drawPoint(outline.topLeft());
        else
            painter.drawRect(outline.adjusted(0, 0, -1, -1));
    }
}

} // namespace Tagomat
