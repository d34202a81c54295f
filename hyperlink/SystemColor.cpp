#include "hyperlink/SystemColor.h"

#include "hyperlink/URLPropertyStore.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// System colour indices and the palette roles that play their part here.
constexpr std::array<std::pair<quint32, QPalette::ColorRole>, 14> systemRoles{{
    {0x05, QPalette::Base},            // window background
    {0x08, QPalette::Text},            // window text
    {0x0D, QPalette::Highlight},       // selected item background
    {0x0E, QPalette::HighlightedText}, // selected item text
    {0x0F, QPalette::Button},          // button face
    {0x10, QPalette::Dark},            // button shadow
    {0x11, QPalette::PlaceholderText}, // greyed text
    {0x12, QPalette::ButtonText},      // button text
    {0x14, QPalette::Light},           // button highlight
    {0x15, QPalette::Shadow},          // dark shadow of 3D elements
    {0x16, QPalette::Midlight},        // light of 3D elements
    {0x17, QPalette::ToolTipText},     // tool tip text
    {0x18, QPalette::ToolTipBase},     // tool tip background
    {0x1A, QPalette::Link},            // hot-tracked item
}};

} // namespace

QColor colorFromCode(quint32 code, const QPalette& palette)
{
    if ((code & URLColor::systemFlag) == 0)
        return QColor::fromRgb(code & 0xFFFFFF);
    const quint32 index = code & 0xFF;
    const auto found = std::find_if(systemRoles.begin(), systemRoles.end(),
                                    [index](const auto& entry) { return entry.first == index; });
    return palette.color(found != systemRoles.end() ? found->second : QPalette::WindowText);
}
