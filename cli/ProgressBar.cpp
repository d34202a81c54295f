#include "cli/ProgressBar.h"

#include <sys/ioctl.h>

#include <algorithm>

namespace {

constexpr std::size_t kBarWidth = 30;
// A narrower bar says too little to be worth its room.
constexpr std::size_t kNarrowestBar = 10;
constexpr std::size_t kDefaultWidth = 80;

std::string figures(const GeneratorProgress& progress, const std::string& unit)
{
    // Appended piece by piece: GCC 12 warns of an overlap (-Wrestrict) in "literal" + std::string.
    std::string text = std::to_string(progress.accepted);
    text.append("/").append(std::to_string(progress.requested)).append(" ").append(unit);
    text.append(", attempts ").append(std::to_string(progress.attempts));
    if (progress.attemptsAllowed > 0)
        text.append("/").append(std::to_string(progress.attemptsAllowed));
    return text.append(", steps ").append(std::to_string(progress.steps));
}

std::string bar(const GeneratorProgress& progress, std::size_t width)
{
    const std::size_t filled =
        progress.requested == 0
            ? width
            : static_cast<std::size_t>(std::min(progress.accepted, progress.requested) * width / progress.requested);
    std::string text("[");
    return text.append(filled, '#').append(width - filled, '-').append("] ");
}

} // namespace

std::string ProgressBar::line(const GeneratorProgress& progress, const std::string& unit, std::size_t width)
{
    const std::string text = figures(progress, unit);
    // The last column stays free: a line that fills it moves some terminals' cursor to the next.
    const std::size_t room = width > 0 ? width - 1 : 0;
    const std::size_t barRoom = room > text.size() + 3 ? room - text.size() - 3 : 0;
    const std::size_t barWidth = std::min(barRoom, kBarWidth);
    if (barWidth >= kNarrowestBar)
        return bar(progress, barWidth) + text;
    return text.substr(0, room);
}

std::size_t ProgressBar::terminalWidth(int fd)
{
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return kDefaultWidth;
    return size.ws_col;
}
