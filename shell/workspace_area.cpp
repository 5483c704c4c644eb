#include "shell/workspace_area.h"

#include <QPaintEvent>
#include <QPainter>

namespace Tagomat {

WorkspaceArea::WorkspaceArea(QWidget* parent)
    : QMdiArea(parent), m_colour(palette().color(QPalette::Dark))
{}

void WorkspaceArea::setBackgroundColour(const QColor& colour)
{
    m_colour = colour;
    viewport()->update();
}

bool WorkspaceArea::setBackgroundPicture(const QString& path)
{
    QPixmap picture;
    if (!picture.load(path))
        return false;
    m_picture = picture;
    viewport()->update();
    return true;
}

void WorkspaceArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), m_colour);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
}

} // namespace Tagomat
