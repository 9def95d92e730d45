// The yardstick of the start-up benchmark: a Qt Widgets program that shows one empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Default size and placement: what any Qt Widgets program pays before it does anything.
    QWidget window;
    window.show();
    return app.exec();
}
