/*
 * Builds the background sound and page transition fragments, along with the pages and script for
 * the transition dialog's sample view. revealTransition makes the one meta tag shared by the
 * inserted fragment and the sample page. For the preview, transitionSampleScript turns the effect
 * number into two CSS keyframes, a clip path from holeFrame or animationOf or an opacity fade. It
 * returns a script that animates the page body with them.
 */
#include "core/fragments/sound_transition_fragment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Tagomat {

InsertFragment buildBackgroundSound(const BackgroundSoundFields& f)
{
    return {QStringLiteral("<BGSOUND") + htmlAttribute("src", f.path) +
                htmlAttribute("loop", f.repeat) + QStringLiteral(">"),
            0};
}

SoundKind soundKind(const QString& path)
{
    // ".wav" is tested first, so "a.wav.mid" counts as wave; "x.midi" also matches ".mid".
    if (path.contains(QLatin1String(".wav"), Qt::CaseInsensitive))
        return SoundKind::Wave;
    if (path.contains(QLatin1String(".mid"), Qt::CaseInsensitive))
        return SoundKind::Midi;
    return SoundKind::None;
}

namespace {

QString revealTransition(const QString& duration, const QString& effect)
{
    // Duration "2" and effect "12" give "revealTrans(Duration=2.0,Transition=12)".
    return QStringLiteral("<meta http-equiv=\"Page-Enter\" content=\"revealTrans(Duration=") +
           duration + QStringLiteral(".0,Transition=") + effect + QStringLiteral(")\">");
}

// The animated property and its values at the start and at the end.
struct Animation
{
    const char* property;
    const char* from;
    const char* to;
};

// A rectangle with a rectangular hole, as one even-odd polygon: the hole shrinks to
// nothing as the page closes in from its edges.
constexpr char FrameWithHole[] =
    "polygon(evenodd, 0% 0%, 100% 0%, 100% 100%, 0% 100%, 0% 0%, %1 %2, %3 %2, %3 %4, %1 %4, "
    "%1 %2)";

// Only reached for effects other than 0, 2, 13 and 15; any number without its own case, 12
// included, gets the fade.
Animation animationOf(int effect)
{
    switch (effect) {
    case 1: // box out
        return {"clipPath", "inset(50% 50% 50% 50%)", "inset(0% 0% 0% 0%)"};
    case 3: // circle out
        return {"clipPath", "circle(0% at 50% 50%)", "circle(75% at 50% 50%)"};
    case 4: // wipe up
        return {"clipPath", "inset(100% 0% 0% 0%)", "inset(0% 0% 0% 0%)"};
    case 5: // wipe down
        return {"clipPath", "inset(0% 0% 100% 0%)", "inset(0% 0% 0% 0%)"};
    case 6: // wipe right
        return {"clipPath", "inset(0% 100% 0% 0%)", "inset(0% 0% 0% 0%)"};
    case 7: // wipe left
        return {"clipPath", "inset(0% 0% 0% 100%)", "inset(0% 0% 0% 0%)"};
    case 14: // split vertical out
        return {"clipPath", "inset(0% 50% 0% 50%)", "inset(0% 0% 0% 0%)"};
    case 16: // split horizontal out
        return {"clipPath", "inset(50% 0% 50% 0%)", "inset(0% 0% 0% 0%)"};
    default: // dissolve, blinds, checkerboards, strips and bars: a fade
        return {"opacity", "0", "1"};
    }
}

// Fills %1 to %4 with the hole's left, top, right and bottom edges; the outer rectangle spans the
// page, and even-odd leaves the hole outside the clip.
QString holeFrame(const char* left, const char* top, const char* right, const char* bottom)
{
    return QString::fromLatin1(FrameWithHole)
        .arg(QLatin1String(left), QLatin1String(top), QLatin1String(right), QLatin1String(bottom));
}

} // namespace

InsertFragment buildTransitionTag(const QString& duration, const QString& effect)
{
    return {revealTransition(duration, effect), 0};
}

QString transitionWorkingPage()
{
    return QStringLiteral("<html><head></head><BODY BGCOLOR=#ffffff>Pracuji...</html>");
}

QString transitionSamplePage(const QString& duration, const QString& effect)
{
    return QStringLiteral("<html><head>") + revealTransition(duration, effect) +
           QStringLiteral("</head><BODY BGCOLOR=#8800ff></html>");
}

// Effect "23" with randomEffect 30 plays effect 22; duration "1.5" animates for 1500 ms.
QString transitionSampleScript(const QString& duration, const QString& effect, int randomEffect)
{
    bool effectOk = false;
    int number = effect.trimmed().toInt(&effectOk);
    bool durationOk = false;
    double seconds = duration.trimmed().toDouble(&durationOk);
    // A non-numeric, negative or above-23 effect falls back to 12, which animationOf plays as the
    // fade.
    if (!effectOk || number < 0 || number > RandomTransition)
        number = 12;
    if (number == RandomTransition)
        number = qBound(0, randomEffect, RandomTransition - 1);
    // !(seconds > 0) also rejects NaN; any duration outside (0, 60] becomes two seconds.
    if (!durationOk || !(seconds > 0) || seconds > 60)
        seconds = 2;

    QString from;
    QString to;
    QString property;
    switch (number) {
    case 0: // box in
    case 2: // circle in
        property = QStringLiteral("clipPath");
        // From a hole over the whole page, so nothing shows, to a hole shrunk to the centre point,
        // so the whole body shows.
        from = holeFrame("0%", "0%", "100%", "100%");
        to = holeFrame("50%", "50%", "50%", "50%");
        break;
    // Split in shrinks the hole to the vertical centre line; case 15 shrinks it to the horizontal
    // one.
    case 13: // split vertical in
        property = QStringLiteral("clipPath");
        from = holeFrame("0%", "0%", "100%", "100%");
        to = holeFrame("50%", "0%", "50%", "100%");
        break;
    case 15: // split horizontal in
        property = QStringLiteral("clipPath");
        from = holeFrame("0%", "0%", "100%", "100%");
        to = holeFrame("0%", "50%", "100%", "50%");
        break;
    default: {
        const Animation a = animationOf(number);
        property = QString::fromLatin1(a.property);
        from = QString::fromLatin1(a.from);
        to = QString::fromLatin1(a.to);
    }
    }
    const QJsonArray frames = {QJsonObject{{property, from}}, QJsonObject{{property, to}}};
    // The script returns false when the page has no body yet, and true once the animation starts;
    // fill 'both' holds the first frame before it and the last frame after it.
    const QString keyframes =
        QString::fromUtf8(QJsonDocument(frames).toJson(QJsonDocument::Compact));
    // The old page's white stays behind the body, which alone is animated.
    return QStringLiteral(
               "(function(){var b=document.body;if(!b)return false;"
               "document.documentElement.style.background='#ffffff';"
               "document.documentElement.style.height='100%';"
               "b.style.margin='0';b.style.minHeight='100%';b.style.background='#8800ff';"
               "b.animate(%1,{duration:%2,fill:'both'});return true;})()")
        .arg(keyframes)
        .arg(qRound(seconds * 1000));
}

} // namespace Tagomat
