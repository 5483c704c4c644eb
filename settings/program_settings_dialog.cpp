/*
 * Builds the "Nastavení programu" window: four tabs of controls are made first, then load() fills
 * them from the settings store, and the window's size is fixed from the result. Some controls
 * write to the store as soon as their own button is used (colours, program paths, folders, server
 * address, background picture), while confirm() writes the remaining form values together. The
 * helpers in the unnamed namespace make the recurring buttons and wrapped captions, and they keep
 * one remembered colour shared by every colour dialog. registerProgramSettings() adds the menu
 * command whose handler keeps at most one window open and brings it to the front.
 */
#include "settings/program_settings_dialog.h"

#include "core/fragments/colour_code.h"
#include "core/fragments/path_writing.h"
#include "core/settings/settings_form.h"
#include "core/settings/settings_service.h"
#include "core/views/active_preview.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "platform/colour_dialogs.h"
#include "platform/colour_number.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "settings/folder_chooser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// Converts a UTF-8 literal from the tables below into a QString, because the Czech captions are
// not plain ASCII.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Separator for joining help lines and paragraphs into one message or label text.
const QString Crlf = QStringLiteral("\r\n");
const QString HelpToolTip = QStringLiteral("Nápověda");
const QString BrowseToolTip = QStringLiteral("Procházet");

// QColor built from this QRgb treats it as opaque pure green, whatever the top byte holds.
constexpr QRgb ChangeMarkGreen = 0x00FF00;

// The path-writing options, in the order shown, with the modes they store.
struct PathModeChoice
{
    const char* caption;
    const char* mode;
};
// The index of each entry is also its index in m_pathModes: load() checks the entry whose mode
// equals the stored one, and confirm() stores the mode of whichever entry is checked. Entry 0 is
// followed by the own-prefix box.
const std::array<PathModeChoice, 4> PathModeChoices = {{
    {"Vlastní defineice ", PathMode::OwnPrefix},
    {"Lokální zapisování (nefunguje po přenesení na web)  \"file:///c:/adresar/soubor.xxx\"",
     PathMode::Local},
    {"Relativní...nebude zapisováno písmeno jednotky (pro umístění na web je však nutno "
     "dodržet strukturu adresáře).",
     PathMode::Relative},
    {"Relativní k umístění dokumentu", PathMode::DocumentRelative},
}};

// The visual editor's options in the order shown, with the index of their key (Nve1 is 0).
struct VisualChoice
{
    const char* caption;
    int key;
};
// Display order and key order differ. makeVisualTab() files each box under its key, so the first
// box shown lands in m_visualOptions[3]. Each key from 0 to 4 appears exactly once, so every slot
// is filled.
const std::array<VisualChoice, 5> VisualChoices = {{
    {"Zobrazovat detaily (značky bloků,řádkú,skriptů...)", 3},
    {"Zobrazovat rámečky ", 2},
    {"Při editaci aktivovat ActiveX", 0},
    {"Při editaci aktivovat aplety", 1},
    {"Plné drag&&drop", 4},
}};

// The external programs: their labels, keys (through the records), browse titles.
struct ProgramChoice
{
    const char* label;
    const char* title;
    // Pairs of shown label and pattern, each ended by "|", as FileDialogs::parseFilters reads
    // them.
    const char* filter;
};
// The filters of the programs offer, beside the executable files of their first form,
// every file: programs here have no extension.
const std::array<ProgramChoice, 3> ProgramChoices = {{
    {"Prohlížeč 1", "Umístění prohlížeče č.1",
     "Programy                  (*.exe)|*.exe|Všechny programy (*)|*|"},
    {"Prohlížeč 2", "Umístění prohlížeče č.2",
     "Programy                  (*.exe)|*.exe|Všechny programy (*)|*|"},
    {"Grafický editor", "Výběr grafického editoru",
     "Grafické programy    (*.exe)|*.exe|Všechny programy (*)|*|"},
}};

