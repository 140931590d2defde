#include "platform/ui/Typing.h"

#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/db/Field.h"

namespace ui {

namespace {

// Which rule an edit follows.
enum class Rule { Stored, Search };

// An edit's text before the user's change being handled, owned by the edit.
// QLineEdit reports the user's change (textEdited) before the change of text
// that follows it; a handler's own setText in between is part of that change.
class KeptText : public QObject {
public:
    KeptText(QLineEdit *edit, Rule rule, TypingRefusal refusal, TTextLimit limit)
        : QObject(edit), text(edit->text()), rule(rule), refusal(std::move(refusal)), memory(limit)
    {
        setObjectName(QStringLiteral("ui_KeptText"));
        memory.Put(edit);
    }
    QString text;
    bool handling = false;  // between the user's change and its end
    QString edited;         // the text as the user's change left it
    Rule rule;
    TypingRefusal refusal;
    TEditMemory memory;  // what the edit remembers of the user's changes
};

KeptText *keptTextOf(const QLineEdit *edit)
{
    return static_cast<KeptText *>(
        edit->findChild<QObject *>(QStringLiteral("ui_KeptText"), Qt::FindDirectChildrenOnly));
}

bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// What the edit put in: [start, after.size() - end) of after, in place of
// [start, before.size() - end) of before.
struct Span {
    qsizetype start = 0;
    qsizetype end = 0;
};

// What the edit put in and what is kept of it.
struct Typed : Span {
    QString brought;       // what is kept of what the edit put in
    bool refused = false;  // it brings a character the rule refuses
    bool brings = false;   // it brings more than line breaks
};

// Whether the cursor after the edit stands where the edit ended: the text
// after it is what the edit left of the text before.
bool cursorEndsTheEdit(const QString &before, const QString &after, int cursor)
{
    return cursor >= 0 && cursor <= after.size() && after.size() - cursor <= before.size()
        && QStringView(after).sliced(cursor) == QStringView(before).sliced(before.size() - (after.size() - cursor));
}

// The longest start and, after it, the longest end the two texts share.
Span sharedEnds(const QString &a, const QString &b)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype start = 0;
    while (start < shorter && a[start] == b[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && a[a.size() - 1 - end] == b[b.size() - 1 - end])
        ++end;
    return {start, end};
}

Span insertedPart(const QString &before, const QString &after, int cursor, int begun)
{
    if (cursorEndsTheEdit(before, after, cursor)) {
        const qsizetype end = after.size() - cursor;
        // Where the edit began, when known and true to both texts. A cursor
        // moved back past it (Backspace) means nothing was put in.
        const qsizetype start = std::min(begun, cursor);
        if (begun >= 0 && start <= before.size() - end
            && QStringView(after).first(start) == QStringView(before).first(start))
            return {start, end};
        const qsizetype limit = std::min<qsizetype>(cursor, before.size() - end);
        qsizetype common = 0;
        while (common < limit && before[common] == after[common])
            ++common;
        return {common, end};
    }
    // Otherwise between the longest start and the longest end the two share.
    return sharedEnds(before, after);
}

QStringView putIn(const QString &after, const Span &span)
{
    return QStringView(after).sliced(span.start, after.size() - span.end - span.start);
}

Typed typedPart(const QString &before, const QString &after, int cursor, int begun, Rule rule)
{
    Typed part;
    static_cast<Span &>(part) = insertedPart(before, after, cursor, begun);
    const QStringView put = putIn(after, part);
    if (rule == Rule::Stored) {
        qsizetype from = 0;
        qsizetype to = put.size();
        while (from < to && isLineBreak(put[from]))
            ++from;
        while (to > from && isLineBreak(put[to - 1]))
            --to;
        part.brought = put.sliced(from, to - from).toString();
        part.refused = db::HasUnstorableCharacter(part.brought);
    } else {
        part.brought.reserve(put.size());
        for (const QChar c : put)
            if (!isLineBreak(c))
                part.brought += c;
    }
    part.brings = !part.brought.isEmpty();
    return part;
}

// What the edit brings, cut by whole characters to its longest beginning
// that fits the limit beside the rest of the text.
void cutToLimit(const QString &after, Typed &part, TTextLimit limit)
{
    if (limit.max <= 0 || limit.over != OverLimit::CutToFit)
        return;
    int room = limit.max - limit.Length(after.left(part.start) + after.right(part.end));
    const QString &brought = part.brought;
    qsizetype to = 0;
    while (to < brought.size()) {
        const qsizetype next =
            to + (brought[to].isHighSurrogate() && to + 1 < brought.size() && brought[to + 1].isLowSurrogate() ? 2 : 1);
        room -= limit.Length(brought.sliced(to, next - to));
        if (room < 0)
            break;
        to = next;
    }
    part.brought.truncate(to);
}

QString keptOf(const QString &after, const Typed &part)
{
    if (putIn(after, part) == part.brought)
        return after;
    return after.left(part.start) + part.brought + after.right(part.end);
}

// A password edit's undo only empties the line.
bool undoesSteps(const QLineEdit *edit) { return edit->echoMode() == QLineEdit::Normal && edit->isUndoAvailable(); }

// Puts text in place of length characters at start, as one step of the
// edit's undo.
void replaceRange(QLineEdit *edit, qsizetype start, qsizetype length, const QString &text)
{
    if (length > 0) {
        edit->setSelection(int(start), int(length));
    } else {
        edit->deselect();
        edit->setCursorPosition(int(start));
    }
    edit->insert(text);
}

// Undoes the user's edit, a redo of it left to come; true when the text is
// before then, one step of the edit's undo back. An edit that the undo
// joined to the typing before it is undone with that typing, which is then
// put back as one step. The edit's signals are blocked by the caller.
bool undoTo(QLineEdit *edit, const QString &before)
{
    if (!undoesSteps(edit))
        return false;
    edit->undo();
    const QString undone = edit->text();
    if (undone != before) {
        const Span differs = sharedEnds(undone, before);
        replaceRange(edit, differs.start, undone.size() - differs.end - differs.start,
                     before.sliced(differs.start, before.size() - differs.end - differs.start));
    }
    return edit->text() == before;
}

// Takes the user's edit back whole as one step of the edit's undo; the
// edit's signals stay silent meanwhile, so that a handler of the user's edit
// finds the text taken back. Where the edit cannot undo (a password's, whose
// undo only empties the line), the text is set back with the selection the
// edit replaced, else the cursor at the end of what the edit replaced, and
// the edit's undo and what memory holds begin anew.
void takeBack(QLineEdit *edit, const QString &before, const QString &after, TEditMemory &memory)
{
    const QSignalBlocker quiet(edit);
    const int cursor = edit->cursorPosition();
    if (undoTo(edit, before))
        return;
    const Span replaced = insertedPart(before, after, cursor, memory.Start());
    const qsizetype length = before.size() - replaced.end - replaced.start;
    const bool selected = length > 0 && memory.Start() == replaced.start;
    edit->setText(before);
    memory.Put(edit);
    if (selected)
        edit->setSelection(int(replaced.start), int(length));
    else
        edit->setCursorPosition(int(before.size() - replaced.end));
}

// What the user's edit left replaced by what the rule kept of it, as one
// step of the edit's undo: the edit undone, then what is kept put in its
// place; where the edit cannot undo, the kept text set, and the edit's undo
// and what memory holds begin anew. The edit's signals are blocked by the
// caller.
void keepTyping(QLineEdit *edit, const QString &before, const QString &after, const Typed &part,
                TEditMemory &memory)
{
    const QString kept = keptOf(after, part);
    const int cursor = edit->cursorPosition();
    if (undoTo(edit, before)) {
        replaceRange(edit, part.start, before.size() - part.end - part.start, part.brought);
        if (edit->text() == kept)
            return;
    }
    edit->setText(kept);
    memory.Put(edit);
    edit->setCursorPosition(std::max(0, cursor - int(after.size() - kept.size())));
}

std::optional<QString> keepLineTyping(QLineEdit *edit, const QString &before, TEditMemory &memory, Rule rule,
                                      const TypingRefusal &refusal)
{
    const QString after = edit->text();
    // Nothing new came in.
    if (memory.Holds(after))
        return after;
    const auto refuse = [&]() -> std::optional<QString> {
        takeBack(edit, before, after, memory);
        if (refusal)
            ShowTypingRefusal(edit, [refusal, after] { refusal(after); });
        return std::nullopt;
    };
    // A redo of the refused edit, wherever the cursor stood before it.
    if (rule == Rule::Stored && memory.WasRefused(after))
        return refuse();
    Typed part = typedPart(before, after, edit->cursorPosition(), memory.Start(), rule);
    if (part.refused) {
        memory.RememberRefusal(after);
        return refuse();
    }
    const TTextLimit limit = memory.Limit();
    cutToLimit(after, part, limit);
    if (part.brings && part.brought.isEmpty()) {
        // Not even its first character fits.
        takeBack(edit, before, after, memory);
        return std::nullopt;
    }
    const QString kept = keptOf(after, part);
    if (limit.over == OverLimit::TakeBack && limit.Exceeds(kept) && limit.Length(kept) > limit.Length(before)) {
        takeBack(edit, before, after, memory);
        return std::nullopt;
    }
    if (kept == before && kept != after) {
        takeBack(edit, before, after, memory);
    } else if (kept != after) {
        const QSignalBlocker quiet(edit);
        keepTyping(edit, before, after, part, memory);
    }
    return kept;
}

}  // namespace

// ---- what an edit remembers

void TEditMemory::Put(const QLineEdit *edit)
{
    held_.clear();
    hold(edit->text());
    refused_.reset();
    at_ = placeOf(edit);
}

void TEditMemory::Kept(const QLineEdit *edit)
{
    hold(edit->text());
    if (!edit->isRedoAvailable())
        refused_.reset();
    at_ = placeOf(edit);
}

void TEditMemory::Follow(const QLineEdit *edit, const QString &kept)
{
    at_ = edit->text() == kept ? placeOf(edit) : -1;
}

bool TEditMemory::Holds(const QString &text) const
{
    return !held_.isEmpty() && held_.contains(qHash(text, size_t(0)));
}

void TEditMemory::hold(const QString &text)
{
    // A text the rule keeps as it stands needs no holding: an edit back to
    // it is kept anyway.
    if (db::HasUnstorableCharacter(text) || limit_.Exceeds(text))
        held_.insert(qHash(text, size_t(0)));
}

int TEditMemory::placeOf(const QLineEdit *edit)
{
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

// ---- the rules

std::optional<QString> StorableTyping(const QString &before, const QString &after, int cursor, int start)
{
    const Typed part = typedPart(before, after, cursor, start, Rule::Stored);
    if (part.refused)
        return std::nullopt;
    return keptOf(after, part);
}

std::optional<QString> KeepStorableTyping(QLineEdit *edit, const QString &before, TEditMemory &memory,
                                          const TypingRefusal &refusal)
{
    return keepLineTyping(edit, before, memory, Rule::Stored, refusal);
}

std::optional<QString> KeepSearchTyping(QLineEdit *edit, const QString &before, TEditMemory &memory)
{
    return keepLineTyping(edit, before, memory, Rule::Search, nullptr);
}

void ShowTypingRefusal(QLineEdit *edit, std::function<void()> show)
{
    // Queued with the edit's window as its context; a window hidden (or
    // gone) by then was closed at once, and the refusal with it. A grid's
    // editor closed by then leaves its window shown.
    QWidget *window = edit->window();
    QMetaObject::invokeMethod(
        window,
        [window, edit = QPointer<QLineEdit>(edit), show = std::move(show)] {
            if (!window->isVisible())
                return;
            show();
            if (edit)
                edit->setFocus();
        },
        Qt::QueuedConnection);
}

void SetTextAnew(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text) {
        edit->setText(text);
        return;
    }
    if (!edit->isUndoAvailable() && !edit->isRedoAvailable())
        return;
    // Qt's setText drops the selection and puts the cursor at the end; the
    // edit is put back where it stood. A selection Qt keeps hidden after a
    // redo (starting at -1) is no selection.
    const int cursor = std::min(edit->cursorPosition(), int(text.size()));
    const bool selected = edit->hasSelectedText() && edit->selectionStart() >= 0;
    const int start = edit->selectionStart();
    const int length = int(edit->selectedText().size());
    const QSignalBlocker quiet(edit);
    edit->setText(text);
    if (!selected)
        edit->setCursorPosition(cursor);
    else if (cursor == start)  // made leftwards
        edit->setSelection(start + length, -length);
    else
        edit->setSelection(start, length);
}

namespace {

void watchTyping(QLineEdit *edit, Rule rule, TypingRefusal refusal, TTextLimit limit)
{
    auto *kept = new KeptText(edit, rule, std::move(refusal), limit);
    const auto follow = [edit, kept] { kept->memory.Follow(edit, kept->text); };
    QObject::connect(edit, &QLineEdit::selectionChanged, kept, follow);
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, kept, follow);
    QObject::connect(edit, &QLineEdit::textEdited, kept, [edit, kept](const QString &edited) {
        kept->handling = true;
        kept->edited = edited;
        keepLineTyping(edit, kept->text, kept->memory, kept->rule, kept->refusal);
    });
    // The change that ends the user's edit comes after every handler of it,
    // with the text as the user's edit left it; a handler's setText in
    // between reports the text it set. A change without a user's edit is the
    // program's own: Qt's undo history ends with it (clear() and insert()
    // would leave a step the memory no longer knows).
    QObject::connect(edit, &QLineEdit::textChanged, kept, [edit, kept](const QString &text) {
        if (kept->handling && text != kept->edited)
            return;
        const bool users = kept->handling;
        kept->handling = false;
        kept->text = edit->text();
        if (users) {
            kept->memory.Kept(edit);
        } else {
            SetTextAnew(edit, kept->text);
            kept->memory.Put(edit);
        }
    });
}

}  // namespace

void RefuseUnstorableTyping(QLineEdit *edit, TypingRefusal refusal, TTextLimit limit)
{
    watchTyping(edit, Rule::Stored, std::move(refusal), limit);
}

void DropLineBreaks(QLineEdit *edit, TTextLimit limit) { watchTyping(edit, Rule::Search, nullptr, limit); }

TTextLimit LineLimit(const QLineEdit *edit)
{
    const KeptText *kept = keptTextOf(edit);
    return kept ? kept->memory.Limit() : TTextLimit();
}

void PutText(QLineEdit *edit, const QString &text)
{
    SetTextAnew(edit, text);
    // A text set again sends no change: what the edit remembers begins anew
    // here, with Qt's history.
    if (KeptText *kept = keptTextOf(edit); kept && !kept->handling) {
        kept->text = edit->text();
        kept->memory.Put(edit);
    }
}

}  // namespace ui
