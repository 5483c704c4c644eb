/*
 * Describes the three built-in site skeletons as plans (folders, file copies, sample pages, pages
 * to open) and carries them out under a target folder; it also reads and checks a template-library
 * project description and copies a library project's template folder into a new folder.
 * skeletonPlan picks a plan, makeSkeleton makes the folders in plan order, copies the files and
 * then overwrites the sample pages, and removeSkeleton walks the same folders backwards. Every
 * file copy goes through copyNewFile, which refuses an existing name or link and bounds the read,
 * so nothing already on disk is replaced. makeLibraryProject checks the names, makes one new
 * folder, copies its files, requires the main page and then copies subfolders with failures
 * ignored. User-facing messages are returned as strings, and an empty string means success.
 */
#include "core/projects/site_robot.h"

#include "core/documents/file_writer.h"
#include "core/documents/text_codec.h"
#include "core/files/bounded_read.h"

#include <QDir>
#include <QFileInfo>

namespace Tagomat::SiteRobot {

namespace {

// The largest file the robot copies.
constexpr qint64 MaxCopiedFileBytes = 256 * 1024 * 1024;

// A single double-quote character, used by libraryHelp to quote a button's label.
const QString Q = QStringLiteral("\"");

// The folders list puts the parent before SRC because makeSkeleton uses the non-recursive
// QDir::mkdir, which needs the parent to exist.
SkeletonPlan threeFrames()
{
    SkeletonPlan p;
    p.folder = QStringLiteral("web111");
    p.folders = {QStringLiteral("web111"), QStringLiteral("web111/SRC")};
    p.copies = {{QStringLiteral("src/hz/1.htm"), QStringLiteral("web111/index.htm")},
                {QStringLiteral("src/hz/2.htm"), QStringLiteral("web111/SRC/seznam.htm")},
                {QStringLiteral("src/hz/3.htm"), QStringLiteral("web111/SRC/hlava.htm")}};
    // Example: i = 1..4 gives web111/SRC/str1.htm to str4.htm, all copied from the same
    // src/hz/4.htm.
    for (int i = 1; i <= 4; ++i)
        p.copies.append(
            {QStringLiteral("src/hz/4.htm"), QStringLiteral("web111/SRC/str%1.htm").arg(i)});
    p.copies.append({QStringLiteral("src/obr/horz.jpg"), QStringLiteral("web111/SRC/horz.jpg")});
    p.copies.append({QStringLiteral("src/obr/levz.jpg"), QStringLiteral("web111/SRC/levz.jpg")});
    // These four pages are written after the copies, so their text replaces the copied 4.htm in
    // str1 to str4.
    p.samples = {
        {QStringLiteral("web111/SRC/str1.htm"), QStringLiteral("<H1>Jablka</H>")},
        {QStringLiteral("web111/SRC/str2.htm"), QStringLiteral("<H1>Hrušky</H>")},
        {QStringLiteral("web111/SRC/str3.htm"),
         QStringLiteral("<H1><center>Ceníky ovoce</center></H>")},
        {QStringLiteral("web111/SRC/str4.htm"),
         QStringLiteral("<H1><center>Ceníky zeleniny<center></H>")},
    };
    // The frame pages come first, then str1 to str4, and index last, matching the order the header
    // promises.
    p.pages = {QStringLiteral("web111/SRC/seznam.htm"), QStringLiteral("web111/SRC/hlava.htm")};
    for (int i = 1; i <= 4; ++i)
        p.pages << QStringLiteral("web111/SRC/str%1.htm").arg(i);
    p.pages << QStringLiteral("web111/index.htm");
    return p;
}

// Same shape as threeFrames, but with one list frame, no header page and a single picture.
SkeletonPlan twoFrames()
{
    SkeletonPlan p;
    p.folder = QStringLiteral("web333");
    p.folders = {QStringLiteral("web333"), QStringLiteral("web333/SRC")};
    p.copies = {{QStringLiteral("src/hz/5.htm"), QStringLiteral("web333/index.htm")},
                {QStringLiteral("src/hz/6.htm"), QStringLiteral("web333/SRC/seznam.htm")},
                {QStringLiteral("src/obr/levm.jpg"), QStringLiteral("web333/SRC/levm.jpg")}};
    for (int i = 1; i <= 4; ++i)
        p.copies.append(
            {QStringLiteral("src/hz/4.htm"), QStringLiteral("web333/SRC/str%1.htm").arg(i)});
    p.samples = {
        {QStringLiteral("web333/SRC/str1.htm"), QStringLiteral("<H1>Propisky,plnící pera</H>")},
        {QStringLiteral("web333/SRC/str2.htm"), QStringLiteral("<H1>Čtvrtky,papíry,fólie</H>")},
        {QStringLiteral("web333/SRC/str3.htm"), QStringLiteral("<H1>Sponkovače,děrovačky</H>")},
        {QStringLiteral("web333/SRC/str4.htm"), QStringLiteral("<H1>Občerstvení,kanceláře</H>")},
    };
    p.pages = {QStringLiteral("web333/SRC/seznam.htm")};
    for (int i = 1; i <= 4; ++i)
        p.pages << QStringLiteral("web333/SRC/str%1.htm").arg(i);
    p.pages << QStringLiteral("web333/index.htm");
    return p;
}

// One folder and no samples, so both pages keep the copied text unchanged.
SkeletonPlan noFrames()
{
    SkeletonPlan p;
    p.folder = QStringLiteral("web222");
    p.folders = {QStringLiteral("web222")};
    p.copies = {{QStringLiteral("src/hz/7.htm"), QStringLiteral("web222/index.htm")},
                {QStringLiteral("src/hz/8.htm"), QStringLiteral("web222/str2.htm")}};
    p.pages = {QStringLiteral("web222/str2.htm"), QStringLiteral("web222/index.htm")};
    return p;
}

// QFileInfo::exists follows links, so a dangling link would report false; isSymLink also counts
// it, so a link's name is never treated as free.
bool existsOrLink(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Copies one regular file to a name where nothing is yet.
QString copyNewFile(const QString& source, const QString& target)
{
    // Checked before the source is read, so an existing target makes the copy fail without
    // touching either file.
    if (existsOrLink(target))
        return QStringLiteral("Soubor ' ") + target + QStringLiteral(" ' již existuje.");
    // The read is bounded by MaxCopiedFileBytes, so a larger source fails here with the "cannot
    // copy" message.
    const OwnFileRead read = readOwnFile(source, MaxCopiedFileBytes);
    if (!read.ok())
        return QStringLiteral("Soubor ' ") + source + QStringLiteral(" ' nelze kopírovat.");
    const WriteOutcome written = writeFile(target, read.bytes);
    if (!written)
        return QStringLiteral("Soubor ' ") + target + QStringLiteral(" ' nelze vytvořit: ") +
               writeFailureCause(written);
    // An empty string means success; callers test isEmpty.
    return {};
}

// Copies the regular files and folders under source into target (which exists), never
// following a link; false at the first failure or when cancelled.
bool copyTree(const QString& source, const QString& target, bool files, bool folders,
              const std::atomic<bool>* cancel)
{
    const QDir dir(source);
    // The files pass runs first, in name order, includes hidden files and skips links.
    if (files) {
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& entry : entries) {
            // Cancel is checked only before each file, so a folder pass sees a cancel only through
            // the file pass of a subfolder.
            if (cancel && cancel->load())
                return false;
            if (!copyNewFile(entry.filePath(), target + QLatin1Char('/') + entry.fileName())
                     .isEmpty())
                return false;
        }
    }
    if (folders) {
        const QFileInfoList entries = dir.entryInfoList(
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& entry : entries) {
            const QString made = target + QLatin1Char('/') + entry.fileName();
            // A subfolder name that already exists, even as a link, is a failure rather than a
            // merge.
            if (existsOrLink(made) || !QDir().mkdir(made))
                return false;
            // The recursion always copies both files and folders, so the two flags apply only at
            // the top level.
            if (!copyTree(entry.filePath(), made, true, true, cancel))
                return false;
        }
    }
    return true;
}

} // namespace

SkeletonPlan skeletonPlan(Skeleton skeleton)
{
    switch (skeleton) {
    case Skeleton::ThreeFrames:
        return threeFrames();
    case Skeleton::TwoFrames:
        return twoFrames();
    case Skeleton::NoFrames:
        return noFrames();
    }
    // Reached only for a value outside the three enumerators; the empty plan makes nothing.
    return {};
}

QString cannotCreateMessage(const QString& folder)
{
    return QStringLiteral("Cílový adresář: ") + folder +
           QStringLiteral(" již existuje a nemůže být přepsán.");
}

QString robotHelp()
{
    return QStringLiteral(
        "Tento návrhář Vám pomůže vytvořit základní kostru Vašich stránek.V nabídce jsou tři "
        "typy:1- použití tří rámců;2- použití dvou rámců a 3- bez rámců.Typ vyberete kliknutím "
        "na obrázky 1-3.Na aktuálním disku bude vytvořen adresář i s potřebnými soubory.  "
        "Doporučujeme uzavřít všechny editované dokumenty pro větší přehlednost po automatickém "
        "otevření nových dokumentů.Hlavní stranou projektu je vždy 'index'.Vytvářené "
        "adresáře:\\web111,web222,web333.Pro vícenásobné užití přejmenujte dříve vytvořené "
        "adresáře (robot je nepřepíše).FUNKCE JE OD VERZE 2.5 DOSLUHUJICI NAHRAZUJE JI KNIHOVNA "
        "NAVRHU NA STRANKACH PROGRAMU.");
}

QString libraryHelp()
{
    return QStringLiteral(
               "Ve spodní části okna robota se v pravém bílém okně objeví seznam projektů které "
               "můžete použít obdobně jako tři základní šablony.Po kliknutí na vybraný projekt v "
               "pravém sloupečku se zobrazí informace a náhled na vybraný projekt.Tlačítko ") +
           Q + QStringLiteral("Vytvoř") + Q +
           QStringLiteral(
               " vytvoří adresář,nakopíruje soubory a otevře hlavní stranu k editaci.Šablony a "
               "další informace seženete na stránkách programu .Uvítáme pokud budete chtít "
               "uveřejnit vlastní šablonu.");
}

// Rejects both separators, a colon and control characters; only the exact names "." and ".." are
// refused, so "..x" passes.
bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

DescriptionRead readDescription(const QByteArray& bytes)
{
    DescriptionRead read;
    // Lines are split on LF and a trailing CR is chopped, so both LF and CR LF files give the same
    // lines.
    QStringList lines = decodeDocument(bytes).text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // A final line end closes the last line; it does not start another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() < 7) {
        read.error =
            QStringLiteral("Popis projektu má jen %1 řádků, potřebuje sedm.").arg(lines.size());
        return read;
    }
    LibraryProject& p = read.project;
    p.name = lines[0];
    p.folder = lines[1].trimmed();
    p.author = lines[2];
    p.contact = lines[3];
    p.preview = lines[4].trimmed();
    p.templateFolder = lines[5].trimmed();
    p.mainPage = lines[6].trimmed();
    // Pairs each path name with the label the error message shows; the checks run in this order
    // and stop at the first name that is not plain.
    const QList<std::pair<QString, QString>> names = {
        {QStringLiteral("adresář"), p.folder},
        {QStringLiteral("náhled"), p.preview},
        {QStringLiteral("šablona"), p.templateFolder},
        {QStringLiteral("hlavní strana"), p.mainPage}};
    for (const auto& [what, name] : names) {
        if (!isPlainName(name)) {
            read.error = QStringLiteral("Popis projektu uvádí nepřípustné jméno (%1): '%2'. "
                                        "Jméno nesmí obsahovat oddělovač ani být '..'.")
                             .arg(what, name);
            return read;
        }
    }
    return read;
}

