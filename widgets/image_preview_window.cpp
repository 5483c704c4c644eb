#include "widgets/image_preview_window.h"

#include "core/fragments/dialog_texts.h"
#include "core/fragments/image_dialog_texts.h"
#include "core/fragments/image_fragments.h"
#include "host/program_host.h"
#include "platform/messages.h"
#include "widgets/image_size.h"
#include "widgets/tag_dialog.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

ImagePreviewWindow::PictureReceiver& pictureReceiver()
{
    static ImagePreviewWindow::PictureReceiver receiver;
    return receiver;
}

} // namespace

namespace {

// The picture area's background: light yellow.
const QColor PictureBackground(0xFF, 0xFF, 0xC0);
// Size of the window when it opens, in pixels.
constexpr int InitialWidth = 600;
constexpr int InitialHeight = 450;
// Around the picture area: 120 twips on the left and right, 500 above; the groove 100
// twips under it, the buttons 300 under the groove (15 twips to a pixel).
constexpr int SideMargin = 8;
constexpr int TopMargin = 33;
constexpr int GrooveGap = 7;
constexpr int ButtonGap = 20;

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QPushButton* button(const char* caption, const char* objectName, QWidget* parent)
{
    auto* b = new QPushButton(text(caption), parent);
    b->setObjectName(QLatin1String(objectName));
    return b;
}

} // namespace

