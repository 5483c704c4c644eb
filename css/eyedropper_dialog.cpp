/*
 * Shows the colour of the screen pixel under the pointer and captures it as a colour code. The
 * constructor builds the two colour boxes, the code field and the buttons, then starts a 5 ms
 * sampling timer (only where the screen can be read) and a 200 ms blink timer. sample fills the
 * live box through the test sampler or screenPixel, and F12, caught by an application-wide event
 * filter, makes capture copy that colour into the code field and the captured box. Pointer events
 * turn the blinking on over the boxes and the window surface and off over the buttons. blink,
 * setBlinking and restorePointer keep the override cursor balanced through m_pointerSet, and
 * hiding the dialog or destroying it stops or restores both timers and the pointer.
 */
#include "css/eyedropper_dialog.h"

#include "core/css/colour_snippets.h"
#include "core/fragments/dialog_texts.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace Tagomat {

namespace T = ColourToolTexts;

namespace {

// One sampler is shared by every dialog. While it is set, sample reads through it in place of the
// screen and screenReadable reports true.
EyedropperDialog::Sampler testSampler;

// grabWindow takes coordinates relative to the screen, so the screen's origin is subtracted first.
// A pointer at (2000, 300) on a screen placed at (1920, 0) reads screen pixel (80, 300). The
// result is nothing when no screen lies under the point or the grab comes back empty.
std::optional<QColor> screenPixel(const QPoint& pos)
{
    QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen)
        return std::nullopt;
    const QRect area = screen->geometry();
    const QPixmap pixel = screen->grabWindow(0, pos.x() - area.x(), pos.y() - area.y(), 1, 1);
    if (pixel.isNull())
        return std::nullopt;
    const QImage image = pixel.toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    return QColor(image.pixel(0, 0));
}

// The box is shown through the palette's Window role, which needs autoFillBackground. Mouse
// tracking lets the dialog's filter see moves over the box with no button held.
QLabel* colourBox(QWidget* parent, const char* name, const char* toolTip)
{
    auto* box = new QLabel(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(QString::fromUtf8(toolTip));
    box->setAccessibleName(box->toolTip());
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    box->setFixedSize(48, 48);
    box->setMouseTracking(true);
    return box;
}

void fill(QLabel* box, const QColor& colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Window, colour);
    box->setPalette(p);
}

} // namespace

void EyedropperDialog::setSampler(Sampler sampler)
{
    testSampler = std::move(sampler);
}

bool EyedropperDialog::screenReadable()
{
    if (testSampler)
        return true;
    // A Wayland compositor gives no program the pixels of other windows, not through
    // XWayland either, where they come out black.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           qgetenv("XDG_SESSION_TYPE") != "wayland";
}

EyedropperDialog::EyedropperDialog(QWidget* parent)
    : TagDialog(text(T::EyedropperCaption), parent),
      m_liveBox(colourBox(this, "Picture1", T::LiveToolTip)),
      m_capturedBox(colourBox(this, "Picture2", T::CapturedToolTip)), m_noAccess(new QLabel(this)),
      m_code(new QLineEdit(this)), m_sampling(new QTimer(this)), m_blinkTimer(new QTimer(this))
{
    // Mouse tracking on the window itself is what lets mouseMoveEvent switch the blinking back on
    // over the bare surface.
    setMouseTracking(true);
    auto* hint = new QLabel(text(T::EyedropperHint), this);
    m_noAccess->setObjectName(QStringLiteral("noAccess"));
    m_noAccess->setText(text(T::NoScreenAccess));
    m_noAccess->setTextFormat(Qt::PlainText);
    m_noAccess->setWordWrap(true);
    m_noAccess->setVisible(false);
    m_code->setObjectName(QStringLiteral("Text2"));

    m_apply = makeApplyButton(text(DialogTexts::Aplikovat));
    m_apply->setToolTip(text(T::EyedropperApplyToolTip));
    connect(m_apply, &QPushButton::clicked, this,
            [this] { apply(buildColourCode(m_code->text())); });
    m_close = makeCloseButton(text(DialogTexts::Zavrit));
    m_close->setToolTip(text(T::EyedropperCloseToolTip));
    // Close also stops sampling at once. hideEvent stops it again, together with the blink timer.
    connect(m_close, &QPushButton::clicked, m_sampling, &QTimer::stop);
    // The buttons need tracking and the filter so that moves over them reach eventFilter and stop
    // the blinking.
    for (QPushButton* b : {m_apply, m_close}) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    for (QLabel* box : {m_liveBox, m_capturedBox})
        box->installEventFilter(this);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_liveBox);
    boxes->addWidget(m_capturedBox);
    boxes->addStretch();
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(fieldLabel(text(T::CapturedLabel), m_code));
    codeRow->addWidget(m_code, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(boxes);
    layout->addWidget(m_noAccess);
    layout->addLayout(codeRow);
    layout->addLayout(buttonRow({m_apply, m_close}));

    // The window sees every key before its controls: F12 captures whatever has the focus.
    qApp->installEventFilter(this);

    // Without screen access no sampling timer runs, so m_live stays invalid and F12 captures
    // nothing. The blink timer starts either way.
    if (screenReadable()) {
        connect(m_sampling, &QTimer::timeout, this, &EyedropperDialog::sample);
        m_sampling->start(5);
    } else {
        m_noAccess->setVisible(true);
    }
    connect(m_blinkTimer, &QTimer::timeout, this, &EyedropperDialog::blink);
    m_blinkTimer->start(200);
}

