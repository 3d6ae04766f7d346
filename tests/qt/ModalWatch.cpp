/*
 * Polls every 5 ms for an active modal window, copies what a message box shows into the caller's
 * ModalSeen and closes the window, so the handler waiting on it can return. The ModalSeen must
 * outlive the watch.
 */
#include "ModalWatch.h"

#include <QApplication>

ModalWatch::ModalWatch(ModalSeen& seen) : seen_(seen)
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
    waited_.start();
}

void ModalWatch::Look()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        if (waited_.elapsed() > 10000)
            timer_.stop();
        return;
    }
    appeared_ = true;
    timer_.stop();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen_.messageBox = true;
        seen_.title = box->windowTitle();
        seen_.text = box->text();
        seen_.icon = box->icon();
        seen_.format = box->textFormat();
        seen_.modal = box->isModal();
    }
    modal->close();
}
