/*
 * Builds a tabbed properties dialog that edits a copy of a source editor's settings and of the
 * process's hot-key table, and registers a command that opens it for the active document. Each
 * page writes its widgets' changes into m_settings or m_hotKeys and calls changed(), which
 * re-applies m_settings to a read-only sample editor under the tabs. Nothing reaches the real
 * editor or the global hot keys until apply(), which accept() runs before closing. On the colour
 * page, m_updating keeps the list, the checkbox and the embedded colour picker in step by
 * silencing their handlers while code sets them. The key page captures combinations with
 * KeyCaptureEdit, refuses keys the document window takes, and rebuilds its command tree after each
 * change.
 */
#include "editor/editor_properties_dialog.h"

#include "core/syntax/language_table.h"
#include "editor/document_window.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "platform/colour_number.h"
#include "platform/messages.h"
#include "platform/source_editor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// Mixed HTML, script and PHP text for the sample editor, so the chosen colours and font show on
// several kinds of markup at once.
const char kSample[] = "<!-- Ukázka barev a písma -->\n"
                       "<HTML>\n"
                       "<HEAD>\n"
                       "<TITLE>Moje stránka</TITLE>\n"
                       "<SCRIPT language=\"JavaScript\">\n"
                       "function pozdrav(jmeno) { return \"Ahoj \" + jmeno; }\n"
                       "</SCRIPT>\n"
                       "</HEAD>\n"
                       "<BODY bgcolor=\"#FFFFFF\">\n"
                       "<P align=\"center\">Odstavec &amp; <A href=\"index.htm\">odkaz</A></P>\n"
                       "<?php echo strlen($PHP_SELF); ?>\n"
                       "</BODY>\n"
                       "</HTML>\n";

// Side of the square colour icon in pixels.
constexpr int SwatchSize = 14;
// Fixed pixel height of the sample editor under the tabs.
constexpr int SampleHeight = 170;

// Packs a colour as red in the low byte, green in the next and blue in the third, with alpha
// dropped: QColor(255, 128, 0) gives 255 + 128·256 = 33023 (0x0080FF).
int colourNumber(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Square icon filled with the colour and outlined in black, so pale colours still show an edge.
// The rectangle goes to SwatchSize - 1 because a one-pixel outline covers one pixel more than its
// width and height, which keeps the edge inside the 14-pixel image.
QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(SwatchSize, SwatchSize);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, SwatchSize - 1, SwatchSize - 1);
    return QIcon(pixmap);
}

// Text of a combination in the platform's own notation, used by the command tree, the key list and
// the notes alike.
QString keysText(QKeyCombination keys)
{
    return QKeySequence(keys).toString(QKeySequence::NativeText);
}

// A caption naming a field: the field takes it as its accessible name (lists take no
// name from a label by themselves).
QLabel* namingLabel(const QString& caption, QWidget* field)
{
    // The label takes the field's parent, so the field must already have a parent when this is
    // called.
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    field->setAccessibleName(caption);
    return label;
}

// Keys that only change the state of others. A press of one of them alone must not end the
// capture, or Ctrl would be taken before Ctrl+S could be pressed.
bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock ||
           key == Qt::Key_NumLock || key == Qt::Key_ScrollLock;
}

} // namespace

namespace {

// Tab, Shift+Tab, Escape and Enter on their own keep their meaning in the dialog: the
// key field is left with Tab and the dialog closed with Escape or Enter, as everywhere.
bool isDialogKey(const QKeyEvent* key)
{
    // The keypad flag is dropped so that Enter on the numeric keypad counts like Return.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    // Shift+Tab arrives as Backtab, often with Shift still set, so both states count as the
    // dialog's key.
    case Qt::Key_Backtab:
        return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    case Qt::Key_Tab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return modifiers == Qt::NoModifier;
    default:
        return false;
    }
}

} // namespace

