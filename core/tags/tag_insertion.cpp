/*
 * Applies Insert and Wrap tag actions to a plain string and its selection, and returns the new
 * text and caret. Both paths first order and clamp the selection ends in normalised, then share
 * replaceRange, which splices in the fragment and asks caretAfterInsertion where the caret goes.
 * The caret is measured in the new text from the end of the inserted fragment, moved back
 * caretBack characters but held on the fragment's last line.
 */
#include "core/tags/tag_insertion.h"

#include <algorithm>

namespace Tagomat {

namespace {

struct Range
{
    qsizetype start;
    qsizetype end;
};

Range normalised(const QString& text, qsizetype a, qsizetype b)
{
    // Both ends are clamped to [0, text.size()] after ordering; for example, ends 10 and -3 on a
    // 5-character text give {0, 5}.
    const auto clamp = [&](qsizetype v) { return std::clamp<qsizetype>(v, 0, text.size()); };
    return {clamp(std::min(a, b)), clamp(std::max(a, b))};
}

InsertionResult replaceRange(const QString& text, Range range, const QString& inserted,
                             int caretBack)
{
    InsertionResult result;
    result.text = text.left(range.start) + inserted + text.mid(range.end);
    // The caret is computed on the spliced text, starting at the end of the fragment, range.start
    // + inserted.size().
    result.caret = caretAfterInsertion(result.text, range.start + inserted.size(), caretBack);
    return result;
}

} // namespace

qsizetype caretAfterInsertion(const QString& text, qsizetype insertionEnd, int caretBack)
{
    insertionEnd = std::clamp<qsizetype>(insertionEnd, 0, text.size());
    qsizetype lineStart = insertionEnd;
    // Walks back to the character after the nearest \n or \r. Both are tested, so CRLF, a lone CR
    // or a lone LF all stop it.
    while (lineStart > 0 && text[lineStart - 1] != QLatin1Char('\n') &&
           text[lineStart - 1] != QLatin1Char('\r'))
        --lineStart;
    // The larger value wins, so the caret never crosses a line start. For example, in "ab\r\n</P>"
    // with insertionEnd 8 and caretBack 20, lineStart is 4, so the caret is 4.
    return std::max(lineStart, insertionEnd - std::max(caretBack, 0));
}

InsertionResult insertTag(const QString& text, qsizetype selStart, qsizetype selEnd,
                          const QString& inserted, int caretBack)
{
    return replaceRange(text, normalised(text, selStart, selEnd), inserted, caretBack);
}

InsertionResult wrapTag(const QString& text, qsizetype selStart, qsizetype selEnd,
                        const QString& before, const QString& after, int caretBack)
{
    const Range range = normalised(text, selStart, selEnd);
    // The selected text is copied out before replaceRange drops that range, then put back between
    // before and after.
    const QString selected = text.mid(range.start, range.end - range.start);
    return replaceRange(text, range, before + selected + after, caretBack);
}

std::optional<InsertionResult> applyInsertion(const QString& text, qsizetype selStart,
                                              qsizetype selEnd, const TagAction& action)
{
    switch (action.kind) {
    case TagActionKind::Insert:
        return insertTag(text, selStart, selEnd, action.text, action.caretBack);
    case TagActionKind::Wrap:
        return wrapTag(text, selStart, selEnd, action.text, action.after, action.caretBack);
    default:
        // Every kind other than Insert and Wrap leaves the text alone and is reported as nullopt.
        return std::nullopt;
    }
}

} // namespace Tagomat