const char* const PictureTitle = "Volba pozadí hlavního okna";
// Only one form here, so the last-form rule of chooseFile() selects this one.
const char* const PictureFilter =
    "Obrázky                     (*.bmp,*.jpg,*.gif)|*.bmp;*.jpg;*.gif|";

const char* const ResetQuestion =
    "Budou vymazána nastavení programu a obnoveno původní (instalační) provést?";

const char* const ServerFolderHelp =
    "Zde vyberte kořenový adresář Vašeho místního serveru (např. /var/www/html/)";
const char* const ServerAddressHelp =
    "Zadejte adresu, pod kterou místní server zpřístupňuje svůj kořenový adresář,\r\n"
    "např. http://localhost/ nebo http://127.0.0.1:8080/";

// Shown joined with CRLF by the character-set help button; one line per option.
const std::array<const char*, 5> CharacterSetHelp = {"DEF - Standardní dle OS (doporučeno)",
                                                     "MAC - Macintosh", "RU - Azbuka",
                                                     "HEB - Hebrejština", "EE - Východní evropa"};

// Joined with CRLF into the single word-wrapped label of the help tab.
const std::array<const char*, 3> HelpParagraphs = {
    "V první záložce si vyberete barvu linky okna změněného dokumentu.Zapisování cest je možno "
    "zvolit ve třech podobách Vlastní-bude zapsáno jméno souboru a před ním Vámi volená "
    "definice,Lokální-zapisování ve tvaru v jakém se nachází soubor na lokálním disku,"
    "Relativní(částečně)-zapíše cestu bez písmene disku pro umístění na web je nutno dodržet "
    "strukturu adresářů.Plně relativní zapisování bude umožněno jen u projektů kde bude předem "
    "definován adresář a index soubor.",
    "V druhé záložce si nastavujeme parametry vizuální editace.",
    "Třetí záložka nastavuje zobrazování jednotlivých panelů a spouštění definovaných "
    "programů.Do dočasného adresáře jsou přechodně ukládány nové neuložené soubory.Dále je "
    "možno provést volbu barvy pozadí hlavního okna a obrázek na pozadí téhož a volbu skinu "
    "dialogových oken programu."};

// The colour last chosen in a colour dialog of the window: where the next one starts.
QColor& lastChosenColour()
{
    // Function-local static, so every colour dialog of every settings window in the process starts
    // from the same colour, black until a valid colour has been chosen.
    static QColor colour(Qt::black);
    return colour;
}

std::optional<QColor> chooseColour(QWidget* parent, const QString& title)
{
    const std::optional<QColor> colour =
        ColourDialogs::getColour(parent, lastChosenColour(), title);
    // Cancelling and an invalid result are treated alike: nothing is remembered and the caller
    // stores nothing.
    if (!colour || !colour->isValid())
        return std::nullopt;
    lastChosenColour() = *colour;
    return colour;
}

QString colourNumberText(const QColor& colour)
{
    // The colour is stored as decimal text of the single number colourNumber makes from its red,
    // green and blue parts; alpha is dropped.
    return QString::number(colourNumber(colour.red(), colour.green(), colour.blue()));
}

QToolButton* browseButton(QWidget* parent, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("..."));
    button->setToolTip(BrowseToolTip);
    // A "..." button has no readable caption, so the browse title serves as its accessible name.
    button->setAccessibleName(name);
    return button;
}

// A "?" button that shows a message over the window.
QPushButton* helpButton(QWidget* parent, QWidget* window, const QString& message)
{
    auto* button = new QPushButton(QStringLiteral("?"), parent);
    button->setToolTip(HelpToolTip);
    // Not auto-default, so Enter keeps going to "Ok" even while this button has focus. The width
    // is the height plus 4, which keeps the "?" button nearly square.
    button->setAutoDefault(false);
    button->setFixedWidth(button->sizeHint().height() + 4);
    // The window is the connection's context, so the slot is dropped with the window; the message
    // is captured by value.
    QObject::connect(button, &QPushButton::clicked, window,
                     [window, message] { Messages::notice(window, message); });
    return button;
}

