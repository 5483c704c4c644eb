/*
 * Works out the program and arguments that open an address in the user's web browser.
 * defaultBrowserCommand first turns the target into an address, then tries each colon-separated
 * entry of browserVariable. If no entry names a program the given finder resolves, it falls back
 * to the desktop's default http or https handler. defaultWebBrowserEntry looks that handler up in
 * mimeapps.list files under the DesktopFolders, and desktopEntryCommand turns its Exec line into a
 * command. Program names go through the passed-in finder, such as findExecutableOnPath. A default
 * BrowserCommand comes back when nothing resolves.
 */
#include "core/views/browser_command.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Tagomat {

// A name containing a slash is taken as a path, relative to the current folder, and must be an
// executable regular file. A bare name is searched in PATH. Either way an empty string means not
// found.
QString findExecutableOnPath(const QString& name)
{
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo info(name);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(name);
}

namespace {

// The largest desktop file or mimeapps.list read: they are a few kilobytes.
constexpr qint64 MaxDesktopFileSize = 256 * 1024;

// An unset variable reads as empty and fails the slash test too, so XDG_CONFIG_HOME unset gives
// home + "/.config".
QString folderVariable(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    // Relative paths are invalid in these variables and are ignored.
    return value.startsWith(QLatin1Char('/')) ? value : fallback;
}

// Keeps only absolute entries, so "/a:rel:/b" gives /a and /b. If none is left, including when the
// variable is unset and splits into one empty entry, the whole fallback is used without merging.
QStringList folderListVariable(const char* name, const QStringList& fallback)
{
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable(name).split(QLatin1Char(':')))
        if (folder.startsWith(QLatin1Char('/')))
            folders << folder;
    return folders.isEmpty() ? fallback : folders;
}

// "%s" stands for the address and "%%" for a percent sign.
QString expandPlaceholders(const QString& word, const QString& target, bool* placed)
{
    // Scans left to right, so "%%s" gives a literal "%s", not the address. Other "%" pairs and a
    // trailing "%" are copied unchanged. placed is only ever set, never cleared, so one flag can
    // collect the result over several words.
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] == QLatin1Char('%') && i + 1 < word.size()) {
            if (word[i + 1] == QLatin1Char('s')) {
                out += target;
                *placed = true;
                ++i;
                continue;
            }
            if (word[i + 1] == QLatin1Char('%')) {
                out += QLatin1Char('%');
                ++i;
                continue;
            }
        }
        out += word[i];
    }
    return out;
}

// The lines of a small text file; empty when it is missing, not a regular file or too
// large.
QStringList readSmallTextFile(const QString& path)
{
    // Caps the read as well as checking the size, so a file that grows after the check still
    // yields at most MaxDesktopFileSize bytes. A trailing "\r" left on a line is removed later by
    // groupValue's trimming.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxDesktopFileSize)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(MaxDesktopFileSize)).split(QLatin1Char('\n'));
}

// The value of a key in a group of a desktop-style file, or null when absent.
QString groupValue(const QStringList& lines, QLatin1String group, const QString& key)
{
    // Each header switches inGroup, so a key counts only between its group's header and the next
    // one. The first matching line wins and keys compare with case. "#" lines are skipped, and a
    // line starting with "=" is ignored because equals must be past 0.
    bool inGroup = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        if (!inGroup || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

// The installed file of a desktop entry id, searched in the data folders.
QString findDesktopEntry(const QString& id, const DesktopFolders& folders)
{
    // Only a plain file name ending in ".desktop" is searched, so the path stays inside an
    // applications folder. The user's data folder comes first, and the first existing file wins.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || !id.endsWith(QLatin1String(".desktop")))
        return {};
    QStringList dataFolders{folders.dataHome};
    dataFolders << folders.dataDirs;
    for (const QString& folder : std::as_const(dataFolders)) {
        const QString path = QDir(folder).filePath(QStringLiteral("applications/") + id);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

// The general escapes of a desktop file's string value.
QString unescapeValue(const QString& value)
{
    // Doubled backslashes stay doubled and unknown escapes keep their backslash, so execWords
    // still sees its own escapes: "a\sb" gives "a b", while "\$x" stays as it is.
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else
            out += QLatin1Char('\\') + next;
    }
    return out;
}

// The words of an Exec line: separated by blanks, a double-quoted word may hold blanks
// and the escaped characters \" \` \$ \\. Each word is paired with whether it was quoted
// (field codes stand only in unquoted words).
QList<std::pair<QString, bool>> execWords(const QString& exec)
{
    // Example: firefox "my file" %u gives firefox unquoted, then "my file" quoted, then %u
    // unquoted. A word with a quoted part in the middle, a"b c"d, becomes one quoted word, "ab
    // cd". An unclosed quote runs to the end of the line.
    QList<std::pair<QString, bool>> words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                word += exec[++i];
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                word += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord)
                words.append({word, quoted});
            word.clear();
            inWord = quoted = false;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('"')) {
            inQuotes = quoted = true;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < exec.size())
            word += exec[++i];
        else
            word += c;
    }
    if (inWord)
        words.append({word, quoted});
    return words;
}

} // namespace

