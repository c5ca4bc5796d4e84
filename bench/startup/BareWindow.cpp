// The yardstick for the game's start-up: the least a Qt Widgets program does to show one 800 x 600
// window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Leeres Fenster"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
