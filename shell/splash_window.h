#pragma once

#include <QDialog>
#include <QImage>

class QPainter;
class QPushButton;
class QTimer;

namespace Tagomat {

// The splash window: a picture with the version texts. At start it closes itself
// 2000 ms after it is shown; as "O programu" it waits for its "&Ok" button.
class SplashWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ShowMilliseconds = 2000;
    static constexpr int Width = 420;
    static constexpr int Height = 260;
    static const QString VersionText;
    static const QString BuildText;

    // about: shown from "O programu", with the button and without the timer.
    SplashWindow(bool about, QWidget* parent = nullptr);

    // The picture drawn at the given pixel ratio. The build stores it beside the program
    // (the resources :/splash/splash.png and splash@2x.png), so that the splash at start
    // shows a finished picture and needs no fonts before the main window is built.
    static QImage renderPicture(qreal pixelRatio);

Q_SIGNALS:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static void drawPicture(QPainter& painter, const QFont& base);

    QImage m_picture; // the stored picture; drawn on the spot when there is none
    QTimer* m_timer = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_shownOnce = false;
};

} // namespace Tagomat