EyedropperDialog::~EyedropperDialog()
{
    // This restores an override cursor that is still set if the dialog is destroyed without being
    // hidden first.
    restorePointer();
}

QString EyedropperDialog::code() const
{
    return m_code->text();
}

void EyedropperDialog::sample()
{
    const QPoint pos = QCursor::pos();
    const std::optional<QColor> colour = testSampler ? testSampler(pos) : screenPixel(pos);
    // A screen that refuses its pixels shows no colour, not a wrong one.
    m_noAccess->setVisible(!colour);
    if (!colour)
        return;
    m_live = *colour;
    fill(m_liveBox, m_live);
}

// Nothing happens until one sample has succeeded. After that, m_live keeps the last good colour
// even when later samples fail.
void EyedropperDialog::capture()
{
    if (!m_live.isValid())
        return;
    m_code->setText(colourCodeOf(m_live.red(), m_live.green(), m_live.blue()));
    fill(m_capturedBox, m_live);
}

// The first tick pushes an override cursor and later ticks only change it, so the application's
// cursor stack holds at most one entry from this dialog. restorePointer pops that entry.
void EyedropperDialog::blink()
{
    if (!m_blinking)
        return;
    m_blinkOn = !m_blinkOn;
    m_liveBox->setLineWidth(m_blinkOn ? 3 : 1);
    const QCursor shape(m_blinkOn ? Qt::CrossCursor : Qt::ArrowCursor);
    if (m_pointerSet)
        QGuiApplication::changeOverrideCursor(shape);
    else
        QGuiApplication::setOverrideCursor(shape);
    m_pointerSet = true;
}

// Repeated moves with the same state return early, so the pointer is not restored twice. Turning
// the blinking on leaves the cursor to the next blink tick.
void EyedropperDialog::setBlinking(bool on)
{
    if (on == m_blinking)
        return;
    m_blinking = on;
    if (!on) {
        m_liveBox->setLineWidth(1);
        restorePointer();
    }
}

void EyedropperDialog::restorePointer()
{
    if (m_pointerSet)
        QGuiApplication::restoreOverrideCursor();
    m_pointerSet = false;
}

// The filter watches the whole application for keys and the buttons and boxes for pointer events.
// F12 is consumed only when it reaches a widget inside this window, so F12 pressed elsewhere still
// gets through.
bool EyedropperDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* target = qobject_cast<QWidget*>(watched);
        if (key->key() == Qt::Key_F12 && target && target->window() == this) {
            capture();
            return true;
        }
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (watched == m_apply || watched == m_close)
            setBlinking(false);
        else if (watched == m_liveBox || watched == m_capturedBox)
            setBlinking(true);
    }
    return TagDialog::eventFilter(watched, event);
}

void EyedropperDialog::mouseMoveEvent(QMouseEvent* event)
{
    setBlinking(true);
    TagDialog::mouseMoveEvent(event);
}

// A hidden dialog keeps no timers running and leaves no cursor override behind.
void EyedropperDialog::hideEvent(QHideEvent* event)
{
    m_sampling->stop();
    m_blinkTimer->stop();
    restorePointer();
    TagDialog::hideEvent(event);
}

} // namespace Tagomat