ImagePreviewWindow::ImagePreviewWindow(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(text(ImageTexts::PreviewCaption));
    setModal(false);

    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setAutoFillBackground(false);
    // A picture larger than the area can be scrolled; it is never scaled.
    m_pictureArea = new QScrollArea(this);
    m_pictureArea->setObjectName(QStringLiteral("pictureArea"));
    m_pictureArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pictureArea->setWidget(m_picture);
    QPalette p = m_pictureArea->viewport()->palette();
    p.setColor(QPalette::Window, PictureBackground);
    m_pictureArea->viewport()->setPalette(p);
    m_pictureArea->viewport()->setAutoFillBackground(true);

    auto* groove = new QFrame(this);
    groove->setFrameShape(QFrame::HLine);
    groove->setFrameShadow(QFrame::Sunken);

    QPushButton* information = button(ImageTexts::InformationButton, "information", this);
    connect(information, &QPushButton::clicked, this, &ImagePreviewWindow::toggleInformation);
    QPushButton* passOnButton = button(ImageTexts::PassOnButton, "passOn", this);
    // Enter passes the picture on, unless a button has the focus: that one is pressed.
    passOnButton->setDefault(true);
    connect(passOnButton, &QPushButton::clicked, this, &ImagePreviewWindow::passOn);
    QPushButton* close = button(ImageTexts::PreviewClose, "close", this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(information);
    buttons->addSpacing(20);
    buttons->addWidget(passOnButton);
    buttons->addSpacing(20);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(SideMargin, TopMargin, SideMargin, SideMargin);
    layout->setSpacing(0);
    layout->addWidget(m_pictureArea, 1);
    layout->addSpacing(GrooveGap);
    layout->addWidget(groove);
    layout->addSpacing(ButtonGap);
    layout->addLayout(buttons);

    m_panel = makeInformationPanel();
    m_panel->hide();
    // A window of a fixed size (a larger picture scrolls): no maximise button.
    setFixedSize(InitialWidth, InitialHeight);
}

QFrame* ImagePreviewWindow::makeInformationPanel()
{
    // A child of the picture area's viewport, not of its scrolled picture: it stays in the
    // top left corner whatever part of the picture is shown, and a screen reader finds it
    // there (the area's other children are hidden from it).
    auto* panel = new QFrame(m_pictureArea->viewport());
    panel->setObjectName(QStringLiteral("informationPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);

    // A label, which a screen reader reads as it reads the times; its text can be
    // selected and copied.
    m_summary = new QLabel(panel);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setFrameShape(QFrame::StyledPanel);
    m_summary->setFrameShadow(QFrame::Sunken);
    m_summary->setAutoFillBackground(true);
    m_summary->setBackgroundRole(QPalette::Base);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_summary->setMargin(4);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_summary->setMinimumHeight(m_summary->fontMetrics().lineSpacing() * 4 + 12);
    setSummary(imageSummary(m_info));

    auto* heading = new QLabel(text(ImageTexts::DownloadHeading), panel);
    heading->setObjectName(QStringLiteral("downloadHeading"));
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* table = new QGridLayout;
    table->setColumnMinimumWidth(0, 80);
    // The times stand right after the speeds, under "doba  stahování".
    table->setColumnStretch(1, 1);
    for (std::size_t i = 0; i < ImageTexts::LineSpeeds.size(); ++i) {
        auto* label = new QLabel(text(ImageTexts::LineSpeeds[i].label), panel);
        label->setTextFormat(Qt::PlainText);
        m_times[i] = new QLabel(text(ImageTexts::NoDownloadTime), panel);
        m_times[i]->setObjectName(QStringLiteral("time%1").arg(i));
        m_times[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A time is read with the line speed it is for.
        m_times[i]->setAccessibleDescription(label->text());
        table->addWidget(label, int(i), 0);
        table->addWidget(m_times[i], int(i), 1);
    }

    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(m_summary);
    layout->addWidget(heading);
    layout->addLayout(table);
    return panel;
}

void ImagePreviewWindow::placeInformationPanel()
{
    const QSize inside = m_pictureArea->viewport()->size();
    const QSize wanted = m_panel->sizeHint().expandedTo(QSize(360, 0));
    m_panel->setGeometry(QRect(QPoint(0, 0), wanted.boundedTo(inside)));
    m_panel->raise();
}

bool ImagePreviewWindow::loadPicture(const QString& fileName)
{
    QPixmap picture;
    if (!picture.load(fileName))
        return false;
    m_picture->setPixmap(picture);
    m_picture->resize(picture.size());
    return true;
}

void ImagePreviewWindow::showSizes(const QString& Jaky)
{
    ImagePreviewInfo info;
    info.path = Jaky;
    if (const std::optional<QSize> size = imageFileSize(Jaky)) {
        info.width = quint32(size->width());
        info.height = quint32(size->height());
    }
    const QFileInfo file(Jaky);
    if (file.isFile())
        info.bytes = file.size();
    setSummary(imageSummary(info));
    m_info = info;
}

void ImagePreviewWindow::setSummary(const QString& summary)
{
    m_summary->setText(summary);
    // The name a screen reader reads is the whole text, its trailing blanks included.
    m_summary->setAccessibleName(summary);
}

void ImagePreviewWindow::toggleInformation()
{
    const bool show = m_panel->isHidden();
    m_panel->setVisible(show);
    if (show)
        placeInformationPanel();
    const QStringList times = downloadTimes(m_info.bytes);
    for (std::size_t i = 0; i < m_times.size(); ++i)
        m_times[i]->setText(times.value(int(i)));
}

void ImagePreviewWindow::passOn()
{
    if (m_info.path.isEmpty())
        return;
    if (!m_host || !m_host->canWriteToDocument()) {
        Messages::notice(this, text(DialogTexts::NoDocument));
        close();
        return;
    }
    ProgramHost* host = m_host;
    const QString path = m_info.path;
    close();
    if (const PictureReceiver& receiver = pictureReceiver())
        receiver(host, path);
}

void ImagePreviewWindow::setPictureReceiver(PictureReceiver receiver)
{
    pictureReceiver() = std::move(receiver);
}

void ImagePreviewWindow::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame = geometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void ImagePreviewWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_panel->isHidden())
        placeInformationPanel();
}

ImagePreviewWindow* showImageInfo(ProgramHost* host, const QString& fileName)
{
    auto* window = new ImagePreviewWindow(host ? host->hostWindow() : nullptr);
    window->setHost(host);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->loadPicture(fileName);
    window->showSizes(fileName);
    window->show();
    return window;
}

} // namespace Tagomat
