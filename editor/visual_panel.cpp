#include "editor/visual_panel.h"

#include "core/fragments/colour_code.h"
#include "editor/document_views.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/program_host.h"
#include "platform/icons.h"
#include "platform/visual_editor.h"

#include <functional>
#include <iterator>
#include <span>

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace Tagomat {

namespace C = VisualCommand;

const QStringList VisualPanel::MenuItems = {QStringLiteral("Vyjmout"), QStringLiteral("Kopírovat"),
                                            QStringLiteral("Vložit"), QString(),
                                            QStringLiteral("Vybrat vše")};
const QStringList VisualPanel::TableMenuItems = {
    QString(), QStringLiteral("Přidat řádek tabulky"),   QStringLiteral("Přidat sloupec tabulky"),
    QString(), QStringLiteral("Smazat řádek tabulky"),   QStringLiteral("Snazat sloupec tabulky"),
    QString(), QStringLiteral("Rozdělit buňku tabulky"), QStringLiteral("Sloučit buňky tabulky")};

namespace {

// A tool bar button: its command id, its object name, tool tip, the letters drawn
// when no picture is shipped, whether a separator follows, and the control's command
// with its option (0: a button with an action of its own).
struct Button
{
    const char* id;
    const char* name;
    const char* toolTip;
    const char* icon;
    const char* letters;
    bool separatorAfter;
    int command;
    int option;
};

constexpr int ColourButton = -1;
constexpr int TableWizardButton = -2;

const Button FormatButtons[] = {
    {"visual.outdent", "ven", "Přisadit blok", "visual-outdent", "<<", false, C::Outdent,
     C::DontPrompt},
    {"visual.indent", "dovnitr", "Odsadit blok", "visual-indent", ">>", true, C::Indent,
     C::DontPrompt},
    {"visual.alignLeft", "vlevo", "Zarovnání vlevo", "align-left", "L", false, C::AlignLeft,
     C::DontPrompt},
    {"visual.alignCentre", "stred", "Zarovnání na střed", "align-center", "S", false,
     C::AlignCentre, C::DontPrompt},
    {"visual.alignRight", "vpravo", "Zarovnání vpravo", "align-right", "P", true, C::AlignRight,
     C::DontPrompt},
    {"visual.bold", "tucne", "Tučný text", "font-bold", "B", false, C::Bold, C::DontPrompt},
    {"visual.italic", "kurziva", "Text kurzívou", "font-italic", "I", false, C::Italic,
     C::DontPrompt},
    {"visual.underline", "podtrz", "Podtržený text", "font-underline", "U", true, C::Underline,
     C::DontPrompt},
    {"visual.bulletedList", "odrazky", "Odrážky", "lists-bullets", "•", false, C::BulletedList,
     C::DontPrompt},
    {"visual.numberedList", "cisla", "Číslovaný seznam", "visual-numbered", "1.", true,
     C::NumberedList, C::DontPrompt},
    {"visual.textColour", "barva", "Barva textu", "visual-colour", "A", false, C::TextColour,
     ColourButton},
    {"visual.backgroundColour", "barvapoz", "Barva pozadí", "visual-background", "Bg", true,
     C::BackgroundColour, ColourButton},
    {"visual.image", "obrazek", "Vložení/úpravy obrázku", "standard-image", "Ob", false, C::Image,
     C::DefaultBehaviour},
    {"visual.link", "url", "Vložení odkazu", "standard-link", "@", false, C::Link,
     C::DefaultBehaviour},
    {"visual.removeLink", "zruurl", "Zrušení odkazu", "visual-unlink", "x@", true, C::RemoveLink,
     C::DontPrompt},
    {"visual.tableWizard", "tabulka", "Vytvoření tabulky", "lists-table-dialog", "T", true, 0,
     TableWizardButton},
    {"visual.undo", "zpet", "Zpět", "visual-undo", "<-", false, C::Undo, C::DefaultBehaviour},
    {"visual.redo", "vpred", "Zrušit vrácení", "visual-redo", "->", true, C::Redo,
     C::DefaultBehaviour},
    {"visual.find", "najdi", "Hledání v textu", "visual-find", "?", false, C::FindText,
     C::DefaultBehaviour},
};

const Button TableButtons[] = {
    {"visual.insertRow", "vlozr", "Vložit řádek do tabulky", "visual-row-add", "+ř", false,
     C::InsertRow, C::DefaultBehaviour},
    {"visual.insertColumn", "vlozs", "Vložit sloupec do tabulky", "visual-column-add", "+s", true,
     C::InsertColumn, C::DefaultBehaviour},
    {"visual.deleteRow", "smazr", "Zrušit řádek tabulky", "visual-row-delete", "-ř", false,
     C::DeleteRows, C::DefaultBehaviour},
    {"visual.deleteColumn", "smazs", "Zrušit sloupec tabulky", "visual-column-delete", "-s", true,
     C::DeleteColumns, C::DefaultBehaviour},
    {"visual.splitCell", "rozb", "Rozdělit buňky tabulky", "visual-split", "÷", false, C::SplitCell,
     C::DefaultBehaviour},
    {"visual.mergeCells", "spojb", "Spojit buňky tabulky", "visual-merge", "+", false,
     C::MergeCells, C::DefaultBehaviour},
};

// Commands of the right-click menu by item index; -1 for separators.
constexpr int MenuCommands[] = {C::Cut,
                                C::Copy,
                                C::Paste,
                                -1,
                                C::SelectAll,
                                -1,
                                C::InsertRow,
                                C::InsertColumn,
                                -1,
                                C::DeleteRows,
                                C::DeleteColumns,
                                -1,
                                C::SplitCell,
                                C::MergeCells};

VisualPanel::TableWizardOpener& tableWizardOpener()
{
    static VisualPanel::TableWizardOpener opener;
    return opener;
}

// Window sizes of the original layout are given in twips; 15 twips make a pixel.
constexpr int twips(int t)
{
    return t / 15;
}

// Fills a tool bar with its buttons; each runs its command id.
void fillToolbar(QToolBar* bar, std::span<const Button> buttons,
                 const std::function<void(const QString&)>& run, QHash<QString, QAction*>& actions)
{
    for (const Button& b : buttons) {
        const QString id = QString::fromLatin1(b.id);
        QAction* a =
            bar->addAction(Icons::get(QString::fromLatin1(b.icon), QString::fromUtf8(b.letters)),
                           QString::fromUtf8(b.toolTip));
        a->setObjectName(QString::fromLatin1(b.name));
        a->setToolTip(QString::fromUtf8(b.toolTip));
        QObject::connect(a, &QAction::triggered, bar, [run, id] { run(id); });
        actions.insert(id, a);
        if (b.separatorAfter)
            bar->addSeparator();
    }
}

const Button* findButton(const QString& id)
{
    for (const auto& list :
         {std::span<const Button>(FormatButtons), std::span<const Button>(TableButtons)})
        for (const Button& b : list)
            if (id == QLatin1String(b.id))
                return &b;
    return nullptr;
}

} // namespace

void VisualPanel::setTableWizardOpener(TableWizardOpener opener)
{
    tableWizardOpener() = std::move(opener);
}

VisualPanel::VisualPanel(DocumentWindow* window, DocumentViews* views, QWidget* parent)
    : QWidget(parent), m_window(window), m_views(views), m_editor(window->visualEditor()),
      m_format(new QToolBar(this)), m_table(new QToolBar(this)), m_font(new QComboBox(this)),
      m_size(new QComboBox(this))
{
    setObjectName(QStringLiteral("Picture1"));
    m_format->setObjectName(QStringLiteral("Toolbar1"));
    m_table->setObjectName(QStringLiteral("Toolbar2"));
    m_font->setObjectName(QStringLiteral("FontCombo"));
    m_size->setObjectName(QStringLiteral("VelFontCombo"));
    const auto run = [this](const QString& id) { runCommand(id); };
    fillToolbar(m_format, FormatButtons, run, m_actions);
    fillToolbar(m_table, TableButtons, run, m_actions);
    // The buttons are found by id through the program's registry too; each window's
    // buttons follow its own control, so the registry leaves their state alone.
    if (ProgramHost* host = window->host())
        for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
            host->actions().add(it.key(), it.value(), ActionRegistry::OwnState);
    m_table->setEnabled(false);

    m_font->addItems(DocumentWindow::FontNames);
    m_font->setCurrentIndex(0);
    m_font->setFixedWidth(twips(2175));
    m_size->addItems(DocumentWindow::FontSizes);
    m_size->setCurrentIndex(0);
    m_size->setMinimumWidth(twips(615));
    connect(m_font, &QComboBox::activated, this, &VisualPanel::onFontChosen);
    connect(m_size, &QComboBox::activated, this, &VisualPanel::onSizeChosen);

    auto* fontLabel = new QLabel(QStringLiteral("Font"), this);
    fontLabel->setObjectName(QStringLiteral("Label8"));
    auto* sizeLabel = new QLabel(QStringLiteral("Velikost"), this);
    sizeLabel->setObjectName(QStringLiteral("Label7"));
    auto* boxes = new QHBoxLayout;
    boxes->setContentsMargins(twips(120), 0, 0, 0);
    boxes->addWidget(fontLabel);
    boxes->addWidget(m_font);
    boxes->addSpacing(twips(105));
    boxes->addWidget(sizeLabel);
    boxes->addWidget(m_size);
    boxes->addSpacing(twips(540));
    boxes->addWidget(m_table);
    boxes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(m_format);
    layout->addLayout(boxes);

    connect(m_editor, &VisualEditor::keyPressed, m_views, &DocumentViews::markVisualChanged);
    connect(m_editor, &VisualEditor::mouseReleased, m_views, &DocumentViews::markVisualChanged);
    connect(m_editor, &VisualEditor::clicked, this, [this] {
        updateInTable();
        m_table->setEnabled(m_inTable);
    });
    connect(m_editor, &VisualEditor::contextMenuRequested, this,
            &VisualPanel::onContextMenuRequested);
    connect(m_editor, &VisualEditor::contextMenuAction, this, &VisualPanel::onContextMenuAction);
}

QAction* VisualPanel::action(const QString& id) const
{
    return m_actions.value(id);
}

void VisualPanel::runCommand(const QString& id)
{
    const Button* b = findButton(id);
    if (!b)
        return;
    if (b->option == TableWizardButton) {
        if (tableWizardOpener())
            tableWizardOpener()(m_window);
        return;
    }
    if (b->option == ColourButton) {
        chooseColour(b->command);
        return;
    }
    m_editor->execCommand(b->command, b->option);
    // Inserting an image changes the page without a key or a click in it.
    if (b->command == C::Image)
        m_views->markVisualChanged();
}

void VisualPanel::chooseColour(int command)
{
    const QColor colour = QColorDialog::getColor(Qt::black, m_window);
    if (colour.isValid())
        m_editor->execCommand(
            command, C::DontPrompt,
            htmlColourCode(colourNumber(colour.red(), colour.green(), colour.blue())));
    returnFocus();
}

void VisualPanel::onFontChosen(int index)
{
    if (m_views->visualActive() && m_editor->commandStatus(C::FontName) > 2)
        m_editor->execCommand(C::FontName, C::DontPrompt, m_font->itemText(index));
    returnFocus();
}

void VisualPanel::onSizeChosen(int index)
{
    if (m_views->visualActive())
        m_editor->execCommand(C::FontSize, C::DontPrompt, index + 1);
    returnFocus();
}

void VisualPanel::returnFocus()
{
    // The user goes on typing where the caret of the page was; after a dialog the
    // main window takes the keys again.
    if (!m_views->visualActive())
        return;
    if (QWidget* page = m_editor->inputWidget()) {
        page->window()->activateWindow();
        page->setFocus(Qt::OtherFocusReason);
    }
}

void VisualPanel::updateInTable()
{
    m_inTable = m_editor->commandStatus(C::InsertRow) > 2;
}

void VisualPanel::onContextMenuRequested()
{
    updateInTable();
    QStringList texts = MenuItems;
    QList<int> states;
    const int commands[] = {C::Cut, C::Copy, C::Paste, 0, C::SelectAll};
    for (int command : commands)
        states << (command == 0 || m_editor->commandStatus(command) > 2 ? MenuItemEnabled
                                                                        : MenuItemGreyed);
    if (m_inTable) {
        texts += TableMenuItems;
        for (int i = 0; i < TableMenuItems.size(); ++i)
            states << MenuItemEnabled;
    }
    m_editor->setContextMenu(texts, states);
}

void VisualPanel::onContextMenuAction(int index)
{
    if (index < 0 || index >= int(std::size(MenuCommands)) || MenuCommands[index] < 0)
        return;
    if (index > 4 && !m_inTable)
        return;
    m_editor->execCommand(MenuCommands[index], C::DefaultBehaviour);
}

} // namespace Tagomat
