#pragma once

#include "core/documents/document_file.h"
#include "core/syntax/editor_settings.h"

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QWidget>

class QKeyEvent;
class QMimeData;
class QsciScintilla;
class QSplitter;

namespace Tagomat {

class SyntaxLexer;
enum class EditorCommand : quint16;

// The source editing control of a document window: a widget over QsciScintilla that
// offers what the document window and the dialogs need of it. Lines and columns
// count from 0 (columns in characters); the go-to-line command and the highlighted
// line count from 1, as the line numbers in the margin do.
//
// The text is coloured by the language of the process's language table set with
// setLanguage(). Colours, options and font are the editor settings (EditorSettings):
// one record, which the colouring and the margins both draw from. Keys that the
// process's hot-key table (HotKeys) binds run their editor command in every editor,
// as the table stands when the key is pressed.
//
// The editor may be split: the bar above the text (allowed by the option "horroz")
// and the bar left of it ("verroz") can be dragged to show a second view of the same
// text. Selection, caret and commands act on the view that had the focus last.
class SourceEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ColourCount = ColourItemCount;

    // Line number styles ("numberingstyle"): the radix of the numbers. Any other code,
    // the default 1 among them, is decimal.
    enum NumberingStyle
    {
        Decimal = 1,
        Binary = 2,
        Octal = 8,
        Hexadecimal = 16,
    };
    // Automatic indentation modes ("autvolsyn").
    enum AutoIndent
    {
        IndentOff = 0,
        IndentScope = 1,        // as the line before, one level more after a scope opener
        IndentPreviousLine = 2, // as the line before
    };

    struct Selection
    {
        int startLine = 0;
        int startColumn = 0;
        int endLine = 0;
        int endColumn = 0;
    };

    struct Font
    {
        QString name;
        double size = 10;
        bool bold = false;
        bool italic = false;
        int characterSet = 0;
    };

    // A text read into an editing document of its own, away from any editor and on any
    // one thread, which adoptText() then shows: a large file is read straight into the
    // control, never held a second time. A text larger than MaxColouredBytes gets a
    // document without colours (the control keeps no style for each of its bytes).
    class TextLoader : public TextSink
    {
    public:
        // Made and destroyed on the thread of the widgets; the room for the bytes expected
        // is taken by the first append, on the reading thread. A text that outgrows it is
        // copied once to grow.
        explicit TextLoader(qint64 expectedBytes);
        ~TextLoader() override;
        TextLoader(const TextLoader&) = delete;
        TextLoader& operator=(const TextLoader&) = delete;

        bool append(const char* utf8, qsizetype size) override;
        bool coloured() const { return m_coloured; }

    private:
        friend class SourceEditor;
        bool makeDocument();

        std::unique_ptr<QWidget> m_maker; // a control that makes the document
        void* m_loader = nullptr;         // the control's loader of the document
        qint64 m_expected = 0;
        qint64 m_bytes = 0;
        bool m_coloured = true;
    };
    // Texts above this many bytes are shown without syntax colouring.
    static constexpr qint64 MaxColouredBytes = 256LL * 1024 * 1024;

    explicit SourceEditor(QWidget* parent = nullptr);
    ~SourceEditor() override;

    QString text() const;
    // Replaces the whole document; raises textChanged.
    void setText(const QString& text);
    // Replaces the whole document by the text a loader read, without copying it; the
    // loader is empty afterwards. Nothing to undo; raises textChanged.
    void adoptText(TextLoader& loader);
    QString selectedText() const;
    bool hasSelectedText() const;
    // Replaces the selection (inserts at the caret when it is empty); the caret
    // ends after the new text.
    void replaceSelectedText(const QString& text);
    // Normalised: start before end. As typed: start is where the selection was
    // started (the anchor), end is the caret.
    Selection selection(bool normalised) const;
    void selectAll();
    // The line break that Enter and the editor's own commands insert: LF alone, or
    // CR LF (the default). The text already there is left as it is.
    void setLfLineEnds(bool lfOnly);
    bool lfLineEnds() const;
    // Selects from the start (the anchor) to the end (the caret).
    void setSelection(const Selection& selection);
    // Moves the caret; a column before the line's start is taken as 0, past its end
    // as the end of the line.
    void setCaret(int line, int column);
    void caret(int* line, int* column) const;
    int lineCount() const;
    int highlightedLine() const { return m_highlightedLine; }
    void setHighlightedLine(int line); // from 1; -1 for none
    bool isOverwriteMode() const;

    // Commands.
    void showFindDialog();
    void showReplaceDialog();
    bool findNext();
    bool findPrevious();
    // Searches from the caret; false when the text is not found.
    bool find(const QString& what, bool caseSensitive, bool wholeWord, bool forward);
    int replaceAll(const QString& what, const QString& with, bool caseSensitive, bool wholeWord);
    // Replaces the selection when it is a match of the text; false otherwise.
    bool replaceCurrent(const QString& what, const QString& with, bool caseSensitive);
    bool goToLine(int line); // from 1; false when there is no such line
    // Runs an editor command. The go-to-line command asks for its line through
    // goToLineRequested.
    void runCommand(EditorCommand command);
    // What a hot key does: by default it runs its command here; a window that keeps
    // its commands elsewhere (the program's registry, which knows whether a command
    // may run now) hands them on instead.
    using CommandRunner = std::function<void(EditorCommand)>;
    void setCommandRunner(CommandRunner runner);

    void cut();
    void copy();
    void paste();
    void undo();
    void redo();
    bool isUndoAvailable() const;
    void clearUndoHistory();

    // Bookmarks: lines (from 0) marked in the left margin.
    QList<int> bookmarks() const;
    void toggleBookmark(int line);

