#pragma once

#include <QLabel>

namespace Tagomat {

// A label that shows a colour as its background and reports clicks: the face of a
// dialog's colour chooser (a click opens the chooser, the chosen colour fills it).
// It is a Tab stop with a thicker frame while it has the focus; Space clicks it.
class ColourLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ColourLabel(const QString& text, QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor m_colour;
};

} // namespace Tagomat
