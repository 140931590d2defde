#pragma once
// How a run of dienvo-bench goes: the sizes and the number of runs it times
// (or the small ones of its check, which runs every sequence once), and the
// failures of its sequences: a sequence that cannot give its line says why on
// stderr, and the run then ends with a non-zero exit status.

struct BenchSizes {
    int runs;    // timed runs of each figure, the median taken
    int small;   // employees of the first folder (300)
    int office;  // a large office (3,000)
    int large;   // the largest folders (30,000)
};
const BenchSizes &BenchSize();
// The check's sizes: every timed part run once on folders of tens of employees.
void UseCheckSizes();

// Writes "dienvo-bench: " and the text on stderr; the run's exit status will
// be non-zero.
void BenchFailure(const char *format, ...) __attribute__((format(printf, 1, 2)));
bool BenchFailed();
