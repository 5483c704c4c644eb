#pragma once

#include <array>

#include <QString>
#include <QWidget>

class QsciScintilla;
class QKeyEvent;

namespace Tagomat {

// The source editing control of a document window: a widget over QsciScintilla that
// offers what the document window and the dialogs need of it. Lines and columns
// count from 0 (columns in characters); the go-to-line command and the highlighted
// line count from 1, as the line numbers in the margin do.
class SourceEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ColourCount = 31;

    // Colour items, in the order of the "Barvy" settings section.
    enum ColourItem
    {
        Window = 0,
        Left,
        Bookmark,
        BookmarkBk,
        Text,
        TextBk,
        Number,
        NumberBk,
        Keyword,
        KeywordBk,
        Operator,
        OperatorBk,
        Scope,
        ScopeBk,
        Comment,
        CommentBk,
        String,
        StringBk,
        TagText,
        TagTextBk,
        TagEntity,
        TagEntityBk,
        TagElement,
        TagElementBk,
        TagAttribute,
        TagAttributeBk,
        LineNumber,
        LineNumberBk,
        Divider,
        VDivider,
        Highlight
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

    explicit SourceEditor(QWidget* parent = nullptr);
    ~SourceEditor() override;

    QString text() const;
    // Replaces the whole document; raises textChanged before it returns.
    void setText(const QString& text);
    // The same from UTF-8 bytes, without a conversion on the way (large files).
    void setTextUtf8(const QByteArray& utf8);
    QString selectedText() const;
    // Replaces the selection (inserts at the caret when it is empty); the caret
    // ends after the new text.
    void replaceSelectedText(const QString& text);
    // Normalised: start before end. As typed: start is where the selection was
    // started (the anchor), end is the caret.
    Selection selection(bool normalised) const;
    void selectAll();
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

    void cut();
    void copy();
    void paste();
    void undo();
    void redo();
    bool isUndoAvailable() const;
    void clearUndoHistory();

    Font editorFont() const { return m_font; }
    void setEditorFont(const Font& font);
    void setCharacterSet(int characterSet);

    int colour(int item) const;
    void setColour(int item, int colourNumber); // -1: the control's own colour

    void setEditorFocus();
    bool hasEditorFocus() const;

    // The QScintilla widget, for the language and settings code of the editor.
    QsciScintilla* scintilla() const { return m_sci; }
    // The widget that takes the keys, and the one that takes the mouse.
    QWidget* keyTarget() const;
    QWidget* mouseTarget() const;

signals:
    // The text has changed: raised before an editing call of this class returns, and
    // right after the event loop delivered a change made by the user.
    void textChanged();
    // Raised before the control handles the key; set *consumed to keep it from the control.
    void keyDown(int key, Qt::KeyboardModifiers modifiers, bool* consumed);
    void mouseDown(Qt::MouseButton button);
    void caretMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markChangePending();
    void flushChange();
    void applyColours();
    void applyFont();
    int positionOf(int line, int column) const;

    QsciScintilla* m_sci;
    std::array<int, ColourCount> m_colours;
    Font m_font;
    int m_highlightedLine = -1;
    bool m_changePending = false;
    QString m_findText;
    bool m_findCase = false;
    bool m_findWholeWord = false;
};

} // namespace Tagomat
