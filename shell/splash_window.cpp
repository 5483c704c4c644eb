#include "shell/splash_window.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace Tagomat {

// The version comes from the build (CMake), where it is written once.
const QString SplashWindow::VersionText = QStringLiteral(" " TAGOMAT_VERSION " cz");
const QString SplashWindow::BuildText = QStringLiteral("06.0018");

SplashWindow::SplashWindow(bool about, QWidget* parent)
    : QDialog(parent, about ? Qt::Dialog | Qt::FramelessWindowHint
                            : Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(Width, Height);
    if (about) {
        setModal(true);
        m_ok = new QPushButton(QStringLiteral("&Ok"), this);
        m_ok->setGeometry(width() - 100, height() - 44, 80, 28);
        m_ok->setDefault(true);
        connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    } else {
        const bool sharp = devicePixelRatioF() > 1.5;
        m_picture.load(sharp ? QStringLiteral(":/splash/splash@2x.png")
                             : QStringLiteral(":/splash/splash.png"));
        if (!m_picture.isNull())
            m_picture.setDevicePixelRatio(sharp ? 2.0 : 1.0);
        // A coarse timer may end up to a twentieth early or late; the splash is on
        // screen for its full time, counted from when it is shown.
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        m_timer->setInterval(ShowMilliseconds);
        connect(m_timer, &QTimer::timeout, this, [this] {
            close();
            Q_EMIT finished();
        });
    }
}

void SplashWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_timer && !m_shownOnce) {
        m_shownOnce = true;
        m_timer->start();
    }
}

QImage SplashWindow::renderPicture(qreal pixelRatio)
{
    QImage picture((QSizeF(Width, Height) * pixelRatio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    drawPicture(painter, QFont());
    return picture;
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_picture.isNull())
        drawPicture(p, font());
    else
        p.drawImage(QPoint(0, 0), m_picture);
}

void SplashWindow::drawPicture(QPainter& p, const QFont& base)
{
    // A page of tags on a blue ground.
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, Width, Height);
    ground.setColorAt(0, QColor(0x1E, 0x3A, 0x8A));
    ground.setColorAt(1, QColor(0x0B, 0x7A, 0x9E));
    p.fillRect(QRect(0, 0, Width, Height), ground);

    const QRectF page(28, 36, 130, 170);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(page, 8, 8);
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(10);
    p.setFont(mono);
    p.setPen(QColor(0x1E, 0x3A, 0x8A));
    const char* lines[] = {"<HTML>", " <BODY>", "  <H1>", "  <P>", " </BODY>", "</HTML>"};
    for (int i = 0; i < 6; ++i)
        p.drawText(QPointF(page.left() + 12, page.top() + 26 + i * 24),
                   QString::fromLatin1(lines[i]));

    QFont title = base;
    title.setPointSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(178, 50, 230, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tagomat"));
    QFont small = base;
    small.setPointSize(13);
    p.setFont(small);
    p.drawText(QRectF(182, 110, 230, 28), Qt::AlignLeft | Qt::AlignVCenter, VersionText);
    small.setPointSize(10);
    p.setFont(small);
    p.setPen(QColor(220, 235, 255));
    p.drawText(QRectF(186, 140, 230, 22), Qt::AlignLeft | Qt::AlignVCenter, BuildText);
    p.drawText(QRectF(186, 166, 230, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("HTML editor"));
}

} // namespace Tagomat
