#pragma once

#include "framework/SYSVector.h"
#include "generator/GenerationConstraints.h"
#include "generator/SequenceBounds.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"

#include <cstdint>

// The checks of a request before a run changes anything; each failure throws SYSException with
// the message of the run's method (GenerateDNA or FillTemplates).

// The longest base length a run takes.
constexpr unsigned int kMaxBaseLength = 16;

// A de novo request: the pool, the sizes of the three lists, the per-sequence lists against the
// number requested, every group's base length (1 to 16) and length (not below it) up to the first
// group of base length 0, and the order of the bounds that no list sets. Returns the number of sequences
// requested.
std::uint64_t checkDeNovoRequest(const SYSVector<SYSDNA>* pool, const SYSVector<unsigned int>& counts,
                                 const SYSVector<unsigned int>& lengths, const SYSVector<unsigned int>& baseLengths,
                                 const SequenceBounds::Lists& lists, const GenerationConstraints& constraints);

// A template request: the pool and the template list; then, unless the list is empty or k is 0
// (false: nothing to fill), the base length, every template's length and letters, the
// per-sequence lists against the number of templates and the order of the bounds that no list
// sets.
bool checkTemplateRequest(const SYSVector<SYSDNA>* pool, const SYSVector<SYSDNAEx>* templates, unsigned int k,
                          const SequenceBounds::Lists& lists, const GenerationConstraints& constraints);
