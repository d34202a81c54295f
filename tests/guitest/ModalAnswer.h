#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

// Answers the next modal dialog to open. Create it before the call that opens the dialog; it
// looks for the active modal widget from the event loop of that dialog and hands it to the
// action, which must close it. Whether that happened is answered().
class ModalAnswer {
public:
    using Action = std::function<void(QWidget& dialog)>;

    // A dialog that is already open when the answer is created is not the one it waits for.
    explicit ModalAnswer(Action action, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    bool answered() const { return m_bAnswered; }

private:
    void poll();

    Action m_action;
    QPointer<QWidget> m_pAlreadyOpen;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_bAnswered = false;
    QObject m_context;
};

// What a message box showed.
struct MessageBoxSeen {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString title;
    // The button that Enter presses, when the box names one.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// An action that records the message box it is given and presses that button (OK); any other
// dialog is a test failure, and is closed.
ModalAnswer::Action pressInMessageBox(MessageBoxSeen& seen, QMessageBox::StandardButton which);
ModalAnswer::Action pressOkInMessageBox(MessageBoxSeen& seen);

// An action that chooses the path in a file dialog. Any other dialog, or a file dialog that does
// not take the path, is a test failure, and is closed.
ModalAnswer::Action chooseFileInDialog(const QString& path);
// An action that cancels the dialog.
ModalAnswer::Action cancelDialog();
