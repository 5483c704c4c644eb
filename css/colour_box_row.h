#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace Tagomat {

// A row of colour boxes drawn side by side, each standing for a colour code. A click on a
// box chooses it; from the keyboard the row is one Tab stop whose current box the arrow
// keys (Home, End) move, framed while the row has the focus, and Space chooses it.
class ColourBoxRow : public QWidget
{
    Q_OBJECT

public:
    // The codes ("#RRGGBB") of the boxes, left to right.
    explicit ColourBoxRow(const QStringList& codes, QWidget* parent = nullptr);

    int currentPosition() const { return m_current; }
    // Where a box is drawn in the row.
    QRect boxRect(int position) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void chosen(const QString& code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setCurrent(int position);

    QStringList m_codes;
    int m_current = 0;
};

} // namespace Tagomat
