#include "hyperlink/DesktopHyperlinkService.h"

#include <QDesktopServices>
#include <QUrl>

// A desktop handler shows the whole target; there are no frames to name.
bool DesktopHyperlinkService::navigate(const QString& target, const QString& location, const QString& /*frameName*/)
{
    QUrl url(target, QUrl::StrictMode);
    if (target.isEmpty() || !url.isValid() || url.isRelative())
        return false;
    if (!location.isEmpty())
        url.setFragment(location);
    return QDesktopServices::openUrl(url);
}
