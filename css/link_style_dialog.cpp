/*
 * Lets the user pick three colours for a link from the basic palette and previews them. Each
 * palette row's chosen signal stores the colour's name in m_fields, which Apply passes to
 * buildLinkStyle, and stores the colour itself in one of three QColor members used only for the
 * preview. The preview label sits inside the hover frame. An event filter on both widgets decides
 * whether the pointer is over the preview, and showPreview paints either the hover colours or the
 * link colour on grey.
 */
#include "css/link_style_dialog.h"

#include "core/fragments/dialog_texts.h"
#include "widgets/palette_row.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace T = ColourToolTexts;

LinkStyleDialog::LinkStyleDialog(QWidget* parent)
    : TagDialog(text(T::LinkStyleCaption), parent),
      m_frame(new QGroupBox(text(T::HoverFrame), this)), m_preview(new QLabel(m_frame))
{
    // Each row is parented to the widget whose layout holds it: the link row to the window, and
    // the two hover rows to the frame.
    const auto row = [this](QWidget* owner, const char* name, const char* caption) {
        auto* swatches = new PaletteRow(PaletteNames::LowerCase, owner);
        swatches->setObjectName(QLatin1String(name));
        swatches->setAccessibleName(text(caption));
        return swatches;
    };
    PaletteRow* link = row(this, "link", T::LinkRow);
    PaletteRow* hoverText = row(m_frame, "hoverText", T::HoverTextRow);
    PaletteRow* hoverBackground = row(m_frame, "hoverBackground", T::HoverBackgroundRow);
    // A link pick recolours the preview text at once. Hover picks are only stored and show on the
    // next hover.
    connect(link, &PaletteRow::chosen, this, [this](const QString& name, const QColor& colour) {
        m_fields.link = name;
        m_link = colour;
        QPalette p = m_preview->palette();
        p.setColor(QPalette::WindowText, colour);
        m_preview->setPalette(p);
    });
    connect(hoverText, &PaletteRow::chosen, this,
            [this](const QString& name, const QColor& colour) {
                m_fields.hoverText = name;
                m_hoverText = colour;
            });
    connect(hoverBackground, &PaletteRow::chosen, this,
            [this](const QString& name, const QColor& colour) {
                m_fields.hoverBackground = name;
                m_hoverBackground = colour;
            });

    m_preview->setObjectName(QStringLiteral("Label7"));
    m_preview->setText(text(T::Preview));
    QFont bold = m_preview->font();
    bold.setBold(true);
    m_preview->setFont(bold);
    m_preview->setAutoFillBackground(true);
    // The preview text starts in m_link, which is blue until a link colour is picked.
    QPalette p = m_preview->palette();
    p.setColor(QPalette::WindowText, m_link);
    m_preview->setPalette(p);
    // Tracking on the preview and the frame lets their moves reach eventFilter without a button
    // pressed.
    m_preview->setMouseTracking(true);
    m_preview->installEventFilter(this);
    m_frame->setMouseTracking(true);
    m_frame->installEventFilter(this);

    auto* hoverGrid = new QGridLayout(m_frame);
    hoverGrid->addWidget(fieldLabel(text(T::HoverTextRow), hoverText), 0, 0);
    hoverGrid->addWidget(hoverText, 0, 1);
    hoverGrid->addWidget(fieldLabel(text(T::HoverBackgroundRow), hoverBackground), 1, 0);
    hoverGrid->addWidget(hoverBackground, 1, 1);
    hoverGrid->addWidget(m_preview, 2, 0, 1, 2, Qt::AlignHCenter);

    QPushButton* apply = makeApplyButton(text(DialogTexts::Aplikovat));
    apply->setObjectName(QStringLiteral("apply"));
    // The style is built from the stored names in m_fields, not from the QColor members.
    connect(apply, &QPushButton::clicked, this, [this] { this->apply(buildLinkStyle(m_fields)); });

    auto* linkRow = new QGridLayout;
    linkRow->addWidget(fieldLabel(text(T::LinkRow), link), 0, 0);
    linkRow->addWidget(link, 0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(linkRow);
    layout->addWidget(m_frame);
    layout->addLayout(buttonRow({apply, makeCloseButton(text(DialogTexts::Zavrit))}));
}

// The preview is a child of the frame, so its geometry and the move position are both in frame
// coordinates. With the preview at (60, 80, 70×20), a move to (65, 85) counts as hovered, and a
// move to (10, 85) goes back to grey.
bool LinkStyleDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The preview passes its mouse moves on to the frame: the frame tells by the place.
    if (watched == m_preview && event->type() == QEvent::Enter)
        showPreview(true);
    else if (watched == m_frame && event->type() == QEvent::MouseMove)
        showPreview(
            m_preview->geometry().contains(static_cast<QMouseEvent*>(event)->position().toPoint()));
    return TagDialog::eventFilter(watched, event);
}

// When not hovered, the preview shows a fixed grey background with the link colour as its text.
void LinkStyleDialog::showPreview(bool hovered)
{
    QPalette p = m_preview->palette();
    p.setColor(QPalette::Window, hovered ? m_hoverBackground : QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::WindowText, hovered ? m_hoverText : m_link);
    m_preview->setPalette(p);
}

} // namespace Tagomat
