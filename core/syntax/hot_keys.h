#pragma once

#include "core/documents/file_writer.h"

#include <optional>
#include <vector>

#include <QByteArray>
#include <QKeyCombination>
#include <QObject>
#include <QString>

namespace Tagomat {

// Commands of the source editor that a hot key can run. The numbers are stored in the
// hot-key file and never change meaning.
enum class EditorCommand : quint16
{
    Cut = 1,
    Copy = 2,
    Paste = 3,
    Undo = 4,
    Redo = 5,
    SelectAll = 6,
    Find = 7,
    FindNext = 8,
    FindPrevious = 9,
    Replace = 10,
    GoToLine = 11,
    DeleteLine = 12,
    DuplicateLine = 13,
    LowerCase = 14,
    UpperCase = 15,
    ToggleOvertype = 16,
    ToggleBookmark = 17,
    NextBookmark = 18,
    PreviousBookmark = 19,
    ClearBookmarks = 20,
};
inline constexpr quint16 LastEditorCommand = 20;

// What a command does, in Czech, as the properties dialog shows it.
QString editorCommandName(EditorCommand command);
// The id of the program's command that a hot key of the editor runs ("edit.cut",
// "edit.duplicateLine"); empty for a number that is no command.
QString editorCommandId(EditorCommand command);

struct HotKey
{
    EditorCommand command = EditorCommand::Cut;
    QKeyCombination keys;

    bool operator==(const HotKey&) const = default;
};

// Which key combination runs which editor command. A key combination runs at most one
// command; a command may have several keys.
//
// As a block of bytes (all numbers little-endian):
//   "TGHK"            4 bytes, magic
//   version           uint16, 1
//   count             uint16, number of entries
//   count entries     uint16 command, uint32 key (Qt::Key), uint32 modifiers (Qt bits)
// A block is valid only when its length is exactly 8 + 10 * count, every command is
// known, every key is a key, the modifiers are Shift, Ctrl, Alt, Meta or Keypad, and no
// key combination occurs twice.
class HotKeyTable
{
public:
    static HotKeyTable defaults();

    const std::vector<HotKey>& entries() const { return m_entries; }
    std::optional<EditorCommand> commandFor(QKeyCombination keys) const;
    std::vector<QKeyCombination> keysFor(EditorCommand command) const;
    // Binds the keys to the command, taking them from any command that had them.
    void bind(EditorCommand command, QKeyCombination keys);
    void unbind(QKeyCombination keys);

    QByteArray toBlock() const;
    // The table of a block, or nothing when the block is not valid.
    static std::optional<HotKeyTable> fromBlock(const QByteArray& block);

    bool operator==(const HotKeyTable&) const = default;

private:
    std::vector<HotKey> m_entries;
};

// The hot keys of the whole process, shared by every source editor.
class HotKeys : public QObject
{
    Q_OBJECT

public:
    static HotKeys& instance();

    const HotKeyTable& table() const { return m_table; }
    void setTable(const HotKeyTable& table);
    QByteArray block() const;
    // Replaces the table by that of the block; false, and nothing changed, when the
    // block is not valid.
    bool setBlock(const QByteArray& block);

Q_SIGNALS:
    void changed();

private:
    HotKeys();
    HotKeyTable m_table;
};

// The hot-key file: program folder + "/src/klavky.dat".
QString hotKeyFilePath();

// Loads the process's hot keys from the file. A file that is missing, empty, unreadable
// or not a valid block leaves the hot keys as they were; returns whether they changed.
bool loadHotKeyFile(const QString& path);
// Replaces the file's content by the process's hot-key block. A failure leaves the file
// as it was; returns whether the file was written, and if not why.
WriteOutcome saveHotKeyFile(const QString& path);

} // namespace Tagomat
