// Fuzz target for the HTML tokenizer and the merge of visual changes: the input is
// cut into a source, a loaded and an edited page at two NUL bytes.

#include "core/html/html_merge.h"
#include "core/html/html_tokenizer.h"

#include <cstdlib>

#include <QString>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = bytes.split('\0');
    const QString source = QString::fromUtf8(parts.value(0));
    const QString loaded = QString::fromUtf8(parts.value(1));
    const QString edited = QString::fromUtf8(parts.value(2));

    // Tokens cover the text without gaps; decoded characters point into their token.
    qsizetype at = 0;
    for (const Tagomat::HtmlToken& t : Tagomat::tokenizeHtml(source)) {
        check(t.begin == at && t.end > t.begin);
        at = t.end;
        if (t.kind == Tagomat::HtmlToken::Text) {
            const Tagomat::HtmlTextChars chars = Tagomat::decodeHtmlText(source, t);
            check(chars.starts.size() == chars.text.size() + 1);
            for (qsizetype i = 0; i + 1 < chars.starts.size(); ++i)
                check(chars.starts[i] >= t.begin && chars.starts[i] <= chars.starts[i + 1]);
            check(chars.starts.last() == t.end);
        }
    }
    check(at == source.size());
    Tagomat::isVisuallyEditable(source);

    // An unchanged page leaves the source as it is.
    check(Tagomat::mergeVisualChanges(source, loaded, loaded, false) == source);
    Tagomat::mergeVisualChanges(source, loaded, edited, false);
    Tagomat::mergeVisualChanges(source, loaded, edited, true);
    return 0;
}
