#include "BenchRun.h"

#include <cstdarg>
#include <cstdio>

namespace {

BenchSizes &sizes()
{
    static BenchSizes s{9, 300, 3000, 30000};
    return s;
}

bool &failed()
{
    static bool f = false;
    return f;
}

}  // namespace

const BenchSizes &BenchSize() { return sizes(); }

void UseCheckSizes()
{
    // The office a multiple of four: the list view's line finds three
    // quarters of it employed.
    sizes() = {1, 30, 40, 80};
}

void BenchFailure(const char *format, ...)
{
    failed() = true;
    std::fputs("dienvo-bench: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

bool BenchFailed() { return failed(); }
