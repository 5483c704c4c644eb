// Build step: draws the splash picture once, at pixel ratio 1 and 2, into the PNG files
// the program carries among its resources.
//
//   tagomat_render_splash <splash.png> <splash@2x.png>

#include "shell/splash_window.h"

#include <cstdio>

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <splash.png> <splash@2x.png>\n", argv[0]);
        return 2;
    }
    for (int i = 1; i <= 2; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (!Tagomat::SplashWindow::renderPicture(i).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
