#pragma once

#include "widgets/tag_dialog.h"

#include <functional>
#include <optional>

#include <QColor>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace Tagomat {

// The eyedropper (frmJakabar, "Kapátko"): shows the colour of the screen pixel under the
// pointer, sampled every 5 ms wherever the pointer is; F12 (whichever control has the
// focus) captures it as a colour code, which "Aplikovat" inserts. While the pointer is
// over the window's surface or its colour boxes the window shows that it is sampling (the
// live box's frame and the pointer blink every 200 ms); over its buttons it does not.
// Where the desktop gives programs no screen pixels (a Wayland session) the window says so
// and shows no colour.
class EyedropperDialog : public TagDialog
{
    Q_OBJECT

public:
    // Reads the colour of one screen pixel (global coordinates); nothing when the screen
    // cannot be read.
    using Sampler = std::function<std::optional<QColor>(const QPoint& globalPos)>;
    // Replaces the screen reading (tests); an empty function restores it.
    static void setSampler(Sampler sampler);
    // Whether this desktop lets a program read screen pixels.
    static bool screenReadable();

    explicit EyedropperDialog(QWidget* parent = nullptr);
    ~EyedropperDialog() override;

    QColor liveColour() const { return m_live; }
    QString code() const;
    bool isBlinking() const { return m_blinking; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void sample();
    void blink();
    void capture();
    void setBlinking(bool on);
    void restorePointer();

    QLabel* m_liveBox;
    QLabel* m_capturedBox;
    QLabel* m_noAccess;
    QLineEdit* m_code;
    QPushButton* m_apply;
    QPushButton* m_close;
    QTimer* m_sampling;
    QTimer* m_blinkTimer;
    QColor m_live;
    bool m_blinking = true;
    bool m_blinkOn = false;
    bool m_pointerSet = false;
};

} // namespace Tagomat
