// The yardstick of the launcher's start: a blank Qt Widgets program that shows
// one maximised main window, paints it once and quits. Timed from outside
// against bench/launcher_first_paint.cpp by bench/paired_start.py.
#include <QApplication>
#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Blank"));
    window.setCentralWidget(new QWidget(&window));
    window.showMaximized();
    kelvaron::app::report_first_paint_and_quit(&window);
    return app.exec();
}
