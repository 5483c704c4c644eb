#include "dialogs/body_dialog.h"

#include "core/fragments/body_fragment.h"
#include "host/program_host.h"
#include "platform/messages.h"
#include "widgets/palette_row.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// The colours the preview starts with, matching the initial colour names.
const QColor PreviewWhite(0xFF, 0xFF, 0xFF);
const QColor PreviewBlack(0x00, 0x00, 0x00);
const QColor PreviewBlue(0x00, 0x00, 0xFF);
const QColor PreviewPurple(0x80, 0x00, 0x80);

void setForeColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QCheckBox* checkBox(const char* caption, const char* objectName, QWidget* parent)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

} // namespace

BodyDialog::BodyDialog(QWidget* parent)
    : TagDialog(text(BodyTexts::Caption), parent), m_backgroundColour(PreviewWhite)
{
    const BodyFields initial;
    m_background = initial.background;
    m_text = initial.text;
    m_link = initial.link;
    m_visited = initial.visited;

    // Tab follows the order the controls are created in, which is the order they are
    // read in: the palette above the check boxes, the picture's row below them.
    auto* top = new QHBoxLayout;
    top->addWidget(makePalette());

    m_noLeftMargin = checkBox(BodyTexts::NoLeftMargin, "noLeftMargin", this);
    m_noTopMargin = checkBox(BodyTexts::NoTopMargin, "noTopMargin", this);
    m_pictureBox = checkBox(BodyTexts::Picture, "picture", this);
    connect(m_pictureBox, &QCheckBox::toggled, this, &BodyDialog::onPictureToggled);
    top->addWidget(makePreview(), 1);

    QPushButton* applyButton = makeApplyButton(text(BodyTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, &BodyDialog::applyTag);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_noLeftMargin);
    layout->addWidget(m_noTopMargin);
    layout->addWidget(m_pictureBox);
    layout->addWidget(makePictureArea());
    layout->addLayout(
        buttonRow({applyButton, makeCloseButton(text(BodyTexts::Close)),
                   makeHelpButton(text(BodyTexts::HelpSuffix), text(BodyTexts::HelpText))}));
    onPictureToggled(false);
}

QWidget* BodyDialog::makePalette()
{
    struct Row
    {
        const char* caption;
        const char* objectName;
        QString* name;
    };
    const Row rows[] = {
        {BodyTexts::RowBackground, "backgroundRow", &m_background},
        {BodyTexts::RowText, "textRow", &m_text},
        {BodyTexts::RowLink, "linkRow", &m_link},
        {BodyTexts::RowVisited, "visitedRow", &m_visited},
    };
    auto* palette = new QWidget(this);
    auto* grid = new QGridLayout(palette);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* swatches = new PaletteRow(BodyTexts::SwatchNames, palette);
        swatches->setObjectName(QLatin1String(rows[i].objectName));
        QString* name = rows[i].name;
        const bool background = i == 0;
        connect(swatches, &PaletteRow::chosen, this,
                [this, name, background, i](const QString& chosen, const QColor& colour) {
                    *name = chosen;
                    if (background) {
                        m_backgroundColour = colour;
                        updatePreview();
                        return;
                    }
                    QLabel* labels[] = {m_previewText, m_previewLink, m_previewVisited};
                    setForeColour(labels[i - 1], colour);
                });
        grid->addWidget(fieldLabel(text(rows[i].caption), swatches), i, 0);
        grid->addWidget(swatches, i, 1);
    }
    return palette;
}

