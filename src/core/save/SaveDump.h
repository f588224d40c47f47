#pragma once
// The developer command behind `brelloq --save-dump`: prints the decrypted save text of the data
// folder, for support and tests. It reads the main save file, or the backup when the main file
// cannot be read, and writes no file.
#include <iosfwd>

namespace core {

// 0 when a save text was printed to `out`; 1 (and the reason on `err`) when none could be read.
int SaveDump(std::ostream& out, std::ostream& err);

}  // namespace core
