#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/program_folder.h"
#include "shell/splash_window.h"
#include "shell/window_registrations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

using namespace Tagomat;

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Tagomat"));
    QApplication::setApplicationVersion(QStringLiteral(TAGOMAT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tagomat"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt's own buttons and dialogs speak Czech.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);

    const QString seedError =
        ProgramFolder::seed(ProgramFolder::shippedDataPath(), ProgramFolder::path());

    registerWindows();
    MainWindow window;
    SplashWindow splash(false);
    QObject::connect(&splash, &SplashWindow::finished, &window, [&window, seedError] {
        window.load();
        // Without a window manager "maximised" means nothing: fill the screen first.
        if (QScreen* screen = window.screen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        // From now on the program ends when the main window closes.
        QApplication::setQuitOnLastWindowClosed(true);
        if (!seedError.isEmpty())
            Messages::error(&window, seedError);
    });
    splash.show();
    return app.exec();
}
