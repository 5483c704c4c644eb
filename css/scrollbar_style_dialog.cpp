/*
 * Lets the user colour a scroll-bar picture and turns the choices into a style. The constructor
 * draws the picture from six ColourLabels placed by hand in a 22×200 widget: a track, three face
 * pieces (the top button, the thumb and the bottom button) and two arrows. box records each label
 * with its Part in m_boxes and connects its click to choose. choose opens a colour chooser seeded
 * with that part's colour, writes the code into the matching field of m_fields and repaints every
 * label of the part, so the three face pieces always change together. Apply hands m_fields to
 * buildScrollbarStyle.
 */
#include "css/scrollbar_style_dialog.h"

#include "core/fragments/dialog_texts.h"
#include "platform/colour_dialogs.h"
#include "widgets/colour_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace T = ColourToolTexts;

namespace {
// The picture's measures, in pixels.
constexpr int BarWidth = 22;
constexpr int BarHeight = 200;
constexpr int ButtonHeight = 22;
// The thumb spans y 60 to 110, clear of the buttons at 0–22 and 178–200.
constexpr int ThumbTop = 60;
constexpr int ThumbHeight = 50;
constexpr int ArrowSize = 10;
} // namespace

ScrollbarStyleDialog::ScrollbarStyleDialog(QWidget* parent)
    : TagDialog(text(T::ScrollbarCaption), parent)
{
    // The codes written are the initial ones; the picture starts in colours of its own.
    const QColor lightBlue(0xA6, 0xCA, 0xF0);
    const QColor faceBlue(0x00, 0x00, 0xFF);
    const QColor arrowYellow(0xFF, 0xFF, 0x00);
    const QString face = text(T::FaceName);
    const QString arrows = text(T::ArrowsName);

    // The parts lie side by side over the track, not inside each other: a click on one
    // reaches that part alone.
    auto* bar = new QWidget(this);
    bar->setFixedSize(BarWidth, BarHeight);
    // Siblings stack in the order they are created, so the track lies beneath everything and each
    // arrow lies on top of its button.
    ColourLabel* track = box(bar, "Picture1", text(T::TrackName), lightBlue, Part::Track);
    track->setGeometry(0, 0, BarWidth, BarHeight);
    ColourLabel* top =
        box(bar, "Picture3", face + QStringLiteral(": horní tlačítko"), faceBlue, Part::Face);
    top->setGeometry(0, 0, BarWidth, ButtonHeight);
    // Arrows are centred in their button: (22 − 10) / 2 = 6 across and 6 down. That puts the
    // bottom arrow at y 200 − 22 + 6 = 184.
    const int arrowLeft = (BarWidth - ArrowSize) / 2;
    const int arrowTop = (ButtonHeight - ArrowSize) / 2;
    ColourLabel* topArrow =
        box(bar, "Picture5", arrows + QStringLiteral(": horní"), arrowYellow, Part::Arrows);
    topArrow->setGeometry(arrowLeft, arrowTop, ArrowSize, ArrowSize);
    ColourLabel* thumb =
        box(bar, "Picture2", face + QStringLiteral(": jezdec"), faceBlue, Part::Face);
    thumb->setGeometry(0, ThumbTop, BarWidth, ThumbHeight);
    ColourLabel* bottom =
        box(bar, "Picture4", face + QStringLiteral(": dolní tlačítko"), faceBlue, Part::Face);
    bottom->setGeometry(0, BarHeight - ButtonHeight, BarWidth, ButtonHeight);
    ColourLabel* bottomArrow =
        box(bar, "Picture6", arrows + QStringLiteral(": dolní"), arrowYellow, Part::Arrows);
    bottomArrow->setGeometry(arrowLeft, BarHeight - ButtonHeight + arrowTop, ArrowSize, ArrowSize);
    setTabChain({track, top, topArrow, thumb, bottom, bottomArrow});

    auto* help = new QLabel(text(T::ScrollbarHelp), this);
    help->setObjectName(QStringLiteral("help"));
    help->setTextFormat(Qt::PlainText);
    help->setWordWrap(true);
    help->setFixedWidth(220);

    QPushButton* apply = makeApplyButton(text(DialogTexts::Aplikovat));
    connect(apply, &QPushButton::clicked, this,
            [this] { this->apply(buildScrollbarStyle(m_fields)); });

    // The window opens ready to apply; Tab goes round the picture's parts.
    apply->setFocus();

    auto* picture = new QHBoxLayout;
    picture->addWidget(bar, 0, Qt::AlignTop);
    picture->addSpacing(12);
    picture->addWidget(help, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(picture);
    layout->addLayout(buttonRow({apply, makeCloseButton(text(DialogTexts::Zavrit))}));
}

ColourLabel* ScrollbarStyleDialog::box(QWidget* parent, const char* name,
                                       const QString& accessibleName, const QColor& colour,
                                       Part part)
{
    auto* label = new ColourLabel(QString(), parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(accessibleName);
    label->setColour(colour);
    // The part is captured by value, so each label's click opens the chooser for its own part.
    connect(label, &ColourLabel::clicked, this, [this, part] { choose(part); });
    m_boxes.append({label, part});
    return label;
}

void ScrollbarStyleDialog::choose(Part part)
{
    QColor current;
    // The chooser is seeded with the colour of the last label of that part. All labels of a part
    // share one colour, so any of them would give the same seed.
    for (const auto& [label, p] : std::as_const(m_boxes))
        if (p == part)
            current = label->colour();
    // Cancelling the chooser changes nothing.
    const std::optional<QColor> colour = ColourDialogs::getColour(this, current);
    // A chooser that returns nothing or an invalid colour leaves both the fields and the picture
    // as they were.
    if (!colour || !colour->isValid())
        return;
    // Only red, green and blue go into the code; any alpha from the chooser is dropped.
    const QString code = colourCodeOf(colour->red(), colour->green(), colour->blue());
    switch (part) {
    case Part::Track:
        m_fields.track = code;
        break;
    case Part::Face:
        m_fields.face = code;
        break;
    case Part::Arrows:
        m_fields.arrows = code;
        break;
    }
    // Every label of the part is repainted, so picking on the thumb also recolours both buttons.
    for (const auto& [label, p] : std::as_const(m_boxes))
        if (p == part)
            label->setColour(*colour);
}

} // namespace Tagomat
