#pragma once
// One search run into the main window's search text: the report is appended
// below what the text holds and the view moves to its end. A failure of the
// table layer takes the caller's failure path, after the lines written so far
// have reached the text.
#include <optional>

#include "core/Recovery.h"
#include "search/SearchReport.h"

namespace search {

// The outcome of the run; none when it ended in the failure path.
std::optional<TSearchOutcome> RunSearch(const TSearchRequest &request, TSearchProgress &progress,
                                        const core::FailurePath &onFailure);

}  // namespace search
