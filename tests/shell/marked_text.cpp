#include "marked_text.h"

namespace MarkedText {

Document parse(const QString& marked)
{
    Document d;
    d.selStart = marked.indexOf(kSelectionStart);
    d.selEnd = marked.indexOf(kSelectionEnd) - 1;
    d.text = marked;
    d.text.remove(kSelectionStart).remove(kSelectionEnd);
    return d;
}

QString render(const Tagomat::InsertionResult& result)
{
    QString text = result.text;
    return text.insert(result.caret, kCaret);
}

} // namespace MarkedText
