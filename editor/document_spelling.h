#pragma once

#include "platform/spell_checker.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QPoint;

namespace Tagomat {

class DocumentWindow;
class SpellingMarks;

// The spelling check of a document window's source: the marks of misspelt words, on or
// off (new windows as the spelling settings say), and the entries a right click on a
// misspelt word shows above the edit menu: up to eight suggestions, "Přidat do slovníku"
// and "Ignorovat".
class DocumentSpelling : public QObject
{
    Q_OBJECT

public:
    // The condition of the command list that the check can be had (a dictionary is there).
    static const QString Condition;

    explicit DocumentSpelling(DocumentWindow* window, SpellingService* service = nullptr);
    ~DocumentSpelling() override;

    bool isAvailable() const;
    bool isEnabled() const;
    void setEnabled(bool enabled);
    SpellingMarks* marks() const { return m_marks; }

    // The entries for a misspelt word at a place of the text (none when no word is marked
    // there); they belong to this object until the next call. The suggestions are found in
    // the background and put into the menus that show the entries, where "Hledám návrhy…"
    // stands until then.
    QList<QAction*> entriesAt(long position);
    // After a right click: shows the entries of the word clicked above the edit menu;
    // false when no misspelt word was clicked (the edit menu is the host's to show).
    bool showMenu(const QPoint& globalPos);

private:
    void updateCommand();

    DocumentWindow* m_window;
    QPointer<SpellingService> m_service;
    SpellingMarks* m_marks;
    QList<QPointer<QAction>> m_entries;
};

// Registers "Kontrola pravopisu" (menu "Nastavení"): the check of the active document on
// or off, remembered for new windows.
void registerSpelling();

} // namespace Tagomat
