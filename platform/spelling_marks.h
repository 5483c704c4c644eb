#pragma once

#include "platform/spell_checker.h"

#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;

namespace Tagomat {

class SourceEditor;

// Underlines the misspelt words of a source editor's page with a squiggle. Only what the
// views show is checked, when they scroll or the text changes, so that the size of the
// document does not matter; each check reads the lines on screen and some lines before
// them (to know whether they start inside a comment, a tag or a script). The language is
// the one the page names on its <html> element, else the fallback language.
class SpellingMarks : public QObject
{
    Q_OBJECT

public:
    // The editor's indicator of misspelt words.
    static constexpr int Indicator = 30;
    // Lines before the screen read to know where the screen starts, and at most how many
    // bytes of them.
    static constexpr int ScanBackLines = 200;
    static constexpr long ScanBackBytes = 64 * 1024;
    // A line longer than this is read only around the part that shows.
    static constexpr long LongLineBytes = 16 * 1024;
    // The beginning of the page where its language is looked for.
    static constexpr long LanguageBytes = 16 * 1024;

    // A misspelt word: its place in the document's text (in bytes) and the word.
    struct Misspelling
    {
        long start = 0;
        long end = 0;
        QString word;
    };

    SpellingMarks(SourceEditor* editor, SpellingService* service, QObject* parent = nullptr);
    ~SpellingMarks() override;

    // Off, nothing is checked and every mark goes.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    SpellingService* service() const { return m_service; }

    void setFallbackLanguage(SpellingLanguage language);
    // The language the page is checked in now.
    SpellingLanguage language();

    // Checks the lines on screen now (otherwise after the events that showed them).
    void checkNow();

    // The misspelt word at a place of the text, if one is marked there.
    std::optional<Misspelling> misspellingAt(long position) const;
    // The place of the text under the last press of the right mouse button; -1 for none.
    long rightPressPosition() const { return m_rightPress; }
    // Puts a word in place of a misspelt one, as one undo step; false when the text there
    // is no longer that word or the editor takes no edit.
    bool replace(const Misspelling& misspelling, const QString& word);

Q_SIGNALS:
    // A check has put its marks.
    void checked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Window
    {
        long start = 0;
        long end = 0;
    };
    void schedule();
    // Checks the screen again after the events, whatever was checked before.
    void recheck();
    void clearAll();
    QList<Window> visibleWindows() const;
    void checkWindow(const Window& window, SpellingLanguage language);
    QString currentKey() const;
    // Whether the editor's language is one of pages (style sheets, scripts and programs
    // are not checked), and whether the page is coloured by it (its line states known).
    bool checksLanguage() const;
    bool coloured() const;

    SourceEditor* m_editor;
    QPointer<SpellingService> m_service;
    QTimer* m_timer;
    bool m_enabled = false;
    SpellingLanguage m_fallback = SpellingLanguage::Czech;
    std::optional<SpellingLanguage> m_pageLanguage;
    bool m_languageKnown = false;
    bool m_modified = false; // a change notified since the last textChanged
    bool m_unanswered = false;
    static constexpr int RetryMs = 100;
    quint64 m_generation = 0;
    QString m_lastKey;
    long m_rightPress = -1;
};

} // namespace Tagomat
