// The floor of the start-up benchmarks: a bare Qt window, or one with a tree of an item per line of
// a contents list, that tells a waiting process when it is up exactly as the program does.
//   floor_window [CONTENTS_LIST]
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(625, 455);
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        auto* tree = new QTreeWidget(&window);
        tree->setHeaderHidden(true);
        tree->setUniformRowHeights(true);
        tree->setGeometry(6, 45, 347, 346);
        const QList<QByteArray> lines = file.readAll().split('\n');
        QList<QTreeWidgetItem*> items;
        items.reserve(lines.size());
        for (const QByteArray& line : lines)
            items.push_back(new QTreeWidgetItem(QStringList(QString::fromLatin1(line.trimmed()))));
        tree->addTopLevelItems(items);
    }
    window.show();
    if (const char* fd = std::getenv("SNEDARIA_STARTED_FD")) {
        QTimer::singleShot(0, &app, [n = std::atoi(fd)] {
            const char byte = 1;
            if (::write(n, &byte, 1) == 1)
                ::close(n);
        });
    }
    return app.exec();
}
