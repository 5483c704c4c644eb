#include "dialog_driver.h"

#include "widgets/tag_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

namespace DialogDriver {

bool driveModal(const std::function<void()>& open,
                const std::function<void(Tagomat::TagDialog*)>& drive)
{
    bool ran = false;
    bool found = false;
    QTimer::singleShot(0, qApp, [&] {
        ran = true;
        auto* dialog = qobject_cast<Tagomat::TagDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        found = true;
        drive(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
    // When open() showed nothing the timer has not fired yet: let it find nothing now.
    if (!ran)
        QCoreApplication::processEvents();
    return found;
}

void typeInto(QWidget* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
            continue;
        }
        // Keys outside ASCII have no key code of their own: they arrive as text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

} // namespace DialogDriver
