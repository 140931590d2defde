#pragma once
// The edit memory line of dienvo-bench: what a stored edit keeps on the heap
// after a long paste and much typing, next to a plain QLineEdit doing the
// same (Qt's own undo history).

// Prints "bench edit memory: ..."; false (after a line on stderr) when the
// edits did not take what was typed.
bool BenchEditMemory();
