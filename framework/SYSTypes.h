#pragma once

#include <cstdint>

using SYS_SCHAR = signed char;
using SYS_CHAR = char;
using SYS_UCHAR = unsigned char;
using SYS_SHORT = std::int16_t;
using SYS_USHORT = std::uint16_t;
using SYS_INT = std::int32_t;
using SYS_UINT = std::uint32_t;
using SYS_LONG = std::int32_t;
using SYS_ULONG = std::uint32_t;
using SYS_FLOAT = float;
using SYS_DOUBLE = double;

// Lengths and positions of sequences.
using SizeType = std::uint32_t;
