#pragma once

class QLayout;
class QWidget;

// Lays a wizard page's controls out in a scroll area that asks for their whole size where the
// screen has room for it and for what the screen holds otherwise: at a large scale factor the
// page scrolls, and the wizard's buttons stay on the screen.
namespace ScreenFittedPage {

void setContent(QWidget& page, QLayout* content);

} // namespace ScreenFittedPage
