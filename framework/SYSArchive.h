#pragma once

// The archive that the Read and Write hooks of the object interface pass along. No feature
// serialises through it; pools have their own file format.
class SYSArchive {};
