/*
 * Chains single-use answers so that each one, when its dialog appears, sets up the next.
 */
#include "tests/guitest/ModalAnswers.h"

#include <algorithm>

ModalAnswers::ModalAnswers(std::vector<ModalAnswer::Action> actions, std::chrono::milliseconds timeout)
    : m_actions(std::move(actions)), m_timeout(timeout)
{
    arm(0);
}

std::size_t ModalAnswers::answered() const
{
    return static_cast<std::size_t>(
        std::count_if(m_answers.begin(), m_answers.end(), [](const auto& answer) { return answer->answered(); }));
}

void ModalAnswers::arm(std::size_t index)
{
    if (index >= m_actions.size())
        return;
    // Held by pointer, so the running answer stays in place when the vector grows.
    m_answers.push_back(std::make_unique<ModalAnswer>(
        [this, index](QWidget& dialog) {
            // Arming comes first: the next answer notes the current dialog as already open, and is
            // waiting if the action itself opens another.
            arm(index + 1);
            m_actions[index](dialog);
        },
        m_timeout));
}
