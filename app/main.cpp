// The program's entry point.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("stofwijzer"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ardeko stofwijzer"));
    window.resize(1024, 700);
    window.show();
    return QApplication::exec();
}