    Font editorFont() const;
    void setEditorFont(const Font& font);
    void setCharacterSet(int characterSet);

    // Colour numbers of the items of section "Barvy"; -1 is the control's own colour.
    int colour(int item) const;
    void setColour(int item, int colourNumber);
    int colour(ColourItem item) const { return colour(static_cast<int>(item)); }
    void setColour(ColourItem item, int colourNumber)
    {
        setColour(static_cast<int>(item), colourNumber);
    }

    // The colours, options, font and language of the editor, as the settings store keeps
    // them.
    EditorSettings settings() const;
    // Applies the colours, the options and the font, in this order. The language
    // ("jaksynt") is left as it is: setLanguage() sets it. An empty font name keeps the
    // current font.
    void applySettings(const EditorSettings& settings);

    // The current language: a name of the process's language table. A name the table
    // does not hold colours nothing.
    QString language() const;
    void setLanguage(const QString& name);
    bool colouringEnabled() const;
    void setColouringEnabled(bool enabled);

    void setEditorFocus();
    bool hasEditorFocus() const;
    // A read-only editor takes no edit of the user's (typing, paste, undo); the
    // program's setText still replaces the text.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    // The QScintilla widget of the first view, for the language and settings code of
    // the editor and for tests.
    QsciScintilla* scintilla() const { return m_views.front().sci; }
    // Every view of the text: the first, then the split views (closed ones have no size).
    QList<QsciScintilla*> allViews() const
    {
        QList<QsciScintilla*> views;
        for (const View& view : m_views)
            views << view.sci;
        return views;
    }
    // The widget that takes the keys, and the one that takes the mouse (first view).
    QWidget* keyTarget() const;
    QWidget* mouseTarget() const;
    // The bars that split the editor: above the text (horizontal) and left of it
    // (vertical).
    QSplitter* horizontalSplitter() const { return m_rows; }
    QSplitter* verticalSplitter() const { return m_columns; }

Q_SIGNALS:
    // The text has changed. Raised once per change after it is done: at once for a
    // change made through this class, from the event loop for one made by the user.
    void textChanged();
    // Raised before the control handles the key; set *consumed to keep it from the control.
    void keyDown(int key, Qt::KeyboardModifiers modifiers, bool* consumed);
    void mouseDown(Qt::MouseButton button);
    void caretMoved();
    // The selection started, ended or changed.
    void selectionChanged();
    // Files were dropped on the editor (from a file manager): they are for opening.
    void filesDropped(const QStringList& paths);
    // The go-to-line command was given (by its hot key).
    void goToLineRequested();
    // setLanguage() gave the editor another language.
    void languageChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // The local files a drag carries; empty when it carries anything else too.
    static QStringList localFiles(const QMimeData* data);

private:
    struct View
    {
        QsciScintilla* sci = nullptr;
        SyntaxLexer* lexer = nullptr;
    };
    class AccessibilityWatch;

    View makeView(QWidget* parent);
    void setUpView(const View& view);
    QsciScintilla* view() const; // the view that had the focus last
    View* viewOf(const QObject* object);

    void applyColours();
    void applyFont();
    void applyOptions();
    void applyOptions(const View& view);
    void applySplitting();
    void updateChangeNotifications();
    void updateLineNumbers();
    void updateMarginNumbers(QsciScintilla* sci);
    int numberRadix() const;
    QString lineNumberText(int line) const;
    void indentNewLine(QsciScintilla* sci);
    bool opensScope(const QString& line) const;
    void noteChange();
    void flushChange();
    void catchUpSplitViews();
    bool undoLimited() const { return m_settings.undoLimit > 0; }
    void noteUndoStep();
    void showLineTip(int firstLine);
    void showCaretPartSoon();
    void showCaretPart();
    void setShownPart(long from, long to);
    bool hidesText() const;
    void uncover(QsciScintilla* sci, long from, long to);
    void uncoverSelection(QsciScintilla* sci);
    void uncoverForKey(QsciScintilla* sci, const QKeyEvent* key);

    bool handleKey(View& view, QEvent* event);
    bool handleMouse(View& view, QEvent* event);
    int positionOf(int line, int column) const;

    QSplitter* m_columns;
    QSplitter* m_rows;
    // The first view, then the view above it and the view left of it.
    std::vector<View> m_views;
    QsciScintilla* m_current = nullptr;
    CommandRunner m_commandRunner;
    std::unique_ptr<AccessibilityWatch> m_accessibility;

    EditorSettings m_settings;
    int m_characterSet = 0;
    QStringList m_scopeOpeners;
    QStringList m_scopeClosers;
    Qt::CaseSensitivity m_scopeCase = Qt::CaseInsensitive;
    int m_numberDigits = 0;
    bool m_changePending = false;
    // The split views still show the document the editor had before adoptText.
    bool m_splitViewsBehind = false;
    bool m_resending = false;
    int m_highlightedLine = -1;
    // The part of a long line drawn around the caret (see SyntaxLexer::setShownPart); -1
    // for none.
    long m_shownPartFrom = -1;
    long m_shownPartTo = -1;
    bool m_shownPartCheckQueued = false;
    // The view whose caret was placed without taking its place across the line yet.
    QsciScintilla* m_caretXPendingIn = nullptr;
    // While the undo steps are limited: how many of the newest steps undo may still
    // take back. Older steps stay in the control's history, out of reach.
    int m_undoSteps = 0;
    bool m_countingUndoSteps = false;
    QString m_findText;
    bool m_findCase = false;
    bool m_findWholeWord = false;
};

} // namespace Tagomat
