#include "checks/page_check.h"

#include <mutex>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

namespace Tagomat {

namespace {

Bool TIDY_CALL takeMessage(TidyMessage message)
{
    auto* problems = static_cast<QList<CheckProblem>*>(tidyGetAppData(tidyGetMessageDoc(message)));
    QString prefix;
    switch (tidyGetMessageLevel(message)) {
    case TidyWarning:
    case TidyAccess:
        prefix = QStringLiteral("Varování: ");
        break;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        prefix = QStringLiteral("Chyba: ");
        break;
    default:
        return no; // information and summaries: neither listed nor printed
    }
    // Tidy counts lines and columns from 1; a message about the whole page has none.
    const int line = std::max(0, tidyGetMessageLine(message) - 1);
    const int column = std::max(0, tidyGetMessageColumn(message) - 1);
    problems->append({line, column, prefix + QString::fromUtf8(tidyGetMessage(message))});
    return no; // listed here, never printed
}

} // namespace

QList<CheckProblem> checkPageMarkup(const QString& html)
{
    // Tidy keeps its language and some tables for the whole process: one check at a time.
    static std::mutex tidyLock;
    const std::lock_guard lock(tidyLock);

    QList<CheckProblem> problems;
    QByteArray utf8 = html.toUtf8();
    TidyDoc doc = tidyCreate();
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(doc, &errors); // whatever tidy still reports goes here, not to stderr
    tidySetAppData(doc, &problems);
    tidySetMessageCallback(doc, takeMessage);
    tidySetInCharEncoding(doc, "utf8");
    tidyOptSetInt(doc, TidyShowErrors, 1000000);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetBool(doc, TidyShowInfo, no);
    tidyOptSetBool(doc, TidyQuiet, yes);
    // A tab is one column, as the editor counts it.
    tidyOptSetInt(doc, TidyTabSize, 1);

    TidyBuffer input;
    tidyBufInit(&input);
    tidyBufAttach(&input, reinterpret_cast<byte*>(utf8.data()), uint(utf8.size()));
    tidyParseBuffer(doc, &input);
    tidyBufDetach(&input);

    tidyRelease(doc);
    tidyBufFree(&errors);
    sortProblems(problems);
    return problems;
}

} // namespace Tagomat
