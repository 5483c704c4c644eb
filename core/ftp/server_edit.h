#pragma once

#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Tagomat {

// What a remote file looked like when it was last seen: whether it was there, its size and
// its modification time (either may be unknown: -1, an invalid time).
struct RemoteStamp
{
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;

    bool operator==(const RemoteStamp&) const = default;
};

namespace ServerEdit {

// The name of the change list kept in every server folder that received a save.
inline constexpr char ChangeListName[] = "sezn_hs.dat";

// The caption of the n-th document opened from a server in this run: "FTP_<n>_tmp.htm".
QString documentCaption(int n);

// The time of a save as the change list and the FTP panel write it ("dd.MM.yyyy HH:mm:ss").
QString dateText(const QDateTime& when);
QString timeText(const QDateTime& when);

// One entry of the change list: name + "  upraven: " + date + " " + time + "*".
QString changeListEntry(const QString& fileName, const QDateTime& when);

// The change list after a save of fileName at when. The entry whose name is exactly
// fileName is replaced in place (a.htm never matches the entry of data.htm); without one,
// CR LF + the new entry is appended. Empty when that entry has no closing "*": the list is
// then left as it is.
std::optional<QString> updateChangeList(const QString& list, const QString& fileName,
                                        const QDateTime& when);

// The change list as it is stored: 8-bit text (windows-1250) followed by CR LF, and read
// back.
QByteArray changeListBytes(const QString& list);
QString changeListText(const QByteArray& bytes);

// Whether the file on the server is no longer the one that was opened: it is there and its
// size or modification time differs from those seen at opening. A file that is gone is
// no conflict (nothing would be overwritten); a value unknown on either side is not compared.
bool changedOnServer(const RemoteStamp& opened, const RemoteStamp& now);

// The name an upload is first written under in the page's folder:
// "." + fileName + ".tagomat-" + token + ".tmp", token being "<pid>-<8 hexadecimal digits>".
QString uploadName(const QString& fileName, const QString& token);
// Whether a name in a server folder is one that uploadName makes (and nothing else): what a
// broken upload leaves behind.
bool isUploadLeftover(const QString& name);

// The text shown as where a saved document came from ("Text2").
QString originText(const QString& fileName, const QString& folderText, const QString& openedText);

} // namespace ServerEdit

} // namespace Tagomat
