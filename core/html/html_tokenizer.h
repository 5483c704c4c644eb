#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace Tagomat {

// One piece of an HTML text, cut where a browser's tokenizer cuts it. The visual
// editing control uses the pieces to check a page before editing and to carry the
// changes made in the visual editor back into the source with the fewest bytes
// changed; it never builds a document tree of its own.
struct HtmlToken
{
    enum Kind
    {
        Text,
        StartTag,
        EndTag,
        Comment, // also "<?...>", "<![CDATA[...]]>" and other bogus comments
        Doctype
    };
    Kind kind = Text;
    qsizetype begin = 0; // offsets into the tokenized text
    qsizetype end = 0;
    QString name;         // lower-case name of a start or end tag
    bool rawText = false; // text of script, style and the like: no character references

    qsizetype size() const { return end - begin; }
};

QList<HtmlToken> tokenizeHtml(QStringView html);

// The characters of a text token as a browser reads them: CR LF and CR become LF,
// character references are replaced. starts[i] is the offset in the source of the
// i-th character; starts has one entry more than text, the token's end.
struct HtmlTextChars
{
    QString text;
    QList<qsizetype> starts;
};

HtmlTextChars decodeHtmlText(QStringView html, const HtmlToken& token);

// False for a page the visual editor cannot edit: one that uses a frameset, or
// doubles its <html>, <head> or <body> tag.
bool isVisuallyEditable(QStringView html);

} // namespace Tagomat