KeyCaptureEdit::KeyCaptureEdit(QWidget* parent) : QLineEdit(parent)
{
    // Read-only, so typed characters never become text: the field shows only what keyPressEvent
    // writes for the captured combination.
    setReadOnly(true);
    setPlaceholderText(QStringLiteral("Stiskněte klávesu"));
    setToolTip(QStringLiteral("Stiskněte klávesu nebo kombinaci kláves. Samotné klávesy Tab, "
                              "Esc a Enter patří dialogu."));
}

// Forgets the combination and empties the field; keysChanged fires even if the field was already
// empty.
void KeyCaptureEdit::clearKeys()
{
    m_keys = QKeyCombination();
    clear();
    Q_EMIT keysChanged();
}

bool KeyCaptureEdit::event(QEvent* event)
{
    // Every other key belongs to the field while it has the focus: keys that are
    // shortcuts elsewhere too.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        // Accepting ShortcutOverride makes Qt deliver the key as an ordinary press instead of
        // triggering a shortcut, which is how keys bound elsewhere reach the field.
        auto* key = static_cast<QKeyEvent*>(event);
        if (isDialogKey(key)) {
            // Tab and Shift+Tab go to the base class, which moves the focus. Escape and Enter are
            // ignored, so the press travels up to the dialog, where they cancel or press the
            // default button.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                return QLineEdit::event(event);
            event->ignore();
            return false;
        }
        // A KeyPress is recorded at once; a ShortcutOverride is only accepted, and its KeyPress
        // follows.
        if (event->type() == QEvent::KeyPress)
            keyPressEvent(key);
        else
            event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void KeyCaptureEdit::keyPressEvent(QKeyEvent* event)
{
    // A lone modifier, key 0 or an unknown key leaves the previous combination in place.
    const int key = event->key();
    if (key == 0 || key == Qt::Key_unknown || isModifierKey(key))
        return;
    // Only these modifiers are kept, so other flags such as the group switch never enter the
    // combination. Ctrl+Shift+F5 is stored as Ctrl|Shift with key F5 and shown in native text.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                              Qt::MetaModifier | Qt::KeypadModifier);
    m_keys = QKeyCombination(modifiers, Qt::Key(key));
    setText(keysText(m_keys));
    Q_EMIT keysChanged();
}

// m_settings and m_hotKeys are value members, so they hold copies of the editor's settings and the
// global table; the widgets edit only these copies.
EditorPropertiesDialog::EditorPropertiesDialog(SourceEditor* editor, QWidget* parent)
    : QDialog(parent), m_editor(editor), m_settings(editor->settings()),
      m_hotKeys(HotKeys::instance().table())
{
    setWindowTitle(QStringLiteral("Vlastnosti editoru"));
    // The pages are built before m_sample exists, so any changed() their setup triggers returns
    // early; the changed() at the end of the constructor shows the starting settings.
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(buildColoursPage(), QStringLiteral("Barvy"));
    m_tabs->addTab(buildOptionsPage(), QStringLiteral("Možnosti"));
    m_tabs->addTab(buildFontPage(), QStringLiteral("Písmo"));
    m_tabs->addTab(buildLanguagePage(), QStringLiteral("Jazyk"));
    m_tabs->addTab(buildHotKeysPage(), QStringLiteral("Klávesy"));

    m_sample = new SourceEditor(this);
    m_sample->setObjectName(QStringLiteral("ukazka"));
    m_sample->setText(QString::fromUtf8(kSample));
    m_sample->setFixedHeight(SampleHeight);
    // The character set comes from the edited editor's font, since changed() applies only
    // m_settings and the language.
    m_sample->setCharacterSet(editor->editorFont().characterSet);
    // The sample only shows the choices: it takes no text and no Tab stop, where Tab
    // would be typed into it instead of moving on.
    m_sample->setReadOnly(true);
    m_sample->setFocusPolicy(Qt::NoFocus);
    // Child widgets such as the viewport and scroll bars take focus on their own, so each one is
    // switched off too.
    for (QWidget* part : m_sample->findChildren<QWidget*>())
        part->setFocusPolicy(Qt::NoFocus);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("ok"));
    // The default button: Enter in any control that does not use it itself presses OK.
    m_ok->setDefault(true);
    buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("storno"));
    // accept() is overridden, so OK runs apply() before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // A dialog of a fixed size: the window manager gives it no maximise button.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_tabs);
    auto* sampleLabel = new QLabel(QStringLiteral("Ukázka:"), this);
    sampleLabel->setBuddy(m_sample);
    layout->addWidget(sampleLabel);
    layout->addWidget(m_sample);
    layout->addWidget(buttons);
    changed();
}

