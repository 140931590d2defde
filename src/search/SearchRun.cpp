#include "search/SearchRun.h"

#include <QTextEdit>

#include "core/MainState.h"
#include "search/SearchText.h"

namespace search {

std::optional<TSearchOutcome> RunSearch(const TSearchRequest &request, TSearchProgress &progress,
                                        const core::FailurePath &onFailure)
{
    QTextEdit *text = MainState->RichEditSearch;
    std::optional<TSearchOutcome> outcome;
    core::RunTableWork(
        [&] {
            // The sink goes (and the text is laid out) before any message of the failure path.
            TSearchTextSink sink(text->document());
            outcome = WriteSearchReport(core::TEmployeeTables::Current(), request, sink, &progress);
        },
        [&](const db::EDatabaseError &e) {
            text->moveCursor(QTextCursor::End);
            onFailure(e);
        });
    if (outcome)
        text->moveCursor(QTextCursor::End);
    return outcome;
}

}  // namespace search
