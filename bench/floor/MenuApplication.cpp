// An application whose menus are read over AT-SPI, for the App commands
// menu's benchmarks: a window with File (New, Save, Export > PDF) and Edit
// (Undo, Copy) menus, shown once the accessibility bus is on.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("New"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    file->addAction(QStringLiteral("Save"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    file->addMenu(QStringLiteral("Export"))->addAction(QStringLiteral("PDF"));
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("Edit"));
    edit->addAction(QStringLiteral("Undo"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    edit->addAction(QStringLiteral("Copy"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    window.resize(500, 400);
    window.show();
    return QApplication::exec();
}
