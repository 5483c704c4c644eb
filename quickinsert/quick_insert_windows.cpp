/*
 * Provides the quick-insertion dialogs: editing the custom buttons' code files and their tool-tip
 * descriptions, storing template paths, a list of ready tags to insert, inserting a text file, and
 * the tip of the day. Code, list and tip files are read from the program folder with size-bounded
 * reads, while the descriptions, template paths and tip counter live in settings. Shared helpers
 * build the buttons, give each window a fixed tool-window frame and a Tab chain. EnterApplies
 * turns Enter in a field into a press of that field's save button, then closes the window when the
 * dialog's saved flag says the save worked.
 */
#include "quickinsert/quick_insert_windows.h"

#include "core/documents/file_writer.h"
#include "core/documents/template_paths.h"
#include "core/files/bounded_read.h"
#include "core/settings/program_folder.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "host/program_host.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "quickinsert/register_quick_insert.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

const QString CustomButtonsCaption = QStringLiteral("Nastavení vlastních tlačítek");
const QString TemplatesCaption = QStringLiteral("Cesta k šablonám");
const QString TextFileCaption = QStringLiteral("Vložení textu ze souboru");

// Built when a dialog is made, because it names the program's code folder, shown with native
// separators.
QString customButtonsHelp()
{
    // The folder of the code files is the user's own program folder.
    return QStringLiteral(
               "V bílém poli si můžete nadefinovat vlastní html tag či rozsáhlejší kód.Po uložení "
               "se vždy po stisku příslušného tlačítka v nástrojové liště zapíše Váš tag do "
               "aktuálního dokumentu.Popis (bublinku) tlačítek si můžete definovat ve žlutém "
               "poli.Po uložení vždy po přejetí příslušného tlačítka myší vyskočí bublinka s "
               "Vaším popisem.Změny se projeví až po novém spuštění programu.Chcete-li editovat "
               "rozsáhlejší kód ve větším okně nastavte si v průzkumníku Tagomatu masku '*.zt' a "
               "otevřte soubory a,b,c,d,e.zt z adresáře ") +
           QDir::toNativeSeparators(ProgramFolder::path() + QStringLiteral("/src/hz")) +
           QLatin1Char('.');
}

const QString TemplatesHelp = QStringLiteral(
    "Pokud často používáte nějaký existující dokument jako šablonu k vytváření nových dokumentů  "
    "můžete si zde zadat cestu.Po uložení cesty se vždy po stisku přílušného tlačítka v "
    "nástrojové lište (1-3) načte obsah souboru a otevře se k editaci jako nový soubor.Změny "
    "provedené v novém dokumentu se v šabloně (původním dokumentu) neprojeví.'Bublinka' "
    "tlačítka zobrazí cestu k šabloně (změny se projeví po novém startu programu).");

const QString TextFileHelp = QStringLiteral(
    "Otevřete si textový soubor.Náhled na soubor uvidíte v okně.Ten pak jednoduše stiskem "
    "tlačítka 'Aplikovat' vložíte do dokumentu.");

// relative is joined with a single '/', so it should not begin with a separator.
QString programFile(const QString& relative)
{
    return ProgramFolder::path() + QLatin1Char('/') + relative;
}

// Buttons are never autoDefault, so Enter is left to EnterApplies or to a dialog's explicit
// default button; an empty tool tip sets none.
QPushButton* button(const QString& caption, const QString& toolTip, const QString& name,
                    QWidget* parent = nullptr)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    b->setAutoDefault(false);
    return b;
}

QPushButton* helpButton(QDialog* dialog, const QString& text)
{
    QPushButton* help =
        button(QStringLiteral("?"), QStringLiteral("Nápověda"), QStringLiteral("help"));
    help->setAccessibleName(QStringLiteral("Nápověda"));
    // The dialog is both the context and the parent of the help box, and the box takes its caption
    // from the dialog's title at click time.
    QObject::connect(help, &QPushButton::clicked, dialog,
                     [dialog, text] { Messages::help(dialog, dialog->windowTitle(), text); });
    return help;
}

