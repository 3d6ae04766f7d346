// bare_window: the least a Qt Widgets program does to show a window of
// interpolazione's size, where interpolazione shows its own, with the same
// style; it paints its field white, as interpolazione's plot is. What
// scripts/start-up-bench.sh measures the program's start-up against.
// bare_window --text adds one line of text in the program's font: the part
// of the start-up that any window with text pays (the font system's).
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <cstring>
#include <QStyleFactory>
#include <QWidget>

namespace {
class Field final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Field window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.setGeometry(140, 110, 586, 348);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* text = new QLabel(QStringLiteral("Numero Punti"), &window);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        text->setFont(font);
        text->move(376, 32);
    }
    window.show();
    return QApplication::exec();
}
