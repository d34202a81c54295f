#pragma once

#include <QColor>
#include <QPalette>

// The colour a colour code of URLPropertyStore.h stands for under the given palette. System
// colours without a counterpart in the palette resolve to the palette's text colour.
QColor colorFromCode(quint32 code, const QPalette& palette);
