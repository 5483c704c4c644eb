#pragma once

#include "core/projects/site_robot.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

namespace Tagomat {

class ProgramHost;
class Task;

// The robot: makes one of the three built-in site skeletons, or a project of the
// template library, under a target folder (the home folder proposed) and opens its pages.
class SiteRobotWindow : public QDialog
{
    Q_OBJECT

public:
    // programFolder holds "src/hz", "src/obr" and "sabpak".
    SiteRobotWindow(ProgramHost* host, const QString& programFolder, const QString& targetFolder,
                    QWidget* parent = nullptr);

    QString targetFolder() const { return m_target; }
    // The library project prepared by the last choice, and its preview picture.
    const SiteRobot::LibraryProject& chosenProject() const { return m_project; }
    QImage preview() const { return m_preview; }

    // Makes a skeleton as a click on its picture does.
    void makeSkeleton(SiteRobot::Skeleton skeleton);
    // Reads a description file of the library and prepares its project; false when it
    // cannot be used, the reason shown in the information box and, when the user asked
    // for the project (a double click, Enter), in a message box too.
    bool readProject(const QString& descriptionPath, bool asked = true);
    // Makes the prepared project, as "Vytvoř" does.
    void makeProject();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseTarget();
    void fillLibrary();
    void startSkeleton(SiteRobot::Skeleton skeleton, bool replace);
    void setBusy(bool busy);

    ProgramHost* m_host;
    QString m_programFolder;
    QString m_target;
    QString m_library;
    SiteRobot::LibraryProject m_project;
    QImage m_preview;
    QPointer<Task> m_task;

    QLabel* m_targetLabel = nullptr;
    QPushButton* m_targetButton = nullptr;
    QToolButton* m_pictures[3] = {};
    QLabel* m_info = nullptr;
    QLabel* m_previewLabel = nullptr;
    QListWidget* m_files = nullptr;
    QPushButton* m_create = nullptr;
};

} // namespace Tagomat
