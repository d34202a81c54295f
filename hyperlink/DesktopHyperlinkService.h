#pragma once

#include "hyperlink/URLHyperlinkService.h"

// Navigation when the host offers none: the desktop's handler for the address's scheme.
class DesktopHyperlinkService final : public URLHyperlinkService {
public:
    bool navigate(const QString& target, const QString& location, const QString& frameName) override;
};
