#include "tests/guitest/ModalAnswer.h"

#include <QApplication>
#include <QTimer>

namespace {
constexpr std::chrono::milliseconds pollInterval(10);
}

ModalAnswer::ModalAnswer(Action action, std::chrono::milliseconds timeout)
    : m_action(std::move(action)),
      m_pAlreadyOpen(QApplication::activeModalWidget()),
      m_deadline(std::chrono::steady_clock::now() + timeout)
{
    QTimer::singleShot(pollInterval, &m_context, [this] { poll(); });
}

void ModalAnswer::poll()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog && dialog != m_pAlreadyOpen) {
        m_bAnswered = true;
        m_action(*dialog);
        return;
    }
    if (std::chrono::steady_clock::now() < m_deadline)
        QTimer::singleShot(pollInterval, &m_context, [this] { poll(); });
}
