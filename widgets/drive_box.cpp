/*
 * Keeps the listed roots with their paths and the index of the last root chosen that was ready.
 * setRoots fills both. An activation by the user runs choose, which asks again until the root is
 * ready or the user gives up. Only a ready root becomes m_chosen and is announced by rootChosen.
 */
#include "widgets/drive_box.h"

#include "platform/messages.h"

namespace Tagomat {

DriveBox::DriveBox(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("Drive1"));
    setAccessibleName(QStringLiteral("Jednotka"));
    connect(this, &QComboBox::activated, this, &DriveBox::choose);
}

void DriveBox::setRoots(const QList<FolderListing::Root>& roots, int current)
{
    m_roots = roots;
    clear();
    for (const FolderListing::Root& root : std::as_const(m_roots))
        addItem(root.text);
    // current becomes the choice that choose falls back to when the user gives up on a root.
    m_chosen = current;
    setCurrentIndex(current);
}

int DriveBox::rootHolding(const QList<FolderListing::Root>& roots, const QString& folder)
{
    const QString path = FolderListing::withSeparator(folder);
    int found = -1;
    for (int i = 0; i < roots.size(); ++i) {
        const QString& root = roots.at(i).path;
        // The longest matching root wins: with roots / and /home/u, the folder /home/u/docs gives
        // the index of /home/u, not of /.
        if (path.startsWith(root) && (found < 0 || root.size() > roots.at(found).path.size()))
            found = i;
    }
    return found;
}

void DriveBox::choose(int index)
{
    if (index < 0 || index >= m_roots.size())
        return;
    const QString path = m_roots.at(index).path;
    // Any answer but Retry puts the previous choice back on show and emits nothing, so listeners
    // keep the old root.
    while (!FolderListing::isReady(path)) {
        if (Messages::ask(this, FolderListing::notReadyQuestion(), Messages::Icon::Exclamation,
                          Messages::Choice::RetryCancel,
                          Messages::Answer::Retry) != Messages::Answer::Retry) {
            setCurrentIndex(m_chosen);
            return;
        }
    }
    m_chosen = index;
    setCurrentIndex(index);
    Q_EMIT rootChosen(path);
}

} // namespace Tagomat