QToolButton* browseButton()
{
    // Made without a parent; the layout it is added to reparents it.
    auto* b = new QToolButton;
    b->setObjectName(QStringLiteral("browse"));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Procházet"));
    b->setAccessibleName(QStringLiteral("Procházet"));
    return b;
}

// Enter in a field presses its save button and, once it has saved, closes the window: the
// field is applied as a whole. In a code box Shift+Enter or Ctrl+Enter breaks the line.
class EnterApplies : public QObject
{
public:
    // The filter is a child of the field, so it is deleted along with it; saved is asked only
    // after the button has been clicked, to learn whether the window may close.
    EnterApplies(QWidget* field, QPushButton* apply, QDialog* dialog, std::function<bool()> saved)
        : QObject(field), m_field(field), m_apply(apply), m_dialog(dialog),
          m_saved(std::move(saved))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses on the watched field are handled here.
        if (watched != m_field || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Other keys go on to the field unchanged.
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // KeypadModifier is masked off, so keypad Enter counts as Return with no modifier.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        auto* box = qobject_cast<QPlainTextEdit*>(m_field);
        // Only plain-text boxes break lines; in a line edit Shift+Enter reaches the check below
        // and is left to the field.
        if (box && (modifiers == Qt::ShiftModifier || modifiers == Qt::ControlModifier)) {
            box->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        // Any other modifier combination, such as Alt+Enter, is left to the field.
        if (modifiers != Qt::NoModifier)
            return false;
        // click() runs the save slot at once, and that slot sets the flag m_saved reads next; a
        // failed save leaves the window open with its error shown.
        m_apply->click();
        if (m_saved())
            m_dialog->accept();
        return true;
    }

private:
    QWidget* m_field;
    QPushButton* m_apply;
    QDialog* m_dialog;
    std::function<bool()> m_saved;
};

// Tab visits the widgets in the order given (the order they are read in).
void setTabChain(const QWidgetList& order)
{
    // Each widget is chained to the next one; a list with fewer than two entries sets nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void fixedToolWindow(QDialog* dialog, const QString& caption)
{
    dialog->setWindowTitle(caption);
    // A tool frame with only a title and a close button: it can be neither minimized nor
    // maximized.
    dialog->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

} // namespace

// ---- Custom buttons ----

CustomButtonsDialog::CustomButtonsDialog(QWidget* parent) : QDialog(parent)
{
    // Each row holds a code box with its save button and a description field with its own; for
    // example, i = 1 gives letter A and the objects codeA, applyCodeA, descriptionA and
    // applyDescriptionA.
    setObjectName(QStringLiteral("frmDefin"));
    fixedToolWindow(this, CustomButtonsCaption);
    auto* grid = new QGridLayout;
    QWidgetList order;
    for (int i = 1; i <= QuickInsert::CustomButtonCount; ++i) {
        const QChar letter(u'A' + i - 1);
        auto* codeFrame = new QGroupBox(QStringLiteral("Kód ") + letter);
        auto* code = new QPlainTextEdit;
        code->setObjectName(QStringLiteral("code") + letter);
        code->setToolTip(QStringLiteral("Zde si můžete vložit vlastní tag/kód"));
        code->setAccessibleName(QStringLiteral("Kód ") + letter);
        // No wrapping and scroll bars that are always on, so code lines stay as typed; Tab moves
        // focus instead of inserting a tab.
        code->setLineWrapMode(QPlainTextEdit::NoWrap);
        code->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        code->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        code->setFixedHeight(70);
        code->setTabChangesFocus(true);
        QPushButton* save =
            button(QStringLiteral("Uložit kód ") + letter,
                   QStringLiteral("Uložení kódu k tlačítku"), QStringLiteral("applyCode") + letter);
        auto* codeLayout = new QHBoxLayout(codeFrame);
        codeLayout->addWidget(code, 1);
        codeLayout->addWidget(save, 0, Qt::AlignTop);
        // The arrays count from 0, while rows, letters and file numbers count from 1.
        m_code[i - 1] = code;

        auto* descriptionFrame = new QGroupBox(QStringLiteral("Popis ") + letter);
        auto* description = new QLineEdit;
        description->setObjectName(QStringLiteral("description") + letter);
        description->setToolTip(QStringLiteral("Text \"bublinky\" tlačítka"));
        description->setAccessibleName(QStringLiteral("Popis ") + letter);
        description->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFC0; }"));
        QPushButton* saveDescription =
            button(QStringLiteral("Ulož popis"), QStringLiteral("Uložení  \"bublinky\" tlačítka"),
                   QStringLiteral("applyDescription") + letter);
        auto* descriptionLayout = new QVBoxLayout(descriptionFrame);
        descriptionLayout->addWidget(description);
        descriptionLayout->addWidget(saveDescription);
        m_description[i - 1] = description;

        grid->addWidget(codeFrame, i - 1, 0);
        grid->addWidget(descriptionFrame, i - 1, 1);
        // i is captured by value so each button saves its own row; this-> is needed below because
        // the local button named saveDescription hides the member there.
        connect(save, &QPushButton::clicked, this, [this, i] { saveCode(i); });
        connect(saveDescription, &QPushButton::clicked, this,
                [this, i] { this->saveDescription(i); });
        // Both filters read m_saved, which is set by whichever save ran last.
        new EnterApplies(code, save, this, [this] { return m_saved; });
        new EnterApplies(description, saveDescription, this, [this] { return m_saved; });
        // order gathers the widgets row by row, so Tab runs code, save, description, save for A,
        // then B and so on, and ends at help and close.
        order << code << save << description << saveDescription;
    }
    QPushButton* help = helpButton(this, customButtonsHelp());
    QPushButton* close = button(QStringLiteral("Zavřít"), QStringLiteral("Zavře toto okno"),
                                QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    order << help << close;
    setTabChain(order);
    // The code gets most of the width: it is what the window is for.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(820);
    // Runs after every box exists, since loadCodes writes into m_code and m_description.
    loadCodes();
}

void CustomButtonsDialog::loadCodes()
{
    for (int i = 1; i <= QuickInsert::CustomButtonCount; ++i) {
        const OwnFileRead read =
            readOwnFile(programFile(QuickInsert::customButtonFile(i)), MaxCustomCodeBytes);
        if (!read.ok()) {
            // The first file that cannot be read stops the loading: the rest stay empty.
            Messages::error(this, QStringLiteral("FDEF_05"));
            break;
        }
        // Each file is read with a byte cap and turned into text the box can edit.
        m_code[i - 1]->setPlainText(QuickInsert::editableText(read.bytes));
    }
    // The descriptions are no files: they show whatever became of the codes.
    const CustomButtonDescriptions descriptions = Settings::get<CustomButtonDescriptions>();
    // The descriptions come from settings whatever happened to the code files.
    for (int i = 0; i < QuickInsert::CustomButtonCount; ++i)
        m_description[i]->setText(descriptions.texts[i]);
}

bool CustomButtonsDialog::saveCode(int button)
{
    // Message codes for write failures, indexed by button - 1.
    static const std::array<const char*, QuickInsert::CustomButtonCount> Codes = {
        "FDEF_01", "FDEF_02", "FDEF_03", "FDEF_04", "FDEF_04"};
    const QString path = programFile(QuickInsert::customButtonFile(button));
    // The folder is made first, so a save succeeds even when the folder does not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    const WriteOutcome written =
        writeFile(path, QuickInsert::encodeCustomCode(m_code[button - 1]->toPlainText()));
    // Records this save's result for EnterApplies, which closes the window only on success.
    m_saved = written.ok();
    if (!m_saved)
        Messages::error(this,
                        writeFailureMessage(QString::fromLatin1(Codes[button - 1]), written, path));
    return m_saved;
}

bool CustomButtonsDialog::saveDescription(int button)
{
    // The stored set is read again and only this button's text is replaced, so other saved
    // descriptions stay while unsaved edits in other fields are not stored.
    CustomButtonDescriptions descriptions = Settings::get<CustomButtonDescriptions>();
    descriptions.texts[button - 1] = m_description[button - 1]->text();
    Settings::set(descriptions);
    // Settings give no result to check, so a description save always counts as saved.
    m_saved = true;
    return true;
}

// ---- Templates ----

TemplatesDialog::TemplatesDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSablo"));
    fixedToolWindow(this, TemplatesCaption);
    // Fields start from the stored paths; for example, row 2 shows paths[1] in a frame titled
    // tl.2, with the objects path2 and apply2.
    const TemplatePaths stored = Settings::get<TemplatePaths>();
    auto* layout = new QVBoxLayout(this);
    QWidgetList order;
    for (int row = 1; row <= QuickInsert::TemplateCount; ++row) {
        const QString name = QStringLiteral("tl.%1").arg(row);
        auto* frame = new QGroupBox(name);
        auto* path = new QLineEdit(stored.paths[row - 1]);
        path->setObjectName(QStringLiteral("path%1").arg(row));
        path->setToolTip(QStringLiteral("Cesta k šabloně (dokumentu)"));
        path->setAccessibleName(QStringLiteral("Cesta k šabloně ") + name);
        path->setMinimumWidth(320);
        QToolButton* browse = browseButton();
        QPushButton* save =
            button(QStringLiteral("Uložit"), QStringLiteral("Uložit cestu k ") + name,
                   QStringLiteral("apply%1").arg(row));
        auto* rowLayout = new QHBoxLayout(frame);
        rowLayout->addWidget(path, 1);
        rowLayout->addWidget(browse);
        rowLayout->addWidget(save);
        layout->addWidget(frame);
        m_paths[row - 1] = path;
        // The local QToolButton named browse hides the member function inside the lambda, hence
        // this->browse.
        connect(browse, &QToolButton::clicked, this, [this, row] { this->browse(row); });
        connect(save, &QPushButton::clicked, this, [this, row] { savePath(row); });
        new EnterApplies(path, save, this, [this] { return m_saved; });
        order << path << browse << save;
    }
    QPushButton* help = helpButton(this, TemplatesHelp);
    QPushButton* close = button(QStringLiteral("Zavřít"), QStringLiteral("Zavře toto okno"),
                                QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    order << help << close;
    setTabChain(order);
}

void TemplatesDialog::browse(int row)
{
    FileDialogs::Request request;
    request.title = QStringLiteral("Výběr šablony pro tl.%1").arg(row);
    request.filters =
        FileDialogs::parseFilters(QStringLiteral("HTML soubory(*.html,*.htm)|*.html;*.htm|"));
    const QString path = FileDialogs::getOpenFileName(this, request);
    // Browsing only fills the field; the path is stored only when that row's "Uložit" is pressed.
    // A cancelled dialog leaves the field unchanged.
    if (!path.isEmpty())
        m_paths[row - 1]->setText(path);
}

bool TemplatesDialog::savePath(int row)
{
    // As with descriptions, only this row's entry is replaced in a fresh copy of the stored paths.
    TemplatePaths stored = Settings::get<TemplatePaths>();
    stored.paths[row - 1] = m_paths[row - 1]->text();
    Settings::set(stored);
    m_saved = true;
    return true;
}

// ---- Quick insertion list ----

const QString QuickListWindow::ListMessage = QStringLiteral(
    "Soubor seznamu tagů ('....\\src\\SeznTag1-3.txt') nenalezen nebo není správného formátu.");

QuickListWindow::QuickListWindow(ProgramHost* host, QWidget* parent)
    : QDialog(parent), m_host(host), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmRychlTag"));
    fixedToolWindow(this, QStringLiteral("Rychlé vkládání"));
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setAccessibleName(QStringLiteral("Tagy k vložení"));
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: #C0C0C0; }"));
    // Enter takes the entry chosen, as a double click does.
    QPushButton* insert =
        button(QStringLiteral("Vložit"), QString(), QStringLiteral("apply"), this);
    // As the default button, "Vložit" is pressed by Enter in the list.
    insert->setDefault(true);
    connect(insert, &QPushButton::clicked, this, &QuickListWindow::insertCurrent);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QuickListWindow::insertCurrent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_list, 1);
    layout->addWidget(insert, 0, Qt::AlignRight);
    resize(240, 300);
}