EditorPropertiesDialog::~EditorPropertiesDialog() = default;

bool EditorPropertiesDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Keys the picker's controls leave unhandled come to the picker as to a dialog, which
    // would hide the picker on Escape and swallow Enter.
    if (watched == m_picker && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // The platform's cancel sequence (usually Escape) rejects the whole dialog. Returning true
        // keeps the picker from handling the key itself.
        if (key->matches(QKeySequence::Cancel)) {
            reject();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            modifiers == Qt::NoModifier) {
            // Clicking OK goes through the same accepted signal as a mouse click, so the settings
            // are applied.
            m_ok->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QWidget* EditorPropertiesDialog::buildColoursPage()
{
    auto* page = new QWidget;
    m_colourList = new QListWidget(page);
    m_colourList->setObjectName(QStringLiteral("barvy"));
    m_colourList->setAccessibleName(QStringLiteral("Barvy"));
    // Rows are added in ColourItem order, so a row number is also the item's index into
    // m_settings.colours; every later lookup relies on that.
    for (int item = 0; item < ColourItemCount; ++item)
        m_colourList->addItem(colourItemName(static_cast<ColourItem>(item)));
    m_ownColour = new QCheckBox(QStringLiteral("výchozí"), page);
    m_ownColour->setObjectName(QStringLiteral("vychozi"));
    m_ownColour->setToolTip(QStringLiteral("Barva, kterou editor používá, není-li zvolena jiná"));
    m_picker = new QColorDialog(page);
    m_picker->setObjectName(QStringLiteral("vyberBarvy"));
    // Qt::Widget turns the colour dialog into an ordinary child laid out in the page. NoButtons
    // removes its own OK and Cancel, and DontUseNativeDialog keeps it a Qt widget that can sit in
    // the layout.
    m_picker->setWindowFlags(Qt::Widget);
    m_picker->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    // The picker is a dialog of its own set into this one: Enter and Escape pressed in it
    // belong to this dialog, and its buttons never become the default button, which they
    // would stay (their dialog is not the window they are in).
    for (QPushButton* button : m_picker->findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // Through this filter, Enter and Escape that reach the picker act on this dialog (see
    // eventFilter).
    m_picker->installEventFilter(this);

    connect(m_colourList, &QListWidget::currentRowChanged, this,
            &EditorPropertiesDialog::showColourItem);
    // Checking the box stores OwnColour. Unchecking stores the colour the picker shows at that
    // moment, so the item looks the same until a new colour is picked. m_updating silences both
    // handlers while code sets these widgets.
    connect(m_ownColour, &QCheckBox::toggled, this, [this](bool own) {
        if (!m_updating)
            setItemColour(own ? OwnColour : colourNumber(m_picker->currentColor()));
    });
    connect(m_picker, &QColorDialog::currentColorChanged, this, [this](const QColor& colour) {
        if (!m_updating)
            setItemColour(colourNumber(colour));
    });

    auto* right = new QVBoxLayout;
    right->addWidget(m_ownColour);
    right->addWidget(m_picker);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(m_colourList, 1);
    layout->addLayout(right, 2);
    // The list is as wide as its longest entry (with its swatch), marked as the editor's
    // own colour.
    refreshColourList();
    for (int item = 0; item < ColourItemCount; ++item)
        m_colourList->item(item)->setText(colourItemName(static_cast<ColourItem>(item)) +
                                          QStringLiteral(" (výchozí)"));
    // The minimum width is the widest row, plus both frame edges, plus a vertical scroll bar, so
    // the longest name with its suffix is not cut off when the list scrolls.
    m_colourList->setMinimumWidth(m_colourList->sizeHintForColumn(0) +
                                  2 * m_colourList->frameWidth() +
                                  m_colourList->verticalScrollBar()->sizeHint().width());
    refreshColourList();
    // Selecting a row fires currentRowChanged, so the checkbox and picker show that item from the
    // start.
    m_colourList->setCurrentRow(static_cast<int>(ColourItem::Keyword));
    return page;
}

// Redraws every row from m_settings. The swatch shows shownColour for the item, and the suffix
// marks rows that still hold OwnColour.
void EditorPropertiesDialog::refreshColourList()
{
    for (int item = 0; item < ColourItemCount; ++item) {
        const auto colourItem = static_cast<ColourItem>(item);
        QListWidgetItem* row = m_colourList->item(item);
        row->setIcon(swatch(colourFromNumber(shownColour(m_settings.colours, colourItem))));
        QString text = colourItemName(colourItem);
        if (m_settings.colours[item] == OwnColour)
            text += QStringLiteral(" (výchozí)");
        row->setText(text);
    }
}

void EditorPropertiesDialog::showColourItem(int item)
{
    // -1 comes when the list has no current row, and then there is nothing to show.
    if (item < 0 || item >= ColourItemCount)
        return;
    // Without this guard, unchecking the box here would call setItemColour with the colour the
    // picker still held for the previous item and store it on this one.
    m_updating = true;
    m_ownColour->setChecked(m_settings.colours[item] == OwnColour);
    m_picker->setCurrentColor(
        colourFromNumber(shownColour(m_settings.colours, static_cast<ColourItem>(item))));
    m_updating = false;
}

// Stores a colour number, or OwnColour, for the selected row, then brings the checkbox, the
// picker, the list and the sample into line with it.
void EditorPropertiesDialog::setItemColour(int number)
{
    const int item = m_colourList->currentRow();
    if (item < 0)
        return;
    m_settings.colours[item] = number;
    m_updating = true;
    m_ownColour->setChecked(number == OwnColour);
    // For OwnColour, the picker moves to the colour the item will now show. An explicit number
    // came from the picker, so the picker already shows it.
    if (number == OwnColour)
        m_picker->setCurrentColor(
            colourFromNumber(shownColour(m_settings.colours, static_cast<ColourItem>(item))));
    m_updating = false;
    refreshColourList();
    changed();
}

QWidget* EditorPropertiesDialog::buildOptionsPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    // Each helper makes one widget bound to a member of EditorSettings through a member pointer.
    // The widget shows the member's value, and its change signal writes the member and refreshes
    // the sample. The value is set before the connection, so building the page changes nothing.
    auto check = [this, form](const char* key, const QString& text, bool EditorSettings::*field) {
        auto* box = new QCheckBox(text);
        box->setObjectName(QString::fromLatin1(key));
        box->setChecked(m_settings.*field);
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            m_settings.*field = on;
            changed();
        });
        form->addRow(box);
    };
    auto number = [this, form](const char* key, const QString& label, int EditorSettings::*field,
                               int min, int max, const QString& special = {}) {
        auto* spin = new QSpinBox;
        spin->setObjectName(QString::fromLatin1(key));
        // The range is set before the value because QSpinBox clamps. A stored value outside the
        // range is shown clamped but reaches m_settings only if the user changes it.
        spin->setRange(min, max);
        // The special text is shown in place of the minimum value; with no special text, the
        // minimum shows as a number.
        spin->setSpecialValueText(special);
        spin->setValue(m_settings.*field);
        connect(spin, &QSpinBox::valueChanged, this, [this, field](int value) {
            m_settings.*field = value;
            changed();
        });
        form->addRow(label, spin);
    };
    auto choice = [this, form](const char* key, const QString& label, int EditorSettings::*field,
                               const QList<std::pair<QString, int>>& codes) {
        auto* combo = new QComboBox;
        combo->setObjectName(QString::fromLatin1(key));
        for (const auto& [text, code] : codes)
            combo->addItem(text, code);
        // The code is looked up by item data, not by text, so the label wording never decides what
        // is stored.
        int index = combo->findData(m_settings.*field);
        if (index < 0) {
            // A code this dialog has no name for stays as it is until another is chosen.
            combo->addItem(QStringLiteral("kód %1").arg(m_settings.*field), m_settings.*field);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, field, combo](int i) {
            // The stored code is read from the chosen item's data; for the added "kód" entry, this
            // gives back the original number.
            m_settings.*field = combo->itemData(i).toInt();
            changed();
        });
        form->addRow(label, combo);
    };

    using S = EditorSettings;
    check(EditorKey::leftmargin, QStringLiteral("Levý okraj se záložkami"), &S::leftMargin);
    check(EditorKey::numbering, QStringLiteral("Číslovat řádky"), &S::lineNumbers);
    choice(EditorKey::numberingstyle, QStringLiteral("Čísla řádků:"), &S::lineNumberStyle,
           {{QStringLiteral("desítková"), SourceEditor::Decimal},
            {QStringLiteral("šestnáctková"), SourceEditor::Hexadecimal},
            {QStringLiteral("osmičková"), SourceEditor::Octal},
            {QStringLiteral("dvojková"), SourceEditor::Binary}});
    number(EditorKey::numberingstart, QStringLiteral("Číslo prvního řádku:"), &S::firstLineNumber,
           0, 1000000);
    check(EditorKey::lttips, QStringLiteral("Při posouvání ukazovat číslo řádku"),
          &S::lineNumberTips);
    check(EditorKey::horpos, QStringLiteral("Vodorovný posuvník"), &S::horizontalScrollBar);
    check(EditorKey::levpos, QStringLiteral("Svislý posuvník"), &S::verticalScrollBar);
    check(EditorKey::horroz, QStringLiteral("Povolit rozdělení editoru vodorovně"),
          &S::horizontalSplit);
    check(EditorKey::verroz, QStringLiteral("Povolit rozdělení editoru svisle"), &S::verticalSplit);
    check(EditorKey::selbounds, QStringLiteral("Kurzor a výběr jen do konce řádku"),
          &S::selectionBounds);
    check(EditorKey::selblok, QStringLiteral("Povolit sloupcový výběr (Alt)"), &S::columnSelection);
    check(EditorKey::dragdrop, QStringLiteral("Přetahovat vybraný text myší"), &S::dragAndDrop);
    check(EditorKey::tabmizera, QStringLiteral("Tabulátor vkládat jako mezery"), &S::tabsAsSpaces);
    number(EditorKey::mizeravel, QStringLiteral("Šířka tabulátoru:"), &S::tabWidth, 1, 256);
    choice(EditorKey::autvolsyn, QStringLiteral("Automatické odsazení:"), &S::autoIndent,
           {{QStringLiteral("vypnuto"), SourceEditor::IndentOff},
            {QStringLiteral("podle bloků jazyka"), SourceEditor::IndentScope},
            {QStringLiteral("jako předchozí řádek"), SourceEditor::IndentPreviousLine}});
    // The minimum -1 is shown as the special text instead of a number; 0 up to a million are step
    // counts.
    number(EditorKey::limitundo, QStringLiteral("Počet kroků zpět:"), &S::undoLimit, -1, 1000000,
           QStringLiteral("neomezeně"));
    return page;
}

