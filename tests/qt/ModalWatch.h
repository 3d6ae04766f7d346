#pragma once
// The error box as the user sees it: read and closed from the event loop
// while the handler that opened it waits.
#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <QTimer>

// What the first modal window to appear showed.
struct ModalSeen {
    bool messageBox = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    bool modal = false;
};

// Watches, while it lives, for a modal window. The first one is read and
// closed whatever it is, and the watch gives up after ten seconds, so that a
// wrong or missing box fails the test instead of waiting for a user.
class ModalWatch {
public:
    explicit ModalWatch(ModalSeen& seen);
    bool Appeared() const { return appeared_; }

private:
    void Look();

    ModalSeen& seen_;
    QTimer timer_;
    QElapsedTimer waited_;
    bool appeared_ = false;
};