// XDG_CURRENT_DESKTOP may list several desktops. Each is lowercased for the file names built from
// it, so "GNOME" leads to "gnome-mimeapps.list".
DesktopFolders DesktopFolders::fromEnvironment()
{
    const QString home = QDir::homePath();
    DesktopFolders folders;
    folders.configHome = folderVariable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    folders.configDirs = folderListVariable("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    folders.dataHome = folderVariable("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    folders.dataDirs = folderListVariable(
        "XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    for (const QString& desktop :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.currentDesktop << desktop.toLower();
    return folders;
}

QString browserAddress(const QString& target)
{
    const QUrl url(target);
    if (url.isValid() && url.scheme().size() > 1 && !target.startsWith(QLatin1Char('/')))
        return target;
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

QString defaultWebBrowserEntry(const DesktopFolders& folders)
{
    // The order the desktop reads its lists in: the user's configuration, the system's
    // configuration, then the user's and the system's data; in each folder the current
    // desktop's own list before the common one.
    QStringList lists;
    const auto addFolder = [&lists, &folders](const QString& folder) {
        for (const QString& desktop : folders.currentDesktop)
            lists << QDir(folder).filePath(desktop + QStringLiteral("-mimeapps.list"));
        lists << QDir(folder).filePath(QStringLiteral("mimeapps.list"));
    };
    addFolder(folders.configHome);
    for (const QString& folder : folders.configDirs)
        addFolder(folder);
    addFolder(folders.dataHome + QStringLiteral("/applications"));
    for (const QString& folder : folders.dataDirs)
        addFolder(folder + QStringLiteral("/applications"));

    // https is tried in every list before http. The ids within a value are tried left to right,
    // and a default that names an uninstalled entry falls through to the next id or list.
    for (const QString& scheme :
         {QStringLiteral("x-scheme-handler/https"), QStringLiteral("x-scheme-handler/http")}) {
        for (const QString& list : std::as_const(lists)) {
            const QString value =
                groupValue(readSmallTextFile(list), QLatin1String("Default Applications"), scheme);
            for (const QString& id : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString path = findDesktopEntry(id.trimmed(), folders);
                if (!path.isEmpty())
                    return path;
            }
        }
    }
    return {};
}

BrowserCommand desktopEntryCommand(const QString& entryPath, const QString& address,
                                   const ExecutableFinder& find)
{
    const QString exec = groupValue(readSmallTextFile(entryPath), QLatin1String("Desktop Entry"),
                                    QStringLiteral("Exec"));
    QList<std::pair<QString, bool>> words = execWords(unescapeValue(exec));
    if (words.isEmpty())
        return {};
    const QString program = find(words.takeFirst().first);
    if (program.isEmpty())
        return {};
    const QUrl url(address);
    const QString file = url.isLocalFile() ? url.toLocalFile() : address;
    QStringList arguments;
    bool placed = false;
    for (const auto& [word, quoted] : std::as_const(words)) {
        if (quoted) {
            arguments << word;
            continue;
        }
        // A field code alone takes the whole word; the others (icon, name, location,
        // deprecated ones) are dropped.
        if (word == QLatin1String("%u") || word == QLatin1String("%U")) {
            arguments << address;
            placed = true;
            continue;
        }
        if (word == QLatin1String("%f") || word == QLatin1String("%F")) {
            arguments << file;
            placed = true;
            continue;
        }
        QString out;
        // Any other "%" pair is dropped except "%%", which gives "%": "--class=%c" becomes
        // "--class=". A word left empty, such as a lone "%i", is not passed at all.
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word[i] != QLatin1Char('%') || i + 1 == word.size()) {
                out += word[i];
                continue;
            }
            const QChar code = word[++i];
            if (code == QLatin1Char('%'))
                out += QLatin1Char('%');
        }
        if (!out.isEmpty())
            arguments << out;
    }
    if (!placed)
        arguments << address;
    return {program, arguments};
}

// The first entry whose program resolves wins. With "nosuch:chromium --new-window %s", chromium
// runs with "--new-window" and the address. Entries split with shell-like quoting, and one without
// %s gets the address appended.
BrowserCommand defaultBrowserCommand(const QString& browserVariable, const QString& target,
                                     const DesktopFolders& folders, const ExecutableFinder& find)
{
    const QString address = browserAddress(target);
    for (const QString& entry : browserVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        QStringList words = QProcess::splitCommand(entry);
        if (words.isEmpty())
            continue;
        const QString program = find(words.takeFirst());
        if (program.isEmpty())
            continue;
        bool placed = false;
        for (QString& word : words)
            word = expandPlaceholders(word, address, &placed);
        if (!placed)
            words << address;
        return {program, words};
    }
    const QString entry = defaultWebBrowserEntry(folders);
    return entry.isEmpty() ? BrowserCommand{} : desktopEntryCommand(entry, address, find);
}

} // namespace Tagomat