QWidget* EditorPropertiesDialog::buildFontPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    auto* family = new QFontComboBox(page);
    family->setObjectName(QString::fromLatin1(EditorKey::font));
    // The family is kept as a name: a QFont built from it selects the matching entry. A change
    // stores only font.family(), since size and style have their own widgets.
    family->setCurrentFont(QFont(m_settings.font));
    connect(family, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        m_settings.font = font.family();
        changed();
    });
    auto* size = new QDoubleSpinBox(page);
    size->setObjectName(QString::fromLatin1(EditorKey::fontvel));
    // One decimal with half-point steps, so the arrows take 10 to 10.5 and then 11; values outside
    // 1 to 1000 are clamped.
    size->setRange(1, 1000);
    size->setDecimals(1);
    size->setSingleStep(0.5);
    size->setValue(m_settings.fontSize);
    connect(size, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        m_settings.fontSize = value;
        changed();
    });
    auto* bold = new QCheckBox(QStringLiteral("Tučné"), page);
    bold->setObjectName(QString::fromLatin1(EditorKey::fontuc));
    bold->setChecked(m_settings.bold);
    connect(bold, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.bold = on;
        changed();
    });
    auto* italic = new QCheckBox(QStringLiteral("Kurzíva"), page);
    italic->setObjectName(QString::fromLatin1(EditorKey::fontkur));
    italic->setChecked(m_settings.italic);
    connect(italic, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.italic = on;
        changed();
    });
    form->addRow(QStringLiteral("Písmo:"), family);
    form->addRow(QStringLiteral("Velikost:"), size);
    form->addRow(bold);
    form->addRow(italic);
    return page;
}