QPushButton* pushButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    // Without this, a focused button would become the dialog's default and take Enter away from
    // "Ok".
    button->setAutoDefault(false);
    return button;
}

// A choice whose caption is too long for one line: the button and its caption in a word-
// wrapped label beside it, which chooses the button when clicked and is read as its name.
class WrappedCaption : public QLabel
{
public:
    // Plain text keeps captions containing "<" from being read as rich text. The buddy lets the
    // label pass keyboard focus to its button.
    WrappedCaption(const QString& caption, QAbstractButton* button, QWidget* parent)
        : QLabel(caption, parent), m_button(button)
    {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        button->setAccessibleName(caption);
        setBuddy(button);
    }

protected:
    // The base handler runs first; a click on a radio button then checks it, as a click on the
    // button itself would.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        m_button->click();
        m_button->setFocus(Qt::MouseFocusReason);
    }

private:
    QAbstractButton* m_button;
};

QHBoxLayout* wrappedChoice(QAbstractButton* button, const QString& caption, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    // The button stays at the top of the row while the label takes the remaining width (stretch
    // 1), so a long caption wraps beside it instead of widening the window.
    row->addWidget(button, 0, Qt::AlignTop);
    row->addWidget(new WrappedCaption(caption, button, parent), 1);
    return row;
}

} // namespace

// A tool window with only a title and a close button; the fixed-size hint asks the platform not to
// offer resizing.
ProgramSettingsDialog::ProgramSettingsDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_tabs(new QTabWidget(this))
{
    setWindowTitle(QStringLiteral("Nastavení programu"));
    m_tabs->addTab(makeCodeTab(), QStringLiteral("Editace kódu"));
    m_tabs->addTab(makeVisualTab(), QStringLiteral("Vizual/ASP,PHP"));
    m_tabs->addTab(makeEnvironmentTab(), QStringLiteral("Prostředí"));
    m_tabs->addTab(makeHelpTab(), QStringLiteral("Nápověda"));

    auto* reset = pushButton(QStringLiteral("Defaultní nastavení"), this);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("apply"));
    // The only push button left as a default, so Enter in any box confirms the form.
    ok->setDefault(true);
    auto* cancel = pushButton(QStringLiteral("Storno"), this);
    connect(reset, &QPushButton::clicked, this, &ProgramSettingsDialog::resetToDefaults);
    connect(ok, &QPushButton::clicked, this, &ProgramSettingsDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    // Must follow the make*Tab calls, because load() writes into controls those functions create
    // and the member pointers are null before that.
    load();
    // One size for every tab.
    setFixedSize(sizeHint());
}