QString projectInfo(const LibraryProject& project)
{
    const QString crLf = QStringLiteral("\r\n");
    // The text starts with CR LF, so the project lines begin below whatever precedes them.
    return crLf + QStringLiteral("Projekt: ") + project.name + crLf +
           QStringLiteral("Vytvoří adresář: ") + project.folder + crLf + QStringLiteral("Autor: ") +
           project.author + crLf + QStringLiteral("Kontakt: ") + project.contact;
}

bool skeletonExists(const SkeletonPlan& plan, const QString& targetFolder)
{
    // Only the skeleton's top folder is checked, not its subfolders or files.
    return existsOrLink(targetFolder + QLatin1Char('/') + plan.folder);
}

QString makeSkeleton(const SkeletonPlan& plan, const QString& programFolder,
                     const QString& targetFolder)
{
    // Folders are made in plan order with the non-recursive mkdir; an existing path is a failure,
    // and anything made before a failure stays on disk.
    for (const QString& folder : plan.folders) {
        const QString path = targetFolder + QLatin1Char('/') + folder;
        if (existsOrLink(path) || !QDir().mkdir(path))
            return QStringLiteral("Adresář '") + path + QStringLiteral("' nelze vytvořit");
    }
    // Stops at the first failed copy and returns its message.
    for (const FileCopy& copy : plan.copies) {
        const QString failure = copyNewFile(programFolder + QLatin1Char('/') + copy.source,
                                            targetFolder + QLatin1Char('/') + copy.target);
        if (!failure.isEmpty())
            return failure;
    }
    // The sample pages replace the copies just made, which are the robot's own.
    for (const SamplePage& sample : plan.samples) {
        const QString path = targetFolder + QLatin1Char('/') + sample.page;
        // Samples are written as UTF-8 over the pages just copied.
        const WriteOutcome written = writeFile(path, sample.text.toUtf8());
        if (!written)
            return writeFailureMessage(QStringLiteral("FVIZ_05"), written, path);
    }
    return {};
}