QWidget* EditorPropertiesDialog::buildLanguagePage()
{
    auto* page = new QWidget;
    m_languages = new QListWidget(page);
    m_languages->setObjectName(QString::fromLatin1(EditorKey::jaksynt));
    m_languages->addItems(LanguageTable::instance().names());
    const QList<QListWidgetItem*> current =
        m_languages->findItems(m_settings.language, Qt::MatchExactly);
    // If the stored language is not among the names, no row is selected and m_settings.language
    // stays as it was until one is picked.
    if (!current.isEmpty())
        m_languages->setCurrentItem(current.first());
    connect(m_languages, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        // An empty name comes when the list loses its current row. It is ignored so the language
        // is never blanked.
        if (name.isEmpty())
            return;
        m_settings.language = name;
        changed();
    });
    auto* colouring = new QCheckBox(QStringLiteral("Barevné zvýraznění syntaxe"), page);
    colouring->setObjectName(QString::fromLatin1(EditorKey::syntan));
    colouring->setChecked(m_settings.syntaxColouring);
    connect(colouring, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.syntaxColouring = on;
        changed();
    });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(namingLabel(QStringLiteral("Jazyk:"), m_languages));
    layout->addWidget(m_languages);
    layout->addWidget(colouring);
    return page;
}

QWidget* EditorPropertiesDialog::buildHotKeysPage()
{
    auto* page = new QWidget;
    m_commands = new QTreeWidget(page);
    m_commands->setObjectName(QStringLiteral("prikazy"));
    m_commands->setAccessibleName(QStringLiteral("Příkazy"));
    // One column holds the command's name and the other its keys joined with commas; fillCommands
    // stores each row's command id as user data.
    m_commands->setColumnCount(2);
    m_commands->setHeaderLabels({QStringLiteral("Příkaz"), QStringLiteral("Klávesy")});
    m_commands->setRootIsDecorated(false);
    m_commands->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_commandKeys = new QListWidget(page);
    m_commandKeys->setObjectName(QStringLiteral("klavesyPrikazu"));
    m_keyEdit = new KeyCaptureEdit(page);
    m_keyEdit->setObjectName(QStringLiteral("klavesa"));
    auto* assign = new QPushButton(QStringLiteral("Přiřadit"), page);
    assign->setObjectName(QStringLiteral("priradit"));
    auto* remove = new QPushButton(QStringLiteral("Odebrat"), page);
    remove->setObjectName(QStringLiteral("odebrat"));
    auto* defaults = new QPushButton(QStringLiteral("Výchozí klávesy"), page);
    defaults->setObjectName(QStringLiteral("vychoziKlavesy"));
    m_keyNote = new QLabel(page);
    m_keyNote->setWordWrap(true);

    connect(m_commands, &QTreeWidget::currentItemChanged, this,
            &EditorPropertiesDialog::showCommandKeys);
    connect(assign, &QPushButton::clicked, this, &EditorPropertiesDialog::assignKeys);
    connect(remove, &QPushButton::clicked, this, &EditorPropertiesDialog::removeKeys);
    // Replaces the whole working table with the defaults. Like every edit on this page, it reaches
    // the process only through apply().
    connect(defaults, &QPushButton::clicked, this, [this] {
        m_hotKeys = HotKeyTable::defaults();
        m_keyNote->clear();
        fillCommands();
    });

    // Tab reads the page as it stands: the commands, the chosen command's keys with their
    // buttons beside them, then the row of the new key below.
    const QWidgetList order = {m_commands, m_commandKeys, remove, defaults, m_keyEdit, assign};
    // Each pair of neighbours is chained, which gives the Tab order listed above.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));

    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(namingLabel(QStringLiteral("Nová klávesa:"), m_keyEdit));
    keyRow->addWidget(m_keyEdit, 1);
    keyRow->addWidget(assign);
    auto* keysColumn = new QVBoxLayout;
    keysColumn->addWidget(namingLabel(QStringLiteral("Klávesy příkazu:"), m_commandKeys));
    keysColumn->addWidget(m_commandKeys);
    keysColumn->addWidget(remove);
    keysColumn->addWidget(defaults);
    auto* top = new QHBoxLayout;
    top->addWidget(m_commands, 2);
    top->addLayout(keysColumn, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(keyRow);
    layout->addWidget(m_keyNote);
    fillCommands();
    m_commands->setCurrentItem(m_commands->topLevelItem(0));
    return page;
}

void EditorPropertiesDialog::fillCommands()
{
    // Rebuilds the tree from m_hotKeys after any change to the table and keeps the same row
    // selected. If row 3 was current before, row 3 is current after; with no current row (-1),
    // std::max selects row 0.
    const int current = m_commands->indexOfTopLevelItem(m_commands->currentItem());
    m_commands->clear();
    // Command ids run from 1 up to LastEditorCommand, one row each. The id is stored under
    // Qt::UserRole for the lookups in showCommandKeys and assignKeys.
    for (quint16 id = 1; id <= LastEditorCommand; ++id) {
        const auto command = static_cast<EditorCommand>(id);
        QStringList keys;
        for (QKeyCombination k : m_hotKeys.keysFor(command))
            keys << keysText(k);
        auto* item = new QTreeWidgetItem(
            m_commands, {editorCommandName(command), keys.join(QStringLiteral(", "))});
        item->setData(0, Qt::UserRole, id);
    }
    m_commands->setCurrentItem(m_commands->topLevelItem(std::max(0, current)));
    showCommandKeys();
}

void EditorPropertiesDialog::showCommandKeys()
{
    // Lists the selected command's keys; with no current row, the list stays empty.
    m_commandKeys->clear();
    const QTreeWidgetItem* item = m_commands->currentItem();
    if (!item)
        return;
    const auto command = static_cast<EditorCommand>(item->data(0, Qt::UserRole).toInt());
    for (QKeyCombination k : m_hotKeys.keysFor(command)) {
        auto* row = new QListWidgetItem(keysText(k), m_commandKeys);
        // Each row keeps the combination as its combined integer, so removeKeys unbinds exactly
        // that combination rather than one parsed back from the shown text.
        row->setData(Qt::UserRole, k.toCombined());
    }
}

void EditorPropertiesDialog::assignKeys()
{
    const QTreeWidgetItem* item = m_commands->currentItem();
    const QKeyCombination keys = m_keyEdit->keys();
    // Nothing is assigned without a selected command, or before a key was captured (key 0).
    if (!item || keys.key() == Qt::Key(0))
        return;
    const auto command = static_cast<EditorCommand>(item->data(0, Qt::UserRole).toInt());
    // The document window takes these keys before the editor does: a command bound to
    // them would never run (Ctrl+X cuts through the clipboard, which is the Cut command).
    if (DocumentWindow::handlesKey(keys) &&
        !(command == EditorCommand::Cut && keys == QKeyCombination(Qt::CTRL | Qt::Key_X))) {
        m_keyNote->setText(
            QStringLiteral("Klávesu %1 používá okno dokumentu.").arg(keysText(keys)));
        return;
    }
    // The previous owner is read before binding, so the note can name the command that lost the
    // key. When the same command already had it, the note is cleared.
    const std::optional<EditorCommand> previous = m_hotKeys.commandFor(keys);
    m_hotKeys.bind(command, keys);
    m_keyNote->setText(previous && *previous != command
                           ? QStringLiteral("Klávesa %1 už nepatří příkazu „%2“.")
                                 .arg(keysText(keys), editorCommandName(*previous))
                           : QString());
    // The field is emptied only after a successful assignment; a refused key stays in it, with the
    // note beside it.
    m_keyEdit->clearKeys();
    fillCommands();
}

void EditorPropertiesDialog::removeKeys()
{
    const QListWidgetItem* row = m_commandKeys->currentItem();
    if (!row)
        return;
    // The combination comes from the row's stored integer. Any earlier note is cleared, and the
    // tree is rebuilt, which also refreshes this list.
    m_hotKeys.unbind(QKeyCombination::fromCombined(row->data(Qt::UserRole).toInt()));
    m_keyNote->clear();
    fillCommands();
}

void EditorPropertiesDialog::changed()
{
    // m_sample is null while the constructor builds the pages.
    if (!m_sample)
        return;
    m_sample->applySettings(m_settings);
    // The language is set by its own call after the other settings, here and in apply() alike.
    m_sample->setLanguage(m_settings.language);
}

void EditorPropertiesDialog::apply()
{
    // m_editor is a QPointer, null if the editor was destroyed while a modeless dialog stayed
    // open; the hot keys are set even then.
    if (m_editor) {
        m_editor->applySettings(m_settings);
        m_editor->setLanguage(m_settings.language);
    }
    HotKeys::instance().setTable(m_hotKeys);
}

void EditorPropertiesDialog::accept()
{
    // apply() runs before QDialog::accept(), which emits finished, so the document's handler that
    // saves the editor settings sees the new values.
    apply();
    QDialog::accept();
}

void registerEditorSettings()
{
    static constexpr char NoDocumentMessage[] = "Nelze provést - není otevřen žádný dokument";
    // "Nastavení editoru" runs the dialog modally on the active document's editor; once
    // it closes, whichever way, the window stores what its editor now has. Without a
    // document it says so.
    Command command;
    command.id = CommandId::SettingsEditor;
    command.text = QStringLiteral("Nastavení editoru");
    command.groups = {GroupId::Settings};
    command.opening = WindowOpening::Modal;
    command.window = [](ProgramHost* host, const WindowRequest& request) {
        // A QPointer, so the finished handler can tell whether the document window closed while
        // the dialog was open.
        QPointer<DocumentWindow> document = host ? host->activeDocument() : nullptr;
        if (!document) {
            if (host)
                Messages::notice(host->hostWindow(), QString::fromUtf8(NoDocumentMessage));
            return;
        }
        auto* dialog = new EditorPropertiesDialog(
            document->editor(),
            request.opening == WindowOpening::ModelessUnowned ? nullptr : host->hostWindow());
        // The dialog is the context object, so the connection ends with it. finished fires on OK
        // and Storno alike; after Storno the editor is unchanged, so the saved values are the old
        // ones.
        QObject::connect(dialog, &QDialog::finished, dialog, [document] {
            if (document)
                document->saveEditorSettings();
        });
        CommandList::showDialog(dialog, request.opening);
    };
    CommandList::add(std::move(command));
}

} // namespace Tagomat