void QuickListWindow::choose(const QString& which)
{
    // which picks one of the list files under the program folder.
    const OwnFileRead read =
        readOwnFile(programFile(QuickInsert::quickListFile(which)), MaxQuickListBytes);
    // A file that cannot be read leaves the list as it was and shows the list message.
    if (!read.ok()) {
        Messages::error(this, ListMessage);
        return;
    }
    // Entries are appended to whatever the list already holds.
    m_list->addItems(QuickInsert::quickListEntries(QuickInsert::decodeOwnText(read.bytes)));
    // The first entry becomes current, so Enter and "Vložit" have a target at once.
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void QuickListWindow::insertCurrent()
{
    // The entry is taken before close(); with no current item or empty text the window still
    // closes but nothing is inserted.
    const QListWidgetItem* item = m_list->currentItem();
    const QString entry = item ? item->text() : QString();
    close();
    if (m_host && !entry.isEmpty())
        m_host->insertText(entry, QuickInsert::quickEntryCaretBack(entry));
}

// ---- Text file ----

TextFileDialog::TextFileDialog(ProgramHost* host, QWidget* parent)
    : QDialog(parent), m_host(host), m_path(new QLineEdit), m_preview(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("frmTxt"));
    fixedToolWindow(this, TextFileCaption);
    m_path->setObjectName(QStringLiteral("Text1"));
    m_path->setToolTip(QStringLiteral("Načtení cesty k souboru"));
    m_path->setAccessibleName(QStringLiteral("Soubor"));
    QToolButton* browse = browseButton();
    m_preview->setObjectName(QStringLiteral("Text2"));
    m_preview->setAccessibleName(QStringLiteral("Náhled souboru"));
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_preview->setTabChangesFocus(true);
    QPushButton* help = helpButton(this, TextFileHelp);
    QPushButton* apply = button(QStringLiteral("Aplikovat"),
                                QStringLiteral("Zapíše obsah zvoleného txt souboru do "
                                               "editovaného dokumentu"),
                                QStringLiteral("apply"));
    // As the default button, "Aplikovat" is pressed by Enter in the path field.
    apply->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("Storno"), QString(), QStringLiteral("close"));
    connect(browse, &QToolButton::clicked, this, &TextFileDialog::browse);
    connect(apply, &QPushButton::clicked, this, &TextFileDialog::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the preview applies, as everywhere; Shift+Enter breaks the line.
    new EnterApplies(m_preview, apply, this, [] { return false; });

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addWidget(m_preview, 1);
    layout->addLayout(buttons);
    // Tab runs path, browse, preview, help, apply, cancel, following the layout.
    setTabOrder(m_path, browse);
    setTabOrder(browse, m_preview);
    setTabOrder(m_preview, help);
    setTabOrder(help, apply);
    setTabOrder(apply, cancel);
    resize(520, 400);
}

