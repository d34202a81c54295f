#include "generator/WindowParts.h"

namespace {

constexpr std::uint64_t kLettersPerPart = 1 << 16;

} // namespace

WindowParts::WindowParts(const std::vector<std::string_view>& texts, const WindowKeys& keys)
    : m_texts(texts), m_keys(keys)
{
    m_starts.reserve(texts.size() + 1);
    std::uint64_t letters = 0;
    for (const std::string_view text : texts) {
        m_starts.push_back(letters);
        letters += text.size();
        m_nWindows += text.size() >= keys.length() ? text.size() - keys.length() + 1 : 0;
    }
    m_starts.push_back(letters);
    m_nParts = std::max<std::uint64_t>(1, (letters + kLettersPerPart - 1) / kLettersPerPart);
}
