#pragma once

#include "core/settings/settings_store.h"

#include <atomic>

#include <QList>
#include <QString>
#include <QStringList>

// The site robot: the three built-in site skeletons made from the sample files of the
// program folder, and the projects of the template library ("sabpak"), each described
// by a ".sbr" file. Folders are made under a target folder the user chooses.
namespace Tagomat::SiteRobot {

enum class Skeleton
{
    ThreeFrames,
    TwoFrames,
    NoFrames
};

struct FileCopy
{
    QString source; // relative to the program folder
    QString target; // relative to the target folder
};

struct SamplePage
{
    QString page; // relative to the target folder
    QString text; // the whole text of the page
};

// What a skeleton makes, in order; every path uses "/" and is relative.
struct SkeletonPlan
{
    QString folder;         // the skeleton's folder ("web111")
    QStringList folders;    // made in order, the skeleton's folder first
    QList<FileCopy> copies; // in order
    QList<SamplePage> samples;
    QStringList pages; // opened in order; the index page last
};

SkeletonPlan skeletonPlan(Skeleton skeleton);

inline const QString Caption = QStringLiteral("Robot");
inline const QString OverwriteQuestion =
    QStringLiteral("Adresář této šablony na disku již existuje chcete přepsat jeho obsah?");
inline const QString NoLibraryTitle = QStringLiteral("FVIZ_06");
inline const QString NoLibraryMessage = QStringLiteral("Program nenalezl adresář s projekty");
inline const QString CannotCreateTitle = QStringLiteral("FVIZ_05");
// "Cílový adresář: <folder> již existuje a nemůže být přepsán."
QString cannotCreateMessage(const QString& folder);
QString robotHelp();
// The library's help; the program's web address is left out.
QString libraryHelp();

// A project of the template library, the first seven lines of its ".sbr" file.
struct LibraryProject
{
    QString name;
    QString folder; // the folder to make under the target folder
    QString author;
    QString contact;
    QString preview;        // the preview picture, inside the template folder
    QString templateFolder; // a folder beside the ".sbr" file
    QString mainPage;       // inside the made folder, opened once it is made
};

struct DescriptionRead
{
    LibraryProject project;
    QString error; // empty when the description can be used
    bool ok() const { return error.isEmpty(); }
};

// A name of one folder or file: not empty, no separator, not "." or "..", no control
// character. Names from a description must be plain so that nothing is made or read
// outside the folders meant.
bool isPlainName(const QString& name);
// Reads a description (UTF-8, or windows-1250 when it is not UTF-8): fewer than seven
// lines, or a folder or file name that is not plain, give the reason in error.
DescriptionRead readDescription(const QByteArray& bytes);
// The information shown for a chosen project: CR LF + "Projekt: " + name, and so on.
QString projectInfo(const LibraryProject& project);

// The disk work. Each returns "" when done, else a message for the user.

// Whether the skeleton's folder exists under the target folder.
bool skeletonExists(const SkeletonPlan& plan, const QString& targetFolder);
// Makes the folders, copies the samples and writes the sample pages. Never replaces a
// file: a folder of the plan that exists already is a failure.
QString makeSkeleton(const SkeletonPlan& plan, const QString& programFolder,
                     const QString& targetFolder);
// Deletes the files of the skeleton's folders (the deepest first) and the folders
// themselves; links are removed as links, nothing outside is touched.
QString removeSkeleton(const SkeletonPlan& plan, const QString& targetFolder);

struct LibraryOutcome
{
    QString error;    // the message when the folder could not be made or filled
    QString mainPage; // the page to open
};
// Makes targetFolder/<folder>, copies the template folder's files into it and then its
// subfolders (a failure of these alone is not reported). Only regular files and folders
// are copied, never links. An existing folder is never written into.
LibraryOutcome makeLibraryProject(const LibraryProject& project, const QString& libraryFolder,
                                  const QString& targetFolder,
                                  const std::atomic<bool>* cancel = nullptr);

// The target folder last chosen in the robot's window: section "robot", key "cil".
struct TargetFolder
{
    static constexpr const char* Section = "robot";

    QString folder; // empty while none was chosen

    static TargetFolder read(const SettingsSnapshot& stored);
    QList<SettingsEntry> entries() const;
    bool operator==(const TargetFolder&) const = default;
};

} // namespace Tagomat::SiteRobot