QFrame* BodyDialog::makePreview()
{
    m_preview = new QFrame(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setFrameShadow(QFrame::Sunken);
    m_preview->setAutoFillBackground(true);
    m_preview->setMinimumSize(150, 90);

    m_previewText = new QLabel(text(BodyTexts::PreviewText), m_preview);
    m_previewText->setObjectName(QStringLiteral("previewText"));
    m_previewLink = new QLabel(text(BodyTexts::PreviewLink), m_preview);
    m_previewLink->setObjectName(QStringLiteral("previewLink"));
    m_previewVisited = new QLabel(text(BodyTexts::PreviewVisited), m_preview);
    m_previewVisited->setObjectName(QStringLiteral("previewVisited"));
    setForeColour(m_previewText, PreviewBlack);
    setForeColour(m_previewLink, PreviewBlue);
    setForeColour(m_previewVisited, PreviewPurple);
    // Links look like links in a browser.
    for (QLabel* link : {m_previewLink, m_previewVisited}) {
        QFont f = link->font();
        f.setUnderline(true);
        link->setFont(f);
    }

    auto* layout = new QVBoxLayout(m_preview);
    layout->addStretch();
    layout->addWidget(m_previewText, 0, Qt::AlignHCenter);
    layout->addWidget(m_previewLink, 0, Qt::AlignHCenter);
    layout->addWidget(m_previewVisited, 0, Qt::AlignHCenter);
    layout->addStretch();
    updatePreview();
    return m_preview;
}

QWidget* BodyDialog::makePictureArea()
{
    m_pictureArea = new QWidget(this);
    m_pictureArea->setObjectName(QStringLiteral("pictureArea"));
    // Hiding the area keeps its place, so the dialog keeps its size.
    QSizePolicy policy = m_pictureArea->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_pictureArea->setSizePolicy(policy);

    m_path = new QLineEdit(m_pictureArea);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setToolTip(text(BodyTexts::PicturePathToolTip));
    m_path->setMinimumWidth(220);
    QToolButton* browseButton = makeBrowseButton();
    connect(browseButton, &QToolButton::clicked, this, &BodyDialog::browse);
    m_fixed = checkBox(BodyTexts::FixedBackground, "fixed", m_pictureArea);
    m_fixed->setToolTip(text(BodyTexts::FixedBackgroundToolTip));

    auto* row = new QHBoxLayout(m_pictureArea);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(fieldLabel(text(BodyTexts::PictureLabel), m_path));
    row->addWidget(m_path, 1);
    row->addWidget(browseButton);
    row->addWidget(m_fixed);
    return m_pictureArea;
}

BodyFields BodyDialog::fields() const
{
    BodyFields f;
    f.background = m_background;
    f.text = m_text;
    f.link = m_link;
    f.visited = m_visited;
    f.noLeftMargin = m_noLeftMargin->isChecked();
    f.noTopMargin = m_noTopMargin->isChecked();
    f.picture = m_pictureBox->isChecked();
    f.picturePath = m_path->text();
    f.fixedBackground = m_fixed->isChecked();
    return f;
}

void BodyDialog::onPictureToggled(bool on)
{
    m_pictureArea->setVisible(on);
    updatePreview();
}

void BodyDialog::browse()
{
    browseForPath(m_path, text(BodyTexts::BrowseTitle), text(BodyTexts::BrowseFilter),
                  [this](const QString&) { chooseBackgroundPicture(); });
}

void BodyDialog::chooseBackgroundPicture()
{
    const QString path = m_path->text();
    QPixmap picture;
    if (!picture.load(path)) {
        Messages::notice(this, pictureLoadFailedMessage(path), Messages::Icon::Exclamation,
                         text(BodyTexts::PictureLoadFailedTitle));
        return;
    }
    m_picture = picture;
    updatePreview();
}

void BodyDialog::updatePreview()
{
    // The preview shows the page as the tag will: the picture, tiled like a page
    // background, while the picture variant is chosen, the background colour otherwise.
    QPalette p = m_preview->palette();
    if (m_pictureBox->isChecked() && !m_picture.isNull())
        p.setBrush(QPalette::Window, QBrush(m_picture));
    else
        p.setBrush(QPalette::Window, QBrush(m_backgroundColour));
    m_preview->setPalette(p);
}

void BodyDialog::applyTag()
{
    const WrapFragment fragment = buildBodyTag(fields());
    // A page that has its BODY start tag already (a new document's skeleton) gets the
    // new one in its place, rather than a second one inside its body.
    ProgramHost* program = host();
    if (program && program->canWriteToDocument()) {
        const auto replacement = replaceBodyStartTag(program->documentText(), fragment);
        if (replacement && program->selectTextRange(replacement->start, replacement->length)) {
            apply(InsertFragment{replacement->tag, 0});
            return;
        }
    }
    apply(fragment);
}

} // namespace Tagomat