QString removeSkeleton(const SkeletonPlan& plan, const QString& targetFolder)
{
    // Walks the folders in reverse, so web111/SRC is emptied and removed before web111.
    for (auto it = plan.folders.crbegin(); it != plan.folders.crend(); ++it) {
        const QString path = targetFolder + QLatin1Char('/') + *it;
        const QFileInfo info(path);
        // A link or non-folder at a plan path is removed as a file and never followed; a missing
        // path is skipped, so removal also works after a partial make.
        if (info.isSymLink() || !info.isDir()) {
            if (existsOrLink(path) && !QFile::remove(path))
                return QStringLiteral("Soubor ' ") + path + QStringLiteral(" ' nelze odstranit.");
            continue;
        }
        QDir dir(path);
        const QFileInfoList files =
            dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& file : files)
            if (!QFile::remove(file.filePath()))
                return QStringLiteral("Soubor ' ") + file.filePath() +
                       QStringLiteral(" ' nelze odstranit.");
        if (!QDir().rmdir(path))
            return QStringLiteral("Adresář '") + path + QStringLiteral("' nelze odstranit.");
    }
    return {};
}

LibraryOutcome makeLibraryProject(const LibraryProject& project, const QString& libraryFolder,
                                  const QString& targetFolder, const std::atomic<bool>* cancel)
{
    LibraryOutcome outcome;
    const QString made = targetFolder + QLatin1Char('/') + project.folder;
    const QString source = libraryFolder + QLatin1Char('/') + project.templateFolder;
    // The error is set first, so every early return carries the same message; it is cleared only
    // when all steps succeed.
    outcome.error = cannotCreateMessage(made);
    // The names are checked here as well, so a project that did not pass through readDescription
    // still cannot name a path outside the two folders.
    if (!isPlainName(project.folder) || !isPlainName(project.templateFolder) ||
        !isPlainName(project.mainPage) || existsOrLink(made) || !QDir().mkdir(made))
        return outcome;
    // Only the template's files are copied first, so the main page can be checked before any
    // subfolder is copied.
    if (!copyTree(source, made, true, false, cancel))
        return outcome;
    const QString mainPage = made + QLatin1Char('/') + project.mainPage;
    // The main page must be a regular file among those copied; otherwise the call fails and the
    // made folder stays.
    if (!QFileInfo(mainPage).isFile())
        return outcome;
    // The subfolders: a failure here alone is not reported.
    copyTree(source, made, false, true, cancel);
    outcome.error.clear();
    outcome.mainPage = mainPage;
    return outcome;
}

TargetFolder TargetFolder::read(const SettingsSnapshot& stored)
{
    // Reads key "cil" of section "robot"; a missing key gives the store's default value.
    return {stored.value(QString::fromLatin1(Section), QStringLiteral("cil"))};
}

QList<SettingsEntry> TargetFolder::entries() const
{
    // An empty folder produces an entry with no value rather than an empty text.
    return {{QString::fromLatin1(Section), QStringLiteral("cil"),
             folder.isEmpty() ? std::nullopt : std::optional(folder)}};
}

} // namespace Tagomat::SiteRobot
