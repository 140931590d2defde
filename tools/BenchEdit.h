#pragma once
// The edit memory line of dienvo-bench: what a stored edit keeps on the heap
// after a long paste and much typing, next to a plain QLineEdit doing the
// same (Qt's own undo history).

// Prints "bench edit memory: ..."; false (after a line on stderr, the run's
// status then non-zero) when the edits did not take what was typed, or when
// the stored edit holds more than twice the plain edit's heap. Skipped under
// the sanitizers, whose heap mallinfo2 does not see.
bool BenchEditMemory();
