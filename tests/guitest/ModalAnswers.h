#pragma once

#include "tests/guitest/ModalAnswer.h"

#include <memory>
#include <vector>

// Answers the modal dialogs that open one after another, each with the next action. The answer
// for a dialog waits from the moment that the one before it is being answered.
class ModalAnswers {
public:
    explicit ModalAnswers(std::vector<ModalAnswer::Action> actions,
                          std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // How many of the dialogs were answered.
    std::size_t answered() const;

private:
    void arm(std::size_t index);

    std::vector<ModalAnswer::Action> m_actions;
    std::chrono::milliseconds m_timeout;
    std::vector<std::unique_ptr<ModalAnswer>> m_answers;
};
