/*
 * Builds and parses the change list kept in each server folder, decides whether a server file
 * changed since it was opened, and names temporary uploads. updateChangeList walks the list one
 * entry at a time, using '*' as the entry terminator and the marker to end each name.
 * changeListBytes and changeListText wrap the list in windows-1250 with one trailing CR LF.
 */
#include "core/ftp/server_edit.h"

#include "core/documents/text_codec.h"

#include <QRegularExpression>
#include <QStringList>

namespace Tagomat::ServerEdit {

namespace {
const QString Marker = QStringLiteral("  upraven: ");
const QString CrLf = QStringLiteral("\r\n");
} // namespace

QString documentCaption(int n)
{
    return QStringLiteral("FTP_%1_tmp.htm").arg(n);
}

QString dateText(const QDateTime& when)
{
    return when.toString(QStringLiteral("dd.MM.yyyy"));
}

QString timeText(const QDateTime& when)
{
    return when.toString(QStringLiteral("HH:mm:ss"));
}

QString changeListEntry(const QString& fileName, const QDateTime& when)
{
    return fileName + Marker + dateText(when) + QLatin1Char(' ') + timeText(when) +
           QLatin1Char('*');
}

std::optional<QString> updateChangeList(const QString& list, const QString& fileName,
                                        const QDateTime& when)
{
    const QString entry = changeListEntry(fileName, when);
    // Entries end with "*"; an entry's name starts after the line breaks (and blanks) that
    // follow the previous "*" and ends at "  upraven: ".
    qsizetype start = 0;
    // Each pass covers one entry: skip the line breaks, then find the next '*' and marker. A
    // marker past that '*' belongs to a later entry, so it cannot name this one.
    while (start < list.size()) {
        qsizetype nameStart = start;
        while (nameStart < list.size() &&
               (list.at(nameStart) == QLatin1Char('\r') || list.at(nameStart) == QLatin1Char('\n')))
            ++nameStart;
        const qsizetype end = list.indexOf(QLatin1Char('*'), nameStart);
        const qsizetype marker = list.indexOf(Marker, nameStart);
        const bool named = marker >= 0 && (end < 0 || marker < end) &&
                           QStringView(list).mid(nameStart, marker - nameStart) == fileName;
        if (named) {
            if (end < 0)
                return std::nullopt; // an entry without its end: the list is left alone
            QString updated = list;
            // Replaces everything from the name through the '*', keeping the line break before it.
            updated.replace(nameStart, end + 1 - nameStart, entry);
            return updated;
        }
        if (end < 0)
            break;
        start = end + 1;
    }
    // With no match, including an empty list, CR LF and the entry are appended, so an empty list
    // yields a leading line break.
    return list + CrLf + entry;
}

QByteArray changeListBytes(const QString& list)
{
    return toWindows1250(list + CrLf);
}

QString changeListText(const QByteArray& bytes)
{
    QString text = fromWindows1250(bytes);
    // Removes only the one CR LF that changeListBytes appends.
    if (text.endsWith(CrLf))
        text.chop(2);
    return text;
}

bool changedOnServer(const RemoteStamp& opened, const RemoteStamp& now)
{
    if (!now.exists)
        return false;
    if (!opened.exists)
        return true; // made on the server since the page was opened
    // Sizes are compared only when both are known (not -1), and times only when both are valid.
    if (opened.size >= 0 && now.size >= 0 && opened.size != now.size)
        return true;
    return opened.modified.isValid() && now.modified.isValid() && opened.modified != now.modified;
}

QString uploadName(const QString& fileName, const QString& token)
{
    return QLatin1Char('.') + fileName + QStringLiteral(".tagomat-") + token +
           QStringLiteral(".tmp");
}

bool isUploadLeftover(const QString& name)
{
    // Requires a leading dot, a non-empty name, digits, a hyphen, exactly eight lowercase hex
    // digits and ".tmp".
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("\\..+\\.tagomat-[0-9]+-[0-9a-f]{8}\\.tmp")));
    return pattern.match(name).hasMatch();
}

QString originText(const QString& fileName, const QString& folderText, const QString& openedText)
{
    return QStringLiteral("Soubor: ") + fileName + CrLf + QStringLiteral("Umístění: ") +
           folderText + CrLf + openedText;
}

} // namespace Tagomat::ServerEdit
