#pragma once

#include <QColor>
#include <QMdiArea>
#include <QPixmap>

namespace Tagomat {

// The client area of the main window, where the document windows live: its
// background is a colour with an optional picture drawn at the top left.
class WorkspaceArea : public QMdiArea
{
    Q_OBJECT

public:
    explicit WorkspaceArea(QWidget* parent = nullptr);

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const { return m_colour; }
    // False when the file cannot be loaded as a picture (the picture is then unchanged).
    bool setBackgroundPicture(const QString& path);
    bool hasBackgroundPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    QPixmap m_picture;
};

} // namespace Tagomat
