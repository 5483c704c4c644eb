/*
 * Builds the text that the frameset, inline frame, form button and text area dialogs insert or
 * wrap, each from its own fields alone. Multi-line text is joined with CR LF, and caretBack places
 * the caret relative to the end of what is written.
 */
#include "core/fragments/frame_form_fragment.h"

#include <QStringList>

namespace Tagomat {

InsertFragment buildFrameset(const FramesetFields& f)
{
    // With the border on, the attribute is left out; with it off, border="0" is added.
    const QString border = f.border ? QString() : QStringLiteral(" border=\"0\"");
    // Both frames get the same parts: noresize unless floating, and scrolling="no" unless
    // scrolling, so neither ticked gives ` noresize scrolling="no"`.
    const QString frameParts = (f.floating ? QString() : QStringLiteral(" noresize")) +
                               (f.scrolling ? QString() : QStringLiteral(" scrolling=\"no\""));
    const QString split = f.vertical ? QStringLiteral("cols") : QStringLiteral("rows");
    const QStringList names = f.vertical
                                  ? QStringList{QStringLiteral("leva"), QStringLiteral("prava")}
                                  : QStringList{QStringLiteral("horni"), QStringLiteral("dolni")};
    // Vertical with shares 30 and 70 starts with <FRAMESET cols="30,70">, and the frames are named
    // leva and prava.
    const QStringList lines = {
        QStringLiteral("<FRAMESET ") + split + QStringLiteral("=\"") + f.first + QLatin1Char(',') +
            f.second + QStringLiteral("\"") + border + QStringLiteral(">"),
        QStringLiteral("<FRAME name=\"") + names[0] + QStringLiteral("\"") + frameParts +
            QStringLiteral(">"),
        QStringLiteral("<FRAME name=\"") + names[1] + QStringLiteral("\"") + frameParts +
            QStringLiteral(">"),
        QStringLiteral("<NOFRAMES>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("<p>Tyto stránky používají rámce,které Váš browser nepodporuje.</p>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</NOFRAMES>"),
        QStringLiteral("</FRAMESET>"),
    };
    // There is no break after the last line, and caretBack 0 leaves the caret at the end.
    return {lines.join(QLatin1String(CrLf)), 0};
}

WrapFragment buildInlineFrame(const InlineFrameFields& f)
{
    QString scrolling;
    switch (f.scrolling) {
    case FrameScrolling::Yes:
        scrolling = QStringLiteral("yes");
        break;
    case FrameScrolling::No:
        scrolling = QStringLiteral("no");
        break;
    case FrameScrolling::Auto:
        scrolling = QStringLiteral("auto");
        break;
    }
    const QString unit = f.percent ? QStringLiteral("%") : QStringLiteral("px");
    // name and scrolling are written without quotes, while src, width and height go through
    // htmlAttribute; width "95" in percent gives width="95%". caretBack 9 is the length of
    // "</IFRAME>".
    return {QStringLiteral("<IFRAME name=") + f.name + QStringLiteral(" scrolling=") + scrolling +
                htmlAttribute("src", f.source) + QStringLiteral(" frameBorder=") +
                (f.border ? QStringLiteral("yes") : QStringLiteral("no")) +
                htmlAttribute("width", f.width + unit) + htmlAttribute("height", f.height + unit) +
                QStringLiteral(">"),
            QStringLiteral("</IFRAME>"), 9};
}

InsertFragment buildFormButton(FormButton button, const QString& name, const QString& alignment)
{
    QString start;
    switch (button) {
    case FormButton::CheckBox:
        start = QStringLiteral("<INPUT type=\"Checkbox\"") + htmlAttribute("name", name);
        break;
    case FormButton::Reset:
        start = QStringLiteral("<INPUT type=\"reset\"") + htmlAttribute("name", name) +
                QStringLiteral(" value=\"Vymazat\"");
        break;
    case FormButton::Submit:
        start = QStringLiteral("<INPUT type=\"Submit\"") + htmlAttribute("name", name) +
                QStringLiteral(" value=\"Odeslat\"");
        break;
    }
    // Every button ends with the align attribute; Submit with "ok" and "left" gives <INPUT
    // type="Submit" name="ok" value="Odeslat" align="left">.
    return {start + htmlAttribute("align", alignment) + QStringLiteral(">"), 0};
}

InsertFragment buildTextArea(const TextAreaFields& f)
{
    // caretBack 11 is the length of "</TEXTAREA>", so the caret sits between the two tags.
    return {QStringLiteral("<TEXTAREA") + htmlAttribute("name", f.name) +
                htmlAttribute("cols", f.columns) + htmlAttribute("rows", f.rows) +
                QStringLiteral("></TEXTAREA>"),
            11};
}

} // namespace Tagomat
