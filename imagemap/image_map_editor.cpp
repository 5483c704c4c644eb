#include "imagemap/image_map_editor.h"

#include "core/fragments/image_map_fragment.h"
#include "imagemap/image_map_canvas.h"
#include "imagemap/image_map_link_dialog.h"
#include "platform/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// Enter in the code box applies the window, as everywhere; Shift+Enter or Ctrl+Enter
// breaks the line.
class CodeBoxKeys : public QObject
{
public:
    CodeBoxKeys(QPlainTextEdit* box, QPushButton* apply) : QObject(box), m_box(box), m_apply(apply)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
                if (modifiers == Qt::NoModifier) {
                    m_apply->click();
                    return true;
                }
                if (modifiers == Qt::ShiftModifier || modifiers == Qt::ControlModifier) {
                    m_box->insertPlainText(QStringLiteral("\n"));
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit* m_box;
    QPushButton* m_apply;
};

// Why the picture reader failed, in words.
QString loadErrorDescription(QImageReader::ImageReaderError error)
{
    switch (error) {
    case QImageReader::FileNotFoundError:
        return QString::fromUtf8(ImageMapTexts::FileNotFound);
    case QImageReader::DeviceError:
        return QString::fromUtf8(ImageMapTexts::FileUnreadable);
    case QImageReader::UnsupportedFormatError:
        return QString::fromUtf8(ImageMapTexts::UnsupportedFormat);
    case QImageReader::InvalidDataError:
        return QString::fromUtf8(ImageMapTexts::InvalidData);
    case QImageReader::UnknownError:
        break;
    }
    return QString::fromUtf8(ImageMapTexts::UnknownError);
}

} // namespace

ImageMapEditor::ImageMapEditor(QWidget* parent)
    : TagDialog(text(ImageMapTexts::EditorCaption), parent)
{
    setObjectName(QStringLiteral("frmKmap1"));

    // The viewport (picZ) clips the picture, which scrolls inside it.
    m_viewport = new QWidget(this);
    m_viewport->setObjectName(QStringLiteral("picZ"));
    m_viewport->setFixedSize(ViewportWidth, ViewportHeight);
    m_viewport->setAutoFillBackground(true);
    QPalette grey = m_viewport->palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    m_viewport->setPalette(grey);
    m_canvas = new ImageMapCanvas(m_viewport);
    m_canvas->move(0, 0);
    m_horizontal = new QScrollBar(Qt::Horizontal, this);
    m_horizontal->setObjectName(QStringLiteral("HScroll1"));
    m_vertical = new QScrollBar(Qt::Vertical, this);
    m_vertical->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        bar->setRange(0, 0);
        connect(bar, &QScrollBar::valueChanged, this, &ImageMapEditor::scrollPicture);
        connect(bar, &QScrollBar::sliderMoved, this, &ImageMapEditor::scrollPicture);
    }

    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("Text1"));
    auto* open = new QToolButton(this);
    open->setObjectName(QStringLiteral("cmdFileOpen"));
    open->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    open->setToolTip(text(ImageMapTexts::OpenToolTip));
    open->setAccessibleName(open->toolTip());
    connect(open, &QToolButton::clicked, this, &ImageMapEditor::openPicture);
    m_name = new QLineEdit(text(ImageMapTexts::InitialName), this);
    m_name->setObjectName(QStringLiteral("Text3"));
    m_size = new QLabel(this);
    m_size->setObjectName(QStringLiteral("lblImageSize"));
    m_code = new QPlainTextEdit(this);
    m_code->setObjectName(QStringLiteral("Text2"));
    m_code->setToolTip(text(ImageMapTexts::CodeToolTip));
    m_code->setAccessibleName(m_code->toolTip());
    m_code->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_code->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_code->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_code->setTabChangesFocus(true);
    m_code->setMinimumWidth(360);
    // Every change of the path, typed or written here, rewrites the head of the code.
    connect(m_path, &QLineEdit::textChanged, this, &ImageMapEditor::writeHead);

    QPushButton* applyButton = makeApplyButton(text(ImageMapTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, &ImageMapEditor::applyMap);
    new CodeBoxKeys(m_code, applyButton);
    connect(m_canvas, &ImageMapCanvas::rectangleDrawn, this, &ImageMapEditor::askForLink);

    auto* picture = new QGridLayout;
    picture->setSpacing(0);
    picture->addWidget(m_viewport, 0, 0);
    picture->addWidget(m_vertical, 0, 1);
    picture->addWidget(m_horizontal, 1, 0);
    picture->setRowStretch(2, 1);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(open);
    auto* fields = new QVBoxLayout;
    fields->addWidget(fieldLabel(text(ImageMapTexts::PathLabel), m_path));
    fields->addLayout(pathRow);
    fields->addWidget(fieldLabel(text(ImageMapTexts::NameLabel), m_name));
    fields->addWidget(m_name);
    fields->addWidget(m_size);
    fields->addWidget(m_code, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(picture);
    top->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttonRow(
        {applyButton, makeCloseButton(text(ImageMapTexts::Close)),
         makeHelpButton(text(ImageMapTexts::HelpSuffix), text(ImageMapTexts::HelpText))}));
    setTabChain({m_path, open, m_name, m_code, applyButton});
}

