#include "cli/ProgressBar.h"

#include <algorithm>

namespace {

constexpr std::size_t kWidth = 30;

} // namespace

std::string ProgressBar::line(const GeneratorProgress& progress, const std::string& unit)
{
    const std::size_t filled =
        progress.requested == 0 ? kWidth
                                : static_cast<std::size_t>(std::min(progress.accepted, progress.requested) * kWidth /
                                                           progress.requested);
    std::string text = "[" + std::string(filled, '#') + std::string(kWidth - filled, '-') + "] ";
    text += std::to_string(progress.accepted) + "/" + std::to_string(progress.requested) + " " + unit;
    text += ", attempts " + std::to_string(progress.attempts);
    if (progress.attemptsAllowed > 0)
        text += "/" + std::to_string(progress.attemptsAllowed);
    text += ", steps " + std::to_string(progress.steps);
    return text;
}
