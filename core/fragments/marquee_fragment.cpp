/*
 * Builds the MARQUEE opening tag from the dialog fields, turning each option enum into its
 * attribute text, and puts "</MARQUEE>" after the selection; loop count and background are added
 * only when they apply.
 */
#include "core/fragments/marquee_fragment.h"

namespace Tagomat {

namespace {

// Any direction other than Right writes "Left".
QString directionValue(MarqueeDirection direction)
{
    return direction == MarqueeDirection::Right ? QStringLiteral("right") : QStringLiteral("Left");
}

QString behaviourValue(MarqueeBehaviour behaviour)
{
    // Scroll writes an empty value, giving behavior="" as in the default example.
    switch (behaviour) {
    case MarqueeBehaviour::Slide:
        return QStringLiteral("slide");
    case MarqueeBehaviour::Alternate:
        return QStringLiteral("alternate");
    case MarqueeBehaviour::Scroll:
        break;
    }
    return QString();
}

QString alignmentValue(MarqueeAlignment alignment)
{
    // Centre falls through to the empty value after the switch.
    switch (alignment) {
    case MarqueeAlignment::Up:
        return QStringLiteral("top");
    case MarqueeAlignment::Down:
        return QStringLiteral("middle");
    case MarqueeAlignment::Centre:
        break;
    }
    return QString();
}

} // namespace

WrapFragment buildMarqueeTag(const MarqueeFields& fields)
{
    QString tag =
        QStringLiteral("<MARQUEE") + htmlAttribute("direction", directionValue(fields.direction)) +
        htmlAttribute("behavior", behaviourValue(fields.behaviour)) +
        htmlAttribute("align", alignmentValue(fields.alignment)) +
        htmlAttribute("scrollamount", fields.amount) + htmlAttribute("scrolldelay", fields.delay);
    // The count is written only while looping is off; with loop on, no loop attribute appears.
    if (!fields.loop)
        tag += htmlAttribute("loop", fields.loopCount);
    if (!fields.background.isEmpty())
        tag += htmlAttribute("bgcolor", fields.background);
    tag += QLatin1Char('>') + fields.text;
    return {tag, QStringLiteral("</MARQUEE>"), 10};
}

} // namespace Tagomat