void ImageMapEditor::writeHead()
{
    m_code->setPlainText(imageMapHead(m_path->text(), m_name->text()));
}

void ImageMapEditor::appendArea(const QString& coordinates, const QString& target)
{
    m_code->setPlainText(withAreaLine(code(), coordinates, target));
}

QString ImageMapEditor::code() const
{
    QString text = m_code->toPlainText();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void ImageMapEditor::openPicture()
{
    const QString fileName =
        chooseFile(text(ImageMapTexts::OpenToolTip), text(ImageMapTexts::PictureFilter));
    if (fileName.isEmpty()) {
        m_canvas->setFocus();
        return;
    }
    loadPicture(fileName);
}

void ImageMapEditor::loadPicture(const QString& fileName)
{
    // The picture is read whole before anything changes: one that cannot be read leaves
    // the picture, the drawing and the code as they were.
    QImageReader reader(fileName);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        m_canvas->setFocus();
        return reportLoadError(int(reader.error()), loadErrorDescription(reader.error()));
    }
    m_canvas->setPicture(picture);
    m_path->setText(fileName);
    m_size->setText(QStringLiteral("Š=%1  V=%2").arg(picture.width()).arg(picture.height()));
    m_canvas->resetDrawing();
    m_horizontal->setValue(0);
    m_vertical->setValue(0);
    m_canvas->selectTool();
    setScrollRanges();
    m_path->setText(pathForPage(m_path->text()));
    // The same path as before changes nothing in the box, yet a new picture starts a new
    // code all the same.
    writeHead();
}

void ImageMapEditor::reportLoadError(int number, const QString& description)
{
    Messages::notice(this, imageMapErrorText(QString::fromUtf8(ImageMapTexts::LoadErrorCode),
                                             number, description));
}

void ImageMapEditor::setScrollRanges()
{
    const QSize picture = m_canvas->pictureSize();
    const QSize viewport = m_viewport->size();
    const auto set = [](QScrollBar* bar, const ScrollRange& range) {
        bar->setValue(0);
        bar->setMaximum(range.maximum);
        if (range.step) {
            bar->setSingleStep(*range.step);
            bar->setPageStep(*range.step);
        }
    };
    set(m_horizontal, scrollRange(picture.width(), viewport.width()));
    set(m_vertical, scrollRange(picture.height(), viewport.height()));
}

void ImageMapEditor::scrollPicture()
{
    m_canvas->move(-m_horizontal->value(), -m_vertical->value());
}

void ImageMapEditor::askForLink(const QRect& rectangle)
{
    // Modal over the editor; the editor may be gone by the time it returns.
    QPointer<ImageMapLinkDialog> link = new ImageMapLinkDialog(areaCoordinates(rectangle), this);
    connect(link, &ImageMapLinkDialog::linkDefined, this, &ImageMapEditor::appendArea);
    link->exec();
    delete link.data();
}

void ImageMapEditor::applyMap()
{
    m_code->setPlainText(closedImageMap(code()));
    apply(InsertFragment{code(), 0});
}

} // namespace Tagomat
