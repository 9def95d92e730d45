// The least a program pays to show what Farstride shows first: two windows of its size, one over
// the other, each with one line of text in its face. Nothing else: no pictures, no controls.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(19);
    face.setBold(true);
    QLabel mainWindow(QStringLiteral("Time to travel one light year"));
    QLabel splash(QStringLiteral("Credits"));
    for (QLabel* window : {&mainWindow, &splash}) {
        window->setFont(face);
        window->resize(777, 657);
        window->show();
    }
    return app.exec();
}
