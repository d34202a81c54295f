#pragma once

#include <QString>

// The host's way of following a link. A host that can show the target itself does so; otherwise
// it hands the address to the system's handler for its kind (browser, mail program).
class URLHyperlinkService {
public:
    virtual ~URLHyperlinkService() = default;

    // False when the target cannot be opened: an empty or malformed address, or no handler.
    virtual bool navigate(const QString& target, const QString& location, const QString& frameName) = 0;
};