QWidget* ProgramSettingsDialog::makeCodeTab()
{
    auto* page = new QWidget(m_tabs);

    auto* mark = new QGroupBox(QStringLiteral("Barva změněného dokumentu"), page);
    auto* bar = new QLabel(mark);
    bar->setAutoFillBackground(true);
    QPalette green = bar->palette();
    green.setColor(QPalette::Window, QColor(ChangeMarkGreen));
    bar->setPalette(green);
    bar->setFixedHeight(8);
    auto* change = pushButton(QStringLiteral("Změnit"), mark);
    connect(change, &QPushButton::clicked, this, &ProgramSettingsDialog::chooseChangeMarkColour);
    auto* markRow = new QHBoxLayout(mark);
    markRow->addWidget(bar, 1);
    markRow->addWidget(change);

    auto* paths = new QGroupBox(QStringLiteral("Zapisování cest (odkazy,obrázky..)"), page);
    auto* pathsLayout = new QVBoxLayout(paths);
    // The four radio buttons share the group box as their parent, so Qt's auto-exclusivity allows
    // only one of them to be checked. No button group is needed.
    for (std::size_t i = 0; i < PathModeChoices.size(); ++i) {
        const QString caption = text(PathModeChoices[i].caption);
        // The first and last captions are short and go straight on the button. Entries 1 and 2 are
        // long and get a wrapping label instead.
        if (i == 0 || i == PathModeChoices.size() - 1) {
            m_pathModes[i] = new QRadioButton(caption, paths);
            pathsLayout->addWidget(m_pathModes[i]);
        } else {
            m_pathModes[i] = new QRadioButton(paths);
            pathsLayout->addLayout(wrappedChoice(m_pathModes[i], caption, paths));
        }
        if (i == 0) {
            // Placed directly under the first option it belongs to, indented 20 pixels.
            m_ownPrefix = new QLineEdit(paths);
            m_ownPrefix->setAccessibleName(QStringLiteral("Vlastní definice cesty"));
            auto* prefixRow = new QHBoxLayout;
            prefixRow->addSpacing(20);
            prefixRow->addWidget(m_ownPrefix);
            pathsLayout->addLayout(prefixRow);
        }
    }

    auto* sets = new QGroupBox(QStringLiteral("Používaná znaková sada"), page);
    auto* setsRow = new QHBoxLayout(sets);
    // The group makes the character-set buttons exclusive and leaves the path-mode buttons of the
    // other group box alone.
    auto* setGroup = new QButtonGroup(sets);
    for (std::size_t i = 0; i < CharacterSetChoices.size(); ++i) {
        m_characterSets[i] = new QRadioButton(text(CharacterSetChoices[i].caption), sets);
        setGroup->addButton(m_characterSets[i]);
        setsRow->addWidget(m_characterSets[i]);
        const QString value = text(CharacterSetChoices[i].value);
        // Only the button being switched on writes its value. Switching the old one off does not,
        // so m_characterSet always ends up with the newly chosen value.
        connect(m_characterSets[i], &QRadioButton::toggled, this, [this, value](bool on) {
            if (on)
                m_characterSet = value;
        });
    }
    setsRow->addStretch();
    auto* setsHelp = pushButton(QStringLiteral("Nápověda"), sets);
    // The help text is assembled on each click from CharacterSetHelp, one option per line.
    connect(setsHelp, &QPushButton::clicked, this, [this] {
        QStringList lines;
        for (const char* line : CharacterSetHelp)
            lines << text(line);
        Messages::notice(this, lines.join(Crlf));
    });
    setsRow->addWidget(setsHelp);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(mark);
    layout->addWidget(paths);
    layout->addWidget(sets);
    layout->addStretch();
    return page;
}

QWidget* ProgramSettingsDialog::makeVisualTab()
{
    auto* page = new QWidget(m_tabs);

    auto* visual = new QGroupBox(QStringLiteral("Vizuální mód"), page);
    auto* visualLayout = new QVBoxLayout(visual);
    for (const VisualChoice& choice : VisualChoices) {
        auto* box = new QCheckBox(text(choice.caption), visual);
        // Checked by default. load() then sets each box from the stored form.
        box->setChecked(true);
        // Filed by key, not by position, so confirm() stores box i as visual option i regardless
        // of display order.
        m_visualOptions[choice.key] = box;
        visualLayout->addWidget(box);
    }

    auto* preview = new QGroupBox(QStringLiteral("Aktivní náhledy pro PHP a ASP"), page);
    m_noPreviewWarning = new QCheckBox(
        QStringLiteral("Nezobrazovat upozornění (asp,php) při přechodu k stand. náhledu"), preview);
    m_serverFolder = new QLineEdit(preview);
    // Filled from the settings only: the folder chooser sets it.
    m_serverFolder->setReadOnly(true);
    auto* serverLabel =
        new QLabel(QStringLiteral("Umístění kořenového adresáře místního serveru"), preview);
    serverLabel->setBuddy(m_serverFolder);
    m_serverFolder->setAccessibleName(serverLabel->text());
    auto* browse = pushButton(QStringLiteral("Procházet"), preview);
    connect(browse, &QPushButton::clicked, this, &ProgramSettingsDialog::openServerChooser);
    auto* serverHelp = helpButton(preview, this, text(ServerFolderHelp));

    m_serverAddress = new QLineEdit(preview);
    auto* addressLabel = new QLabel(QStringLiteral("Volání místního serveru"), preview);
    addressLabel->setBuddy(m_serverAddress);
    m_serverAddress->setAccessibleName(addressLabel->text());
    // "Uložit" writes the address straight away; "Ok" does not store it.
    auto* save = pushButton(QStringLiteral("Uložit"), preview);
    connect(save, &QPushButton::clicked, this, &ProgramSettingsDialog::storeServerAddress);
    auto* addressHelp = helpButton(preview, this, text(ServerAddressHelp));

    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(m_serverFolder, 1);
    serverRow->addWidget(browse);
    serverRow->addWidget(serverHelp);
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(m_serverAddress, 1);
    addressRow->addWidget(save);
    addressRow->addWidget(addressHelp);
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->addWidget(m_noPreviewWarning);
    previewLayout->addWidget(serverLabel);
    previewLayout->addLayout(serverRow);
    previewLayout->addWidget(addressLabel);
    previewLayout->addLayout(addressRow);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(visual);
    layout->addWidget(preview);
    layout->addStretch();
    return page;
}