void TextFileDialog::browse()
{
    FileDialogs::Request request;
    request.title = QStringLiteral("Výběr textového souboru");
    request.filters = FileDialogs::parseFilters(QStringLiteral("TXT soubor(*.txt)|*.txt|"));
    const QString path = FileDialogs::getOpenFileName(this, request);
    if (path.isEmpty())
        return;
    // The chosen path is shown even when reading the file then fails.
    m_path->setText(path);
    // Read with the same byte cap as the custom codes; on failure a warning is shown and the
    // preview keeps its old text.
    const OwnFileRead read = readOwnFile(path, MaxCustomCodeBytes);
    if (!read.ok()) {
        Messages::warning(this, QStringLiteral("Chyba při otvírání souboru."),
                          QStringLiteral("Soubor nelze otevřít."));
        return;
    }
    m_preview->setPlainText(QuickInsert::editableText(read.bytes));
}

void TextFileDialog::apply()
{
    // The file is read again: what was typed into the preview is not inserted.
    const QString path = m_path->text();
    // host and path are copied into locals before accept(), so the insertion that follows uses
    // nothing of the dialog.
    ProgramHost* host = m_host;
    accept();
    insertFileContent(host, path);
}

// ---- Tip of the day ----

const QString TipWindow::MissingFile = QStringLiteral("Schází tip soubor");

