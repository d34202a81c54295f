#pragma once

#include <QtCore/qglobal.h>

// The library is built with hidden symbols; only what carries this macro is part of its
// binary interface.
#if defined(URL_BUILDING_LIBRARY)
#define URL_EXPORT Q_DECL_EXPORT
#else
#define URL_EXPORT Q_DECL_IMPORT
#endif
