#include "dialogs/image_dialog.h"

#include "core/fragments/image_dialog_texts.h"
#include "core/fragments/image_fragments.h"
#include "platform/messages.h"
#include "widgets/image_size.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// The preview area's size in pixels; the picture is stretched to it.
constexpr int PreviewWidth = 160;
constexpr int PreviewHeight = 120;

QComboBox* editableList(const QStringList& entries, const QString& initial, const char* toolTip,
                        const char* objectName, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(objectName));
    list->setEditable(true);
    // Text typed and confirmed with Enter is used as it is, never added to the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(entries);
    list->setEditText(initial);
    // A text that differs from an entry only in letter case stays as it is: the list
    // would otherwise put its entry in place of it when the focus leaves.
    list->completer()->setCaseSensitivity(Qt::CaseSensitive);
    list->setToolTip(QString::fromUtf8(toolTip));
    return list;
}

QLineEdit* lineEdit(const QString& initial, const char* objectName, QWidget* parent)
{
    auto* field = new QLineEdit(initial, parent);
    field->setObjectName(QLatin1String(objectName));
    return field;
}

} // namespace

ImageDialog::ImageDialog(QWidget* parent) : TagDialog(text(ImageTexts::ImageCaption), parent)
{
    const ImageTagFields initial;
    m_path = lineEdit(initial.path, "path", this);
    m_path->setToolTip(text(ImageTexts::PathToolTip));
    m_path->setMinimumWidth(260);
    m_alignment = editableList(imageAlignments(), initial.alignment, ImageTexts::AlignmentToolTip,
                               "alignment", this);
    m_border =
        editableList(imageBorders(), initial.border, ImageTexts::BorderToolTip, "border", this);
    m_alt = lineEdit(initial.alt, "alt", this);
    m_alt->setToolTip(text(ImageTexts::AltToolTip));
    m_height = lineEdit(initial.height, "height", this);
    m_width = lineEdit(initial.width, "width", this);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setFrameShadow(QFrame::Sunken);
    m_preview->setFixedSize(PreviewWidth, PreviewHeight);
    m_preview->setScaledContents(true);

    QToolButton* browseButton = makeBrowseButton();
    connect(browseButton, &QToolButton::clicked, this, &ImageDialog::browse);
    // The browse button is read right after the path it fills.
    setTabChain({m_path, browseButton, m_alignment});
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browseButton);

    auto* grid = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const char* label, QWidget* field) {
        grid->addWidget(fieldLabel(text(label), field), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    addRow(ImageTexts::AlignmentLabel, m_alignment);
    addRow(ImageTexts::BorderLabel, m_border);
    addRow(ImageTexts::AltLabel, m_alt);
    addRow(ImageTexts::HeightLabel, m_height);
    addRow(ImageTexts::WidthLabel, m_width);
    grid->setRowStretch(row, 1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(grid, 1);
    middle->addWidget(m_preview, 0, Qt::AlignTop);

    QPushButton* applyButton = makeApplyButton(text(ImageTexts::ImageApply));
    applyButton->setToolTip(text(ImageTexts::ImageApplyToolTip));
    connect(applyButton, &QPushButton::clicked, this, &ImageDialog::applyTag);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fieldLabel(text(ImageTexts::PathLabel), m_path));
    layout->addLayout(pathRow);
    layout->addLayout(middle);
    layout->addLayout(buttonRow(
        {applyButton, makeCloseButton(text(ImageTexts::ImageClose)),
         makeHelpButton(text(ImageTexts::ImageHelpSuffix), text(ImageTexts::ImageHelpText))}));
}

ImageTagFields ImageDialog::fields() const
{
    ImageTagFields f;
    f.path = m_path->text();
    f.alignment = m_alignment->currentText();
    f.border = m_border->currentText();
    f.alt = m_alt->text();
    f.width = m_width->text();
    f.height = m_height->text();
    return f;
}

void ImageDialog::receivePicture(const QString& Koho)
{
    m_path->setText(Koho);
    loadPicture();
}

void ImageDialog::browse()
{
    const QString fileName =
        chooseFile(text(ImageTexts::BrowseTitle), text(ImageTexts::ImageFilter));
    if (fileName.isEmpty())
        return;
    m_path->setText(fileName);
    loadPicture();
}

void ImageDialog::loadPicture()
{
    const QString path = m_path->text();
    const auto fail = [this, &path] {
        Messages::notice(this, imageLoadErrorText(path), Messages::Icon::Exclamation,
                         QString::fromUtf8(ImageTexts::LoadErrorTitle));
    };
    // 1. The picture into the preview; a kind the picture loader cannot show is a failure.
    QPixmap picture;
    if (!picture.load(path))
        return fail();
    m_preview->setPixmap(picture);
    // 2. Height and width, from the file's header where it tells them.
    const std::optional<QSize> size = imageFileSize(path);
    if (!size)
        return fail();
    m_height->setText(QString::number(size->height()));
    m_width->setText(QString::number(size->width()));
    // 3. The path as it is written into the page.
    m_path->setText(pathForPage(path));
}

void ImageDialog::applyTag()
{
    apply(InsertFragment{imageTag(fields()), 0});
}

} // namespace Tagomat
