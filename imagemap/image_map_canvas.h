#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace Tagomat {

// The picture of the image map editor (obrkm) at its natural size, with its drawing layer:
// the left button drags a rectangle over it (Shift, Ctrl or Alt make it a square), drawn as
// a dotted outline that inverts the picture under it. Every outline stays until the
// drawing is reset. All positions are picture pixels from the picture's top-left corner,
// wherever the widget stands in its viewport.
class ImageMapCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit ImageMapCanvas(QWidget* parent = nullptr);

    // Shows the picture and takes its size; the drawing is reset.
    void setPicture(const QImage& picture);
    bool hasPicture() const { return !m_picture.isNull(); }
    QSize pictureSize() const { return m_picture.size(); }

    // The rectangle tool: only while it is selected does the mouse draw. Selecting it
    // resets the drawing; it is selected only while a picture is shown.
    void selectTool();
    bool toolSelected() const { return m_toolSelected; }

    // Drawing off, the rectangle at the origin and every outline cleared; the picture stays.
    void resetDrawing();

    bool isDrawing() const { return m_drawing; }
    // The outlines on the drawing layer, the one being dragged last.
    QList<QRect> outlines() const { return m_outlines; }

Q_SIGNALS:
    // The left button went up over a rectangle more than 2 pixels wide and high: the
    // rectangle as the user sees it (left, top, right, bottom).
    void rectangleDrawn(const QRect& rectangle);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showBand();

    QImage m_picture;
    bool m_toolSelected = false;
    bool m_drawing = false;
    // Where the button went down, and the corner that follows the pointer.
    QPoint m_anchor;
    QPoint m_corner;
    QList<QRect> m_outlines;
};

} // namespace Tagomat
