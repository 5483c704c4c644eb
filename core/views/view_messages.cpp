/*
 * Holds the fixed message texts the views show, and builds the preview tab's warnings for a
 * document from its caption. previewWarnings checks the caption for the PHP extension first and
 * then the ASP one. It adds one message for each match, and every message ends with the shared
 * second line.
 */
#include "core/views/view_messages.h"

namespace Tagomat {

namespace {

// Appended after a CR LF break to every preview warning, so each one carries the same closing hint
// about the program settings.
const QString SecondLine =
    QStringLiteral("\r\n(Této otravné hlášky se zbavíte v nastavení programu)");

} // namespace

const QString EditErrorTitle = QStringLiteral("Chyba v kódu !");
const QString EditErrorText =
    QStringLiteral("V kódu editovaného dokumentu je jedna z následujících chyb....\r\n"
                   "1.Stránka používá tagy <Frameset..\r\n"
                   "2.Jsou zdvojeny tagy <head> nebo <body>\r\n"
                   "3.Je zdvojen tag <html>\r\n"
                   "Do odstranění chyb nelze provádět editaci ve vizuálním módu");
const QString TakeBackFailedMessage =
    QStringLiteral("Vnitřní chyba - nebylo možné načíst provedené změny");
const QString WorkingCopyFailedMessage =
    QStringLiteral("FEDI_03 - nepodařilo se zapsat dočasný soubor.");

QStringList previewWarnings(const QString& caption, bool warn)
{
    QStringList messages;
    // When warnings are switched off, the list comes back empty whatever the caption holds.
    if (!warn)
        return messages;
    // This is a substring test, not a test of the ending, and it ignores case. So "INDEX.PHP"
    // matches, and so does a caption with ".php" anywhere in it. A caption that holds both
    // extensions yields two messages.
    if (caption.contains(QLatin1String(".php"), Qt::CaseInsensitive))
        messages << QStringLiteral("Dokumenty typu *.php nemusí být v náhledu správně zobrazeny "
                                   "(kód není aktivní).") +
                        SecondLine;
    if (caption.contains(QLatin1String(".asp"), Qt::CaseInsensitive))
        messages << QStringLiteral("Dokumenty typu *.asp nemusí v náhledu správně fungovat (kód "
                                   "není aktivní).") +
                        SecondLine;
    return messages;
}

} // namespace Tagomat
