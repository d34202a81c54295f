#include "tests/guitest/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
constexpr std::chrono::milliseconds pollInterval(10);
}

ModalAnswer::ModalAnswer(Action action, std::chrono::milliseconds timeout)
    : m_action(std::move(action)),
      m_pAlreadyOpen(QApplication::activeModalWidget()),
      m_deadline(std::chrono::steady_clock::now() + timeout)
{
    // With m_context as receiver, destroying the answer cancels the pending poll, so the captured
    // this is not used afterwards.
    QTimer::singleShot(pollInterval, &m_context, [this] { poll(); });
}

void ModalAnswer::poll()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog && dialog != m_pAlreadyOpen) {
        // Set before the action runs, so it tells that a dialog was found, not that the action
        // succeeded.
        m_bAnswered = true;
        m_action(*dialog);
        return;
    }
    // Once the deadline has passed no timer is started, and answered() stays false.
    if (std::chrono::steady_clock::now() < m_deadline)
        QTimer::singleShot(pollInterval, &m_context, [this] { poll(); });
}

ModalAnswer::Action pressInMessageBox(MessageBoxSeen& seen, QMessageBox::StandardButton which)
{
    return [&seen, which](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (!box) {
            ADD_FAILURE() << "expected a message box, got " << dialog.metaObject()->className();
            dialog.close();
            return;
        }
        seen = {box->text(), box->icon(), box->standardButtons(), box->windowTitle(),
                box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton};
        box->button(which)->click();
    };
}

ModalAnswer::Action pressOkInMessageBox(MessageBoxSeen& seen)
{
    return pressInMessageBox(seen, QMessageBox::Ok);
}

ModalAnswer::Action chooseFileInDialog(const QString& path)
{
    return [path](QWidget& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files) {
            ADD_FAILURE() << "expected a file dialog, got " << dialog.metaObject()->className();
            dialog.close();
            return;
        }
        files->selectFile(path);
        // The dialog's file model fills its name field from a thread of its own; a name typed
        // in whole does not wait for it.
        if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        // QFileDialog makes accept protected, so it is called through QDialog; being virtual, it
        // still runs the file dialog's own checks.
        static_cast<QDialog*>(files)->accept();
        if (files->isVisible()) {
            ADD_FAILURE() << "the file dialog did not take " << path.toStdString();
            files->reject();
        }
    };
}

ModalAnswer::Action cancelDialog()
{
    return [](QWidget& dialog) {
        if (auto* modal = qobject_cast<QDialog*>(&dialog))
            modal->reject();
        else
            dialog.close();
    };
}
