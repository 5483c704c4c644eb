/*
 * Turns the raw bytes of a remote folder listing into RemoteEntry values, either from the MLSD
 * fact format or from a LIST answer in Unix or Windows layout. Both parsers share linesOf(), which
 * splits at LF, strips a trailing CR and drops empty lines, and isSelfOrParent(), which drops "."
 * and "..". A line that cannot be parsed is skipped rather than ending the parse, and every folder
 * gets size -1.
 */
#include "core/ftp/ftp_listing.h"

#include <QRegularExpression>

namespace Tagomat::FtpListing {

namespace {

// Listings are read as UTF-8 (what servers send for names outside ASCII today).
QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    }
    return lines;
}

bool isSelfOrParent(const QString& name)
{
    return name == QLatin1String(".") || name == QLatin1String("..");
}

} // namespace

QList<RemoteEntry> parseMachineListing(const QByteArray& bytes)
{
    QList<RemoteEntry> entries;
    for (const QString& line : linesOf(bytes)) {
        // The first blank separates the facts from the name, so a name containing blanks is kept
        // whole: "type=file;size=12; my page.html" gives the name "my page.html".
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        if (space < 0)
            continue;
        RemoteEntry entry;
        entry.name = line.mid(space + 1);
        QString type;
        for (const QString& fact : line.left(space).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype eq = fact.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            // Fact names and the type value are compared without case, so "Type=DIR" counts as a
            // folder.
            const QString key = fact.left(eq).toLower();
            const QString value = fact.mid(eq + 1);
            if (key == QLatin1String("type"))
                type = value.toLower();
            else if (key == QLatin1String("size"))
                entry.size = value.toLongLong();
        }
        if (type == QLatin1String("cdir") || type == QLatin1String("pdir") ||
            entry.name.isEmpty() || isSelfOrParent(entry.name))
            continue;
        // Any other type, or a missing one, is listed as a file, keeping the size fact's value or
        // -1 when there is none.
        entry.isDirectory = type == QLatin1String("dir");
        if (entry.isDirectory)
            entry.size = -1;
        entries << entry;
    }
    return entries;
}

QList<RemoteEntry> parseList(const QByteArray& bytes)
{
    // Unix: type and permissions, links, owner (and group), size, month, day, time or
    // year, then one blank and the name.
    static const QRegularExpression unixLine(
        QStringLiteral("^([-dlbcps])[-rwxsStTlL+.@]{9,}\\s+\\d+\\s+(?:\\S+\\s+)*?(\\d+)\\s+"
                       "([A-Za-z]{3})\\s+(\\d{1,2})\\s+(\\d{1,2}:\\d{2}|\\d{4}) (.+)$"));
    // Windows: date, time, "<DIR>" or the size, the name.
    static const QRegularExpression windowsLine(
        QStringLiteral("^(\\d{1,2}-\\d{1,2}-\\d{2,4})\\s+(\\d{1,2}:\\d{2}(?:[AaPp][Mm])?)\\s+(<DIR>"
                       "|\\d+)\\s+(.+)$"));
    QList<RemoteEntry> entries;
    for (const QString& line : linesOf(bytes)) {
        RemoteEntry entry;
        // The Unix pattern is tried first; its lazy run of owner and group fields makes the size
        // the last number before the month, so "-rw-r--r-- 1 u g 4096 Jan 1 12:00 a b" gives size
        // 4096 and the name "a b".
        if (const QRegularExpressionMatch m = unixLine.match(line); m.hasMatch()) {
            entry.isDirectory = m.captured(1) == QLatin1String("d");
            entry.size = entry.isDirectory ? -1 : m.captured(2).toLongLong();
            entry.name = m.captured(6);
            // For a link the name is cut at " -> ", so "www -> public_html" gives "www".
            if (m.captured(1) == QLatin1String("l")) {
                const qsizetype arrow = entry.name.indexOf(QLatin1String(" -> "));
                if (arrow >= 0)
                    entry.name.truncate(arrow);
            }
        } else if (const QRegularExpressionMatch w = windowsLine.match(line); w.hasMatch()) {
            entry.isDirectory = w.captured(3) == QLatin1String("<DIR>");
            entry.size = entry.isDirectory ? -1 : w.captured(3).toLongLong();
            // The blanks before the name are taken up by the pattern, while blanks inside the name
            // stay part of it.
            entry.name = w.captured(4);
        } else {
            continue;
        }
        if (entry.name.isEmpty() || isSelfOrParent(entry.name))
            continue;
        entries << entry;
    }
    return entries;
}

} // namespace Tagomat::FtpListing
