#pragma once

#include "core/documents/file_writer.h"
#include "core/documents/text_codec.h"
#include "platform/visual_engine.h"

#include <memory>
#include <optional>

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace Tagomat {

// The parameter object of the insert-table command.
struct TableParameters
{
    int rows = 2;
    int columns = 2;
    QString tableAttributes = QStringLiteral("border=1 cellpadding=1 cellspacing=1 width=75%");
    QString cellAttributes;
    QString caption;
};

// The visual editing control: renders an HTML document and, in editing mode, lets
// the user change it. The web engine behind it is created only when the control is
// first shown or given a page, so a document window costs nothing until its view is
// used; the engine lives in a plug-in (libtagomat_webview.so) loaded then or by
// prepareEngine(), whichever comes first. Without the plug-in the control shows
// why in its place and does nothing. Commands run asynchronously in the page; their
// status is kept current by the page, so that asking for it is synchronous.
class VisualEditor : public QWidget
{
    Q_OBJECT

public:
    enum Option
    {
        ActivateActiveXControls = 0,
        ActivateApplets,
        ShowBorders,
        ShowDetails,
        // On: a dropped element is placed where it is released, positioned
        // absolutely; off: drag and drop moves it within the text flow.
        AbsoluteDropMode,
        OptionCount
    };

    explicit VisualEditor(QWidget* parent = nullptr);
    ~VisualEditor() override;

    // Unset options keep the control's own default, which is on for all five.
    void setOption(Option option, bool on);
    std::optional<bool> option(Option option) const;
    // Browse mode shows the page as a browser does (its scripts run) and allows no
    // editing; editing mode lets the user change the page, whose scripts do not run.
    void setBrowseMode(bool on);
    bool browseMode() const;
    bool isCreated() const;
    // Why the control cannot show pages, as it shows it in its place ("Náhled není k
    // dispozici: …"); empty while it can or before it first tried.
    QString engineError() const;

    // Loads a page from a file whose bytes are in the given encoding (a UTF-8
    // byte-order mark wins). In editing mode a page that cannot be edited (a
    // frameset, a doubled <html>, <head> or <body>) is refused: false, nothing loaded.
    bool loadFile(const QString& path, TextEncoding encoding = TextEncoding::Windows1250);
    bool isLoading() const;
    QString loadedPath() const;
    // Shows an empty page.
    void reset();

    // Writes the whole current page with its doctype to a file in the given encoding
    // (UTF-8 with a byte-order mark when the encoding cannot hold every character),
    // with CR LF line breaks unless lfOnly. Waits for a page still loading.
    WriteOutcome saveFile(const QString& path, TextEncoding encoding, bool lfOnly);
    // The page serialised now, and as it was right after it loaded (LF line breaks).
    QString documentHtml();
    QString loadedHtml() const;
    // The serialisation of the page a text gives when parsed as the control parses.
    QString parsedHtml(const QString& html);

    // Runs an editing command on the current selection; the option says whether the
    // control may ask the user (links, images, find). Asked, the link and picture
    // commands show the link round the selection or the selected picture and change
    // it (a picture's size and alternative text too). A command the page refuses
    // does nothing.
    void execCommand(int command, int option = VisualCommand::DontPrompt,
                     const QVariant& argument = {});
    void insertTable(const TableParameters& parameters);
    int commandStatus(int command) const;

    // Called from contextMenuRequested: the menu to show, as item texts (an empty
    // text is a separator) and item states (MenuItemEnabled, MenuItemGreyed).
    void setContextMenu(const QStringList& texts, const QList<int>& states);

    // Runs a script in the control's own script world beside the page and returns
    // its result; waits at most a few seconds.
    QVariant evaluate(const QString& script);
    // The widget that takes the keys and the mouse of the page (null before creation).
    QWidget* inputWidget() const;

    // The plug-in's file: beside the installed program, or in the build tree's plug-in
    // folder for a program run from inside its build tree; never the current folder.
    // Tests may name another folder for the controls that make their engine afterwards
    // (an empty text restores the default); the program itself never does.
    static QString engineLibraryPath();
    static void setEngineFolderForTests(const QString& folder);
    // Loads the plug-in and starts the web engine ahead of the first page, in a few
    // short steps of the event loop, for the program to call once its main window is
    // up and idle: the first page then shows without waiting for the engine to start.
    static void prepareEngine();

Q_SIGNALS:
    void keyPressed();
    void mouseReleased();
    void clicked();
    void contextMenuRequested();
    void contextMenuAction(int index);
    void loadFinished(bool ok);
    void statusChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tagomat