TipWindow::TipWindow(QWidget* parent)
    : QDialog(parent), m_text(new QLabel), m_showAtStart(new QCheckBox)
{
    setObjectName(QStringLiteral("frmTip"));
    fixedToolWindow(this, QStringLiteral("Víte že....."));
    m_text->setObjectName(QStringLiteral("lblTipText"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setMargin(12);
    m_text->setAutoFillBackground(true);
    QPalette white = m_text->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_text->setPalette(white);
    m_text->setMinimumSize(360, 140);
    m_showAtStart->setText(QStringLiteral("&Zobrazit při spuštění"));
    m_showAtStart->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    QPushButton* ok = button(QStringLiteral("OK"), QString(), QStringLiteral("cmdOK"));
    ok->setDefault(true);
    QPushButton* next =
        button(QStringLiteral("&Další >>"), QString(), QStringLiteral("cmdNextTip"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(next, &QPushButton::clicked, this, &TipWindow::next);
    // Only a click stores the choice; setChecked below does not emit clicked, so building the
    // window changes no setting.
    connect(m_showAtStart, &QCheckBox::clicked, this, [this](bool ticked) {
        TipCounter counter = Settings::get<TipCounter>();
        counter.showTip = ticked;
        Settings::set(counter);
    });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(next);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_text, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_showAtStart);
    setTabOrder(ok, next);
    setTabOrder(next, m_showAtStart);

    const TipCounter counter = Settings::get<TipCounter>();
    // The box starts ticked whatever counter.showTip holds.
    m_showAtStart->setChecked(true);
    const QString file = ProgramFolder::srcFolder() + QLatin1String(QuickInsert::TipsFileName);
    const OwnFileRead read = readOwnFile(file, MaxTipFileBytes);
    // Without a tip file the sequence is loaded empty but still given the stored last number, and
    // the label shows the missing-file text.
    if (!read.ok()) {
        m_tips.load({}, counter.lastTip);
        m_text->setText(MissingFile);
        return;
    }
    // load picks what to show first from counter.lastTip, and showTip displays it.
    showTip(m_tips.load(QuickInsert::tipLines(QuickInsert::decodeOwnText(read.bytes)),
                        counter.lastTip));
}

QString TipWindow::tipText() const
{
    return m_text->text();
}

void TipWindow::next()
{
    showTip(m_tips.advance());
}

void TipWindow::showTip(const TipSequence::Shown& shown)
{
    // Nothing leaves the label as it is; End shows its text in a message box and also leaves the
    // label unchanged.
    switch (shown.kind) {
    case TipSequence::Shown::Nothing:
        break;
    case TipSequence::Shown::Tip:
        m_text->setText(shown.text);
        break;
    case TipSequence::Shown::End:
        Messages::notice(this, shown.text);
        break;
    }
}

// OK, Esc and the close button all end in done(), so the number reached is stored however the
// window closes.
void TipWindow::done(int result)
{
    TipCounter counter = Settings::get<TipCounter>();
    counter.lastTip = m_tips.number();
    Settings::set(counter);
    // The number is stored before the base class hides the dialog and emits its accepted or
    // rejected signals.
    QDialog::done(result);
}

} // namespace Tagomat
