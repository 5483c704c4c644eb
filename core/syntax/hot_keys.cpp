/*
 * Keeps the editor's key bindings: a table of command and key-combination pairs, its default set,
 * and a binary block that stores the table in a file. HotKeyTable does the lookups and edits and
 * converts to and from the block; HotKeys holds the one program-wide table and emits changed when
 * it is replaced. loadHotKeyFile goes through setBlock, so a block that fails any check leaves the
 * current table in place, and saveHotKeyFile writes the block of the current table.
 */
#include "core/syntax/hot_keys.h"

#include "core/documents/document_file.h"
#include "core/documents/file_writer.h"
#include "core/files/bounded_read.h"
#include "core/settings/program_folder.h"

#include <algorithm>
#include <set>

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace Tagomat {

namespace {

constexpr char Magic[4] = {'T', 'G', 'H', 'K'};
constexpr quint16 Version = 1;
// Block layout, all little-endian: four magic bytes, a 16-bit version at offset 4 and a 16-bit
// entry count at 6. Each 10-byte entry then holds a 16-bit command, a 32-bit key at +2 and 32-bit
// modifiers at +6, so three entries make 8 + 30 = 38 bytes.
constexpr int HeaderSize = 8;
constexpr int EntrySize = 10;
// The modifier bits a stored entry may carry; any other bit rejects the whole block.
constexpr quint32 ModifierMask = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                 Qt::MetaModifier | Qt::KeypadModifier;
// A file this large is no hot-key block.
constexpr qint64 MaxBlockSize = HeaderSize + EntrySize * 0xFFFF;

struct DefaultBinding
{
    EditorCommand command;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
};

// defaults() applies these in this order. A command may own several combinations, as Copy has both
// Ctrl+C and Ctrl+Insert.
const DefaultBinding kDefaultBindings[] = {
    {EditorCommand::Cut, Qt::ControlModifier, Qt::Key_X},
    {EditorCommand::Cut, Qt::ShiftModifier, Qt::Key_Delete},
    {EditorCommand::Copy, Qt::ControlModifier, Qt::Key_C},
    {EditorCommand::Copy, Qt::ControlModifier, Qt::Key_Insert},
    {EditorCommand::Paste, Qt::ControlModifier, Qt::Key_V},
    {EditorCommand::Paste, Qt::ShiftModifier, Qt::Key_Insert},
    {EditorCommand::Undo, Qt::ControlModifier, Qt::Key_Z},
    {EditorCommand::Undo, Qt::AltModifier, Qt::Key_Backspace},
    {EditorCommand::Redo, Qt::ControlModifier, Qt::Key_Y},
    {EditorCommand::Redo, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z},
    {EditorCommand::SelectAll, Qt::ControlModifier, Qt::Key_A},
    {EditorCommand::Find, Qt::ControlModifier, Qt::Key_F},
    {EditorCommand::FindNext, Qt::NoModifier, Qt::Key_F3},
    {EditorCommand::FindPrevious, Qt::ShiftModifier, Qt::Key_F3},
    {EditorCommand::Replace, Qt::ControlModifier, Qt::Key_H},
    {EditorCommand::GoToLine, Qt::ControlModifier, Qt::Key_G},
    {EditorCommand::DeleteLine, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_L},
    {EditorCommand::DuplicateLine, Qt::ControlModifier, Qt::Key_D},
    {EditorCommand::LowerCase, Qt::ControlModifier, Qt::Key_U},
    {EditorCommand::UpperCase, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_U},
    {EditorCommand::ToggleOvertype, Qt::NoModifier, Qt::Key_Insert},
    {EditorCommand::ToggleBookmark, Qt::ControlModifier, Qt::Key_F2},
    {EditorCommand::NextBookmark, Qt::NoModifier, Qt::Key_F2},
    {EditorCommand::PreviousBookmark, Qt::ShiftModifier, Qt::Key_F2},
    {EditorCommand::ClearBookmarks, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F2},
};

bool isValidKey(quint32 key)
{
    // Zero, Qt::Key_unknown and anything above it are refused.
    return key != 0 && key < static_cast<quint32>(Qt::Key_unknown);
}

} // namespace

QString editorCommandName(EditorCommand command)
{
    static const char* const names[LastEditorCommand] = {
        "Vyjmout",
        "Kopírovat",
        "Vložit",
        "Zpět",
        "Vpřed",
        "Vybrat vše",
        "Hledat",
        "Hledat další",
        "Hledat předchozí",
        "Nahradit",
        "Skok na řádek",
        "Smazat řádek",
        "Zdvojit řádek nebo výběr",
        "Na malá písmena",
        "Na velká písmena",
        "Přepnout vkládání a přepisování",
        "Přepnout záložku",
        "Další záložka",
        "Předchozí záložka",
        "Smazat všechny záložky",
    };
    // Commands are numbered from 1, so command n names entry n-1; a value outside
    // 1..LastEditorCommand gives an empty string.
    const auto index = static_cast<int>(command) - 1;
    return index >= 0 && index < LastEditorCommand ? QString::fromUtf8(names[index]) : QString();
}

QString editorCommandId(EditorCommand command)
{
    static const char* const ids[LastEditorCommand] = {
        "edit.cut",
        "edit.copy",
        "edit.paste",
        "edit.undo",
        "edit.redo",
        "edit.selectAll",
        "edit.find",
        "edit.findNext",
        "edit.findPrevious",
        "edit.replace",
        "edit.goToLine",
        "edit.deleteLine",
        "edit.duplicateLine",
        "edit.lowerCase",
        "edit.upperCase",
        "edit.toggleOvertype",
        "edit.toggleBookmark",
        "edit.nextBookmark",
        "edit.previousBookmark",
        "edit.clearBookmarks",
    };
    const auto index = static_cast<int>(command) - 1;
    return index >= 0 && index < LastEditorCommand ? QString::fromLatin1(ids[index]) : QString();
}

HotKeyTable HotKeyTable::defaults()
{
    HotKeyTable table;
    for (const DefaultBinding& b : kDefaultBindings)
        table.m_entries.push_back(HotKey{b.command, QKeyCombination(b.modifiers, b.key)});
    return table;
}

std::optional<EditorCommand> HotKeyTable::commandFor(QKeyCombination keys) const
{
    // The first entry with equal keys wins; bind keeps each combination unique, so after edits
    // through bind at most one entry can match.
    for (const HotKey& entry : m_entries) {
        if (entry.keys == keys)
            return entry.command;
    }
    return std::nullopt;
}

std::vector<QKeyCombination> HotKeyTable::keysFor(EditorCommand command) const
{
    std::vector<QKeyCombination> keys;
    for (const HotKey& entry : m_entries) {
        if (entry.command == command)
            keys.push_back(entry.keys);
    }
    return keys;
}

void HotKeyTable::bind(EditorCommand command, QKeyCombination keys)
{
    // Removing the combination first keeps each key combination bound to at most one command:
    // binding Ctrl+D to Find drops its DuplicateLine binding.
    unbind(keys);
    m_entries.push_back(HotKey{command, keys});
}

void HotKeyTable::unbind(QKeyCombination keys)
{
    std::erase_if(m_entries, [&](const HotKey& entry) { return entry.keys == keys; });
}

QByteArray HotKeyTable::toBlock() const
{
    // The 16-bit count field caps the block at 65535 entries; entries beyond that are not written.
    const auto count = static_cast<quint16>(std::min<std::size_t>(m_entries.size(), 0xFFFF));
    QByteArray block(HeaderSize + EntrySize * count, '\0');
    char* p = block.data();
    std::copy(std::begin(Magic), std::end(Magic), p);
    qToLittleEndian<quint16>(Version, p + 4);
    qToLittleEndian<quint16>(count, p + 6);
    p += HeaderSize;
    for (quint16 i = 0; i < count; ++i, p += EntrySize) {
        const HotKey& entry = m_entries[i];
        qToLittleEndian<quint16>(static_cast<quint16>(entry.command), p);
        qToLittleEndian<quint32>(static_cast<quint32>(entry.keys.key()), p + 2);
        qToLittleEndian<quint32>(static_cast<quint32>(entry.keys.keyboardModifiers().toInt()),
                                 p + 6);
    }
    return block;
}

std::optional<HotKeyTable> HotKeyTable::fromBlock(const QByteArray& block)
{
    // A block that is too short, or whose magic does not match, fails before any field is read.
    if (block.size() < HeaderSize || !std::equal(std::begin(Magic), std::end(Magic), block.data()))
        return std::nullopt;
    const char* p = block.constData();
    if (qFromLittleEndian<quint16>(p + 4) != Version)
        return std::nullopt;
    const quint16 count = qFromLittleEndian<quint16>(p + 6);
    // The size must match the count exactly, so trailing bytes or missing bytes also reject the
    // block.
    if (block.size() != HeaderSize + EntrySize * qsizetype(count))
        return std::nullopt;
    HotKeyTable table;
    std::set<int> seen;
    p += HeaderSize;
    for (quint16 i = 0; i < count; ++i, p += EntrySize) {
        const quint16 command = qFromLittleEndian<quint16>(p);
        const quint32 key = qFromLittleEndian<quint32>(p + 2);
        const quint32 modifiers = qFromLittleEndian<quint32>(p + 6);
        // One bad entry rejects the whole block instead of being skipped, so a table is loaded
        // whole or not at all.
        if (command < 1 || command > LastEditorCommand || !isValidKey(key) ||
            (modifiers & ~ModifierMask) != 0)
            return std::nullopt;
        const QKeyCombination keys(Qt::KeyboardModifiers::fromInt(static_cast<int>(modifiers)),
                                   static_cast<Qt::Key>(key));
        // A key combination stored twice rejects the block, which keeps tables from fromBlock free
        // of duplicates, as bind does.
        if (!seen.insert(keys.toCombined()).second)
            return std::nullopt;
        table.m_entries.push_back(HotKey{static_cast<EditorCommand>(command), keys});
    }
    return table;
}

HotKeys::HotKeys() : m_table(HotKeyTable::defaults()) {}

HotKeys& HotKeys::instance()
{
    // Built on first use, with the default bindings.
    static HotKeys hotKeys;
    return hotKeys;
}

void HotKeys::setTable(const HotKeyTable& table)
{
    // Equal tables emit nothing, so changed fires only on a real change.
    if (m_table == table)
        return;
    m_table = table;
    Q_EMIT changed();
}

QByteArray HotKeys::block() const
{
    return m_table.toBlock();
}

bool HotKeys::setBlock(const QByteArray& block)
{
    const std::optional<HotKeyTable> table = HotKeyTable::fromBlock(block);
    if (!table)
        return false;
    setTable(*table);
    return true;
}

QString hotKeyFilePath()
{
    // A fixed file in the src subfolder of the program folder.
    return ProgramFolder::path() + QStringLiteral("/src/klavky.dat");
}

bool loadHotKeyFile(const QString& path)
{
    // A link to a device or a huge file is refused before it is read.
    const OwnFileRead read = readOwnFile(path, std::min(MaxHotKeyFileBytes, MaxBlockSize));
    // A failed read or an empty file returns false and leaves the current table as it is.
    if (!read.ok() || read.bytes.isEmpty())
        return false;
    return HotKeys::instance().setBlock(read.bytes);
}

WriteOutcome saveHotKeyFile(const QString& path)
{
    // The folder is created first, so that a file in a folder that does not exist yet can be
    // written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written aside and moved into place, so a failed write leaves the old file whole.
    return writeFile(path, HotKeys::instance().block());
}

} // namespace Tagomat
