#pragma once

#include <QDialog>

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
    static const QString VersionText;
    static const QString BuildText;

    // about: shown from "O programu", with the button and without the timer.
    SplashWindow(bool about, QWidget* parent = nullptr);

Q_SIGNALS:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTimer* m_timer = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_shownOnce = false;
};

} // namespace Tagomat