QWidget* ProgramSettingsDialog::makeEnvironmentTab()
{
    auto* page = new QWidget(m_tabs);
    auto* grid = new QGridLayout(page);
    int row = 0;
    // Rows 0 to 2 hold the programs. The counter then continues for the folder, picture and colour
    // rows.
    for (std::size_t i = 0; i < ProgramChoices.size(); ++i, ++row) {
        m_programs[i] = new QLineEdit(page);
        // Read-only: the browse button is the only way to change a program path, and it stores the
        // path when it changes it.
        m_programs[i]->setReadOnly(true);
        auto* label = new QLabel(text(ProgramChoices[i].label), page);
        label->setBuddy(m_programs[i]);
        m_programs[i]->setAccessibleName(label->text());
        auto* browse = browseButton(page, text(ProgramChoices[i].title));
        // i is captured by value, so each button opens the dialog of its own row and stores into
        // its own setting.
        connect(browse, &QToolButton::clicked, this, [this, i] { chooseProgram(int(i)); });
        grid->addWidget(label, row, 0);
        grid->addWidget(m_programs[i], row, 1);
        grid->addWidget(browse, row, 2);
    }

    m_workingFolder = new QLineEdit(page);
    m_workingFolder->setReadOnly(true);
    auto* folderLabel = new QLabel(QStringLiteral("Dočasný adresář"), page);
    folderLabel->setBuddy(m_workingFolder);
    m_workingFolder->setAccessibleName(folderLabel->text());
    auto* folderBrowse = browseButton(page, QStringLiteral("Umístění dočasného adresáře"));
    connect(folderBrowse, &QToolButton::clicked, this,
            &ProgramSettingsDialog::openWorkingFolderChooser);
    // "Běžný" stores an empty working folder at once and empties the box; see
    // clearWorkingFolder().
    auto* usual = pushButton(QStringLiteral("Běžný"), page);
    connect(usual, &QPushButton::clicked, this, &ProgramSettingsDialog::clearWorkingFolder);
    grid->addWidget(folderLabel, row, 0);
    grid->addWidget(m_workingFolder, row, 1);
    grid->addWidget(folderBrowse, row, 2);
    grid->addWidget(usual, row, 3);
    ++row;

    auto* picture = pushButton(QStringLiteral("Obr. plochy"), page);
    // Unlike the program boxes, this one can be typed into. Typed text is stored only by "Ok",
    // while a picture chosen through the button is stored at once.
    m_backgroundPicture = new QLineEdit(page);
    m_backgroundPicture->setAccessibleName(QStringLiteral("Obrázek plochy"));
    connect(picture, &QPushButton::clicked, this, &ProgramSettingsDialog::chooseBackgroundPicture);
    grid->addWidget(picture, row, 0);
    grid->addWidget(m_backgroundPicture, row, 1, 1, 3);
    ++row;

    auto* colour = pushButton(QStringLiteral("Barva plochy"), page);
    m_backgroundColour = new QLabel(page);
    m_backgroundColour->setFrameShape(QFrame::Panel);
    m_backgroundColour->setFrameShadow(QFrame::Sunken);
    // Auto-fill is what makes the label paint the Window colour that showBackgroundColour() sets.
    m_backgroundColour->setAutoFillBackground(true);
    m_backgroundColour->setMinimumHeight(colour->sizeHint().height());
    m_backgroundColour->setAccessibleName(QStringLiteral("Barva plochy"));
    connect(colour, &QPushButton::clicked, this, &ProgramSettingsDialog::chooseBackgroundColour);
    grid->addWidget(colour, row, 0);
    grid->addWidget(m_backgroundColour, row, 1, 1, 3);
    ++row;
    grid->setColumnMinimumWidth(1, 260);
    // The row after the last control takes all spare height, which keeps the controls at the top.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* ProgramSettingsDialog::makeHelpTab()
{
    auto* page = new QWidget(m_tabs);
    QStringList paragraphs;
    for (const char* paragraph : HelpParagraphs)
        paragraphs << text(paragraph);
    auto* help = new QLabel(paragraphs.join(Crlf), page);
    help->setTextFormat(Qt::PlainText);
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help->setFrameShape(QFrame::Box);
    help->setMargin(6);
    help->setAutoFillBackground(true);
    QPalette yellow = help->palette();
    // A pale yellow background with black text, set directly, so the help page does not follow the
    // style's colours.
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    yellow.setColor(QPalette::WindowText, Qt::black);
    help->setPalette(yellow);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(help, 1);
    return page;
}

void ProgramSettingsDialog::load()
{
    // Each control is filled on its own from the store; a missing key leaves it as made.
    const SettingsFormValues form = Settings::get<SettingsFormValues>();
    // A stored mode that matches no entry leaves every path-mode button unchecked. confirm() then
    // stores the form's default mode.
    for (std::size_t i = 0; i < PathModeChoices.size(); ++i)
        m_pathModes[i]->setChecked(form.pathMode == QLatin1String(PathModeChoices[i].mode));
    m_ownPrefix->setText(form.ownPrefix);
    for (int i = 0; i < VisualOptionCount; ++i)
        m_visualOptions[i]->setChecked(form.visualOptions[i]);
    m_noPreviewWarning->setChecked(form.noPreviewWarning);
    m_backgroundPicture->setText(form.backgroundPicture);
    // The option of the stored character set (DEF while none matches); the hidden value
    // field keeps the stored text as it is.
    std::size_t chosen = 0;
    // The last matching option wins; with no match, chosen stays 0.
    for (std::size_t i = 0; i < CharacterSetChoices.size(); ++i)
        if (form.characterSet == QLatin1String(CharacterSetChoices[i].value))
            chosen = i;
    // At load time no option is checked yet, so this emits toggled and the slot writes that
    // option's value into m_characterSet.
    m_characterSets[chosen]->setChecked(true);
    // Must come after the line above, which has just overwritten m_characterSet. For a stored
    // value that matches no option, the first option is checked, its value is written, and this
    // line restores the stored text, which "Ok" then stores unless another option is picked.
    m_characterSet = form.characterSet;

    m_programs[0]->setText(Settings::get<FirstBrowserSetting>().value);
    m_programs[1]->setText(Settings::get<SecondBrowserSetting>().value);
    m_programs[2]->setText(Settings::get<GraphicsEditorSetting>().value);
    // With no stored background colour, the swatch shows the dialog palette's Dark colour.
    const std::optional<int> background = Settings::get<ProgramSettings>().backgroundColour;
    showBackgroundColour(background ? colourFromNumber(*background)
                                    : palette().color(QPalette::Dark));
    const QString address = Settings::get<ServerAddressSetting>().value;
    // An empty stored address is shown as DefaultLocalAddress. Nothing is stored until "Uložit" is
    // used.
    m_serverAddress->setText(address.isEmpty() ? DefaultLocalAddress : address);
    refreshServerFolder();
    refreshWorkingFolder();
}

void ProgramSettingsDialog::refreshWorkingFolder()
{
    m_workingFolder->setText(Settings::get<WorkingFolderSetting>().value);
}

void ProgramSettingsDialog::refreshServerFolder()
{
    m_serverFolder->setText(Settings::get<ServerFolderSetting>().value);
}

void ProgramSettingsDialog::showBackgroundColour(const QColor& colour)
{
    QPalette p = m_backgroundColour->palette();
    p.setColor(QPalette::Window, colour);
    m_backgroundColour->setPalette(p);
}

void ProgramSettingsDialog::chooseChangeMarkColour()
{
    // The bar keeps its green: it shows where the mark is, not its colour.
    if (const std::optional<QColor> colour = chooseColour(this, QStringLiteral("Změna")))
        Settings::set(ChangeMarkColourSetting{colourNumberText(*colour)});
}

void ProgramSettingsDialog::chooseBackgroundColour()
{
    const std::optional<QColor> colour =
        chooseColour(this, QStringLiteral("Změna barvy plochy hlavního ona"));
    if (!colour)
        return;
    // The swatch shows the colour read back from the store rather than the chosen one. If the
    // stored text gives no colour on reading, the swatch keeps its previous colour.
    Settings::set(BackgroundColourSetting{colourNumberText(*colour)});
    if (const std::optional<int> stored = Settings::get<ProgramSettings>().backgroundColour)
        showBackgroundColour(colourFromNumber(*stored));
}

namespace {

QString chooseFile(QWidget* parent, const QString& title, const QString& filter)
{
    FileDialogs::Request request;
    request.title = title;
    request.filters = FileDialogs::parseFilters(filter);
    // Where a form for every file follows, it is the one shown first.
    request.selectedFilter = int(request.filters.size()) - 1;
    return FileDialogs::getOpenFileName(parent, request);
}

} // namespace

void ProgramSettingsDialog::chooseBackgroundPicture()
{
    // An empty result means the dialog was cancelled; the box and the store keep their values.
    const QString picture = chooseFile(this, text(PictureTitle), text(PictureFilter));
    if (picture.isEmpty())
        return;
    Settings::set(BackgroundPictureSetting{picture});
    m_backgroundPicture->setText(picture);
}

void ProgramSettingsDialog::chooseProgram(int program)
{
    // program comes from the row index 0 to 2 set in makeEnvironmentTab(), and indexes
    // ProgramChoices and m_programs alike.
    const ProgramChoice& choice = ProgramChoices[std::size_t(program)];
    const QString path = chooseFile(this, text(choice.title), text(choice.filter));
    if (path.isEmpty())
        return;
    // 0 and 1 are the two browsers; any other index is stored as the graphics editor.
    if (program == 0)
        Settings::set(FirstBrowserSetting{path});
    else if (program == 1)
        Settings::set(SecondBrowserSetting{path});
    else
        Settings::set(GraphicsEditorSetting{path});
    m_programs[std::size_t(program)]->setText(path);
}

void ProgramSettingsDialog::openWorkingFolderChooser()
{
    // A chooser that was closed is on its way out: a new one is made.
    if (!m_workingChooser || !m_workingChooser->isVisible()) {
        // The chooser can call back after this window is gone, so the callback checks this guard
        // and skips the refresh when the window no longer exists.
        QPointer<ProgramSettingsDialog> self(this);
        m_workingChooser = new FolderChooser(
            FolderChooser::Kind::WorkingFolder,
            [self] {
                if (self)
                    self->refreshWorkingFolder();
            },
            this);
        // Closing deletes the chooser, and m_workingChooser becomes null through QPointer. The
        // isVisible() test above also covers one that is closed but not yet deleted.
        m_workingChooser->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Modal over this window, centred on the screen.
    const QRect screen =
        (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // The chooser is sized before it is moved, so rect() gives its real size and the centring is
    // exact.
    m_workingChooser->adjustSize();
    m_workingChooser->move(screen.center() - m_workingChooser->rect().center());
    // open() makes the chooser modal to this window only, unlike the server chooser below, which
    // is shown without modality and not moved.
    m_workingChooser->open();
}

void ProgramSettingsDialog::openServerChooser()
{
    // The same reuse rule as the working-folder chooser. A second click on "Procházet" only brings
    // the open chooser to the front.
    if (!m_serverChooser || !m_serverChooser->isVisible()) {
        QPointer<ProgramSettingsDialog> self(this);
        m_serverChooser = new FolderChooser(
            FolderChooser::Kind::ServerFolder,
            [self] {
                if (self)
                    self->refreshServerFolder();
            },
            this);
        m_serverChooser->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_serverChooser->show();
    m_serverChooser->raise();
    m_serverChooser->activateWindow();
}

void ProgramSettingsDialog::clearWorkingFolder()
{
    // An empty value is what "Běžný" stores for the working folder.
    Settings::set(WorkingFolderSetting{QString()});
    m_workingFolder->clear();
}

void ProgramSettingsDialog::storeServerAddress()
{
    // Stored as typed, even when empty. load() then shows the default address again.
    Settings::set(ServerAddressSetting{m_serverAddress->text()});
}

void ProgramSettingsDialog::confirm()
{
    // Built fresh, so the stored form is exactly what the controls hold now. A field no control
    // sets keeps SettingsFormValues' default.
    SettingsFormValues form;
    for (std::size_t i = 0; i < PathModeChoices.size(); ++i)
        if (m_pathModes[i]->isChecked())
            form.pathMode = QString::fromLatin1(PathModeChoices[i].mode);
    form.ownPrefix = m_ownPrefix->text();
    form.backgroundPicture = m_backgroundPicture->text();
    for (int i = 0; i < VisualOptionCount; ++i)
        form.visualOptions[i] = m_visualOptions[i]->isChecked();
    form.noPreviewWarning = m_noPreviewWarning->isChecked();
    form.characterSet = m_characterSet;
    // One call stores the whole form; only then does the window close with accept.
    Settings::set(form);
    accept();
}

void ProgramSettingsDialog::resetToDefaults()
{
    // The default answer is No; No and Cancel both leave the store untouched.
    if (Messages::ask(this, text(ResetQuestion), Messages::Icon::Question,
                      Messages::Choice::YesNoCancel, Messages::Answer::No) == Messages::Answer::Yes)
        SettingsService::instance().resetAll();
}

void ProgramSettingsDialog::showEvent(QShowEvent* event)
{
    // The base handler runs first. m_placed lets the user's position survive a hide and show.
    QDialog::showEvent(event);
    if (m_placed)
        return;
    // Centred on the screen the first time it is shown.
    m_placed = true;
    // Falls back to the primary screen while the window has no screen yet, and skips centring when
    // neither is available.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

namespace {

void openProgramSettings(ProgramHost* host, const WindowRequest& request)
{
    // The host's window owns the settings window unless the request asks for an unowned one or
    // there is no host.
    QWidget* owner =
        host && request.opening != WindowOpening::ModelessUnowned ? host->hostWindow() : nullptr;
    // One window at a time: an open one comes to the front.
    static QPointer<ProgramSettingsDialog> shown;
    // The static pointer outlives each call and becomes null once the window is deleted. A visible
    // window is reused, and this request's owner and opening are then ignored.
    if (!shown || !shown->isVisible()) {
        shown = new ProgramSettingsDialog(owner);
        // When showDialog reports false, nothing more is done here, and the new window is left as
        // it is.
        if (!CommandList::showDialog(shown, request.opening))
            return;
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

} // namespace

void registerProgramSettings()
{
    Command command;
    command.id = CommandId::SettingsProgram;
    command.text = QStringLiteral("Nastavení programu");
    // Always enabled; its handler is openProgramSettings(), and by default the window is owned by
    // the host window.
    command.needs = ActionRegistry::Always;
    command.groups = {GroupId::Settings};
    command.opening = WindowOpening::ModelessOwned;
    command.window = openProgramSettings;
    CommandList::add(std::move(command));
}

} // namespace Tagomat
