#include "platform/ui/Typing.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/db/Field.h"

namespace ui {

namespace {

// Which rule an edit follows.
enum class Rule { Stored, Search };

// What an edit remembers of the user's edits of its text since the program
// last put its text in, begun anew exactly when Qt's undo history is.
// - Where the user's next edit begins: the start of its selection, or its
//   cursor, followed while the edit's text is the one kept before that edit,
//   and whether the selection was made leftwards. The edit tells where it
//   stands after the change of text for typing and a paste, but before it
//   for an input method's commit, an undo and a redo: then the place is not
//   known.
// - The texts it has held that the rule would not keep again as they stand:
//   the program's text and each text kept after a user's edit, where it holds
//   a character the rule refuses or is longer than the limit (a value stored
//   before, and typing at it). An edit that leaves one of them again (an
//   undo, a redo) brings nothing new in and is kept as it stands. They are
//   held as hashes, so that what is remembered grows no faster than Qt's own
//   history.
// - The text the last edit taken back left, and whether it was refused,
//   while the edit can still redo it: a redo that leaves exactly that text
//   again is judged as the edit was, wherever it began.
class TEditMemory {
public:
    // The program put its text in, and Qt's undo history began anew: what
    // was remembered before is forgotten.
    void Put(const QLineEdit *edit, const TTextLimit &limit);
    // The user's edit has been handled: the edit's text is the kept one. An
    // edit taken back is forgotten once nothing is left to redo.
    void Kept(const QLineEdit *edit, const TTextLimit &limit);
    // At each change of the edit's selection or cursor.
    void Follow(const QLineEdit *edit, const QString &kept);
    // Where the user's edit being handled began, -1 when not known.
    int Start() const { return at_; }
    // Whether the selection the edit replaced was made leftwards.
    bool Leftwards() const { return leftwards_; }
    bool Holds(const QString &text) const;
    // The user's edit that left after was taken back, refused or not.
    void RememberTakenBack(const QString &after, bool refused) { takenBack_ = TakenBack{after, refused}; }
    // Whether text is what the last edit taken back left: a redo of it.
    bool WasTakenBack(const QString &text) const { return takenBack_ && takenBack_->text == text; }
    bool WasRefused() const { return takenBack_ && takenBack_->refused; }

private:
    void hold(const QString &text, const TTextLimit &limit);
    void note(const QLineEdit *edit);

    int at_ = -1;
    bool leftwards_ = false;
    QSet<size_t> held_;
    struct TakenBack {
        QString text;
        bool refused;
    };
    std::optional<TakenBack> takenBack_;
};

// The rule a line follows, what it remembers, and its text before the
// user's change being handled, owned by the edit. QLineEdit reports the
// user's change (textEdited) before the change of text that follows it; a
// handler's own setText in between is part of that change.
class LineRule : public QObject {
public:
    LineRule(QLineEdit *edit, Rule rule, TypingRefusal refusal, TTextLimit limit)
        : QObject(edit), text(edit->text()), rule(rule), refusal(std::move(refusal)), limit(limit)
    {
        setObjectName(QStringLiteral("ui_LineRule"));
        memory.Put(edit, limit);
    }
    QString text;
    bool handling = false;  // between the user's change and its end
    bool putting = false;   // inside PutText's own change of text
    bool put = false;       // the program put a text while the user's change was handled
    QString edited;         // the text as the user's change left it
    Rule rule;
    TypingRefusal refusal;
    TTextLimit limit;
    TEditMemory memory;  // what the edit remembers of the user's changes
};

LineRule *ruleOf(const QLineEdit *edit)
{
    return static_cast<LineRule *>(
        edit->findChild<QObject *>(QStringLiteral("ui_LineRule"), Qt::FindDirectChildrenOnly));
}

// The line breaks a stored line drops at the ends of what an edit brings (a
// cell copied from a spreadsheet ends in one); any other is refused.
bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Every character Unicode makes a line break: a line looked for drops them
// all, wherever they stand.
bool breaksTheLine(QChar c)
{
    switch (c.unicode()) {
    case 0x000A:  // LF
    case 0x000B:  // VT
    case 0x000C:  // FF
    case 0x000D:  // CR
    case 0x0085:  // NEL
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
        return true;
    default:
        return false;
    }
}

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
            if (!breaksTheLine(c))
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

// Sets the edit's text, the one it shows, as the program's: Qt's history
// ends, and the edit stays where it stood. The edit's signals stay silent.
void setSameTextKeepingPlace(QLineEdit *edit, const QString &text)
{
    // Qt's setText drops the selection and puts the cursor at the end. A
    // selection Qt keeps hidden after a redo (starting at -1) is no
    // selection, and a cursor a redo left past the end goes to the end.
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

// Takes the user's edit back whole as one step of the edit's undo; the
// edit's signals stay silent meanwhile, so that a handler of the user's edit
// finds the text taken back. Where the edit cannot undo (a password's, whose
// undo only empties the line), the program puts the text back with the
// selection the edit replaced, made the way it was, else the cursor at the
// end of what the edit replaced.
void takeBack(QLineEdit *edit, const LineRule &rule, const QString &after)
{
    const QString before = rule.text;
    const TEditMemory &memory = rule.memory;
    const QSignalBlocker quiet(edit);
    const int cursor = edit->cursorPosition();
    if (undoTo(edit, before))
        return;
    const Span replaced = insertedPart(before, after, cursor, memory.Start());
    const int start = int(replaced.start);
    const int length = int(before.size() - replaced.end - replaced.start);
    const bool selected = length > 0 && memory.Start() == start;
    const bool leftwards = memory.Leftwards();
    PutText(edit, before);
    if (!selected)
        edit->setCursorPosition(int(before.size() - replaced.end));
    else if (leftwards)
        edit->setSelection(start + length, -length);
    else
        edit->setSelection(start, length);
}

// What the user's edit left replaced by what the rule kept of it, as one
// step of the edit's undo: the edit undone, then what is kept put in its
// place; where the edit cannot undo, the program puts the kept text. The
// edit's signals are blocked by the caller.
void keepTyping(QLineEdit *edit, const QString &before, const QString &after, const Typed &part)
{
    const QString kept = keptOf(after, part);
    const int cursor = edit->cursorPosition();
    if (undoTo(edit, before)) {
        replaceRange(edit, part.start, before.size() - part.end - part.start, part.brought);
        if (edit->text() == kept)
            return;
    }
    PutText(edit, kept);
    edit->setCursorPosition(std::max(0, cursor - int(after.size() - kept.size())));
}

// The rule of the line on the user's edit that changed the rule's text
// into the edit's: the text kept, in place of the edit's text when line
// breaks were dropped or what it put in was cut to the limit (one step of
// the edit's undo, as the user's edit was), or taken back whole (refused,
// over the limit, or bringing nothing but line breaks) as one step of the
// edit's undo (a redo brings it back as a new edit of the user's, judged as
// the edit was), the text before it and the selection it replaced restored.
// A refusal is shown once the edit's handlers have returned, given the
// edit's text as the user's edit left it. A text the edit held is kept as it
// stands.
void keepLineTyping(QLineEdit *edit, LineRule &rule)
{
    const QString before = rule.text;
    const QString after = edit->text();
    TEditMemory &memory = rule.memory;
    // Nothing new came in.
    if (memory.Holds(after))
        return;
    const auto takeBackWhole = [&](bool refused) {
        memory.RememberTakenBack(after, refused);
        takeBack(edit, rule, after);
        if (refused && rule.refusal)
            ShowTypingRefusal(edit, [refusal = rule.refusal, after] { refusal(after); });
    };
    // A redo of the edit taken back, wherever the cursor stood before it.
    if (memory.WasTakenBack(after))
        return takeBackWhole(memory.WasRefused());
    Typed part = typedPart(before, after, edit->cursorPosition(), memory.Start(), rule.rule);
    if (part.refused)
        return takeBackWhole(true);
    cutToLimit(after, part, rule.limit);
    // Not even its first character fits.
    if (part.brings && part.brought.isEmpty())
        return takeBackWhole(false);
    const QString kept = keptOf(after, part);
    const TTextLimit &limit = rule.limit;
    if (limit.over == OverLimit::TakeBack && limit.Exceeds(kept) && limit.Length(kept) > limit.Length(before))
        return takeBackWhole(false);
    // Nothing but line breaks.
    if (kept == before && kept != after)
        return takeBackWhole(false);
    if (kept != after) {
        const QSignalBlocker quiet(edit);
        keepTyping(edit, before, after, part);
    }
}

}  // namespace

// ---- what an edit remembers

void TEditMemory::Put(const QLineEdit *edit, const TTextLimit &limit)
{
    held_.clear();
    hold(edit->text(), limit);
    takenBack_.reset();
    note(edit);
}

void TEditMemory::Kept(const QLineEdit *edit, const TTextLimit &limit)
{
    hold(edit->text(), limit);
    if (!edit->isRedoAvailable())
        takenBack_.reset();
    note(edit);
}

void TEditMemory::Follow(const QLineEdit *edit, const QString &kept)
{
    if (edit->text() == kept) {
        note(edit);
    } else {
        at_ = -1;
        leftwards_ = false;
    }
}

bool TEditMemory::Holds(const QString &text) const
{
    return !held_.isEmpty() && held_.contains(qHash(text, size_t(0)));
}

void TEditMemory::hold(const QString &text, const TTextLimit &limit)
{
    // A text the rule keeps as it stands needs no holding: an edit back to
    // it is kept anyway.
    if (db::HasUnstorableCharacter(text) || limit.Exceeds(text))
        held_.insert(qHash(text, size_t(0)));
}

void TEditMemory::note(const QLineEdit *edit)
{
    const bool selected = edit->hasSelectedText();
    at_ = selected ? edit->selectionStart() : edit->cursorPosition();
    leftwards_ = selected && edit->cursorPosition() == edit->selectionStart();
}

// ---- the rules

std::optional<QString> StorableTyping(const QString &before, const QString &after, int cursor, int start)
{
    const Typed part = typedPart(before, after, cursor, start, Rule::Stored);
    if (part.refused)
        return std::nullopt;
    return keptOf(after, part);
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

namespace {

void watchTyping(QLineEdit *edit, Rule kind, TypingRefusal refusal, TTextLimit limit)
{
    auto *rule = new LineRule(edit, kind, std::move(refusal), limit);
    const auto follow = [edit, rule] { rule->memory.Follow(edit, rule->text); };
    QObject::connect(edit, &QLineEdit::selectionChanged, rule, follow);
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, rule, follow);
    QObject::connect(edit, &QLineEdit::textEdited, rule, [edit, rule](const QString &edited) {
        rule->handling = true;
        rule->put = false;
        rule->edited = edited;
        keepLineTyping(edit, *rule);
    });
    // The change that ends the user's edit comes after every handler of it,
    // with the text as the user's edit left it; a handler's setText in
    // between reports the text it set. A change without a user's edit is the
    // program's own, and so is a user's edit during which the program put a
    // text: Qt's undo history ends with it and what the edit remembers
    // begins anew (clear() and insert() would leave a step the memory no
    // longer knows).
    QObject::connect(edit, &QLineEdit::textChanged, rule, [edit, rule](const QString &text) {
        if (rule->putting || (rule->handling && text != rule->edited))
            return;
        const bool users = rule->handling && !rule->put;
        rule->handling = false;
        rule->put = false;
        if (users) {
            rule->text = edit->text();
            rule->memory.Kept(edit, rule->limit);
        } else {
            PutText(edit, edit->text());
        }
    });
    // What was there before the rule is no step the rule knows.
    PutText(edit, edit->text());
}

}  // namespace

void RefuseUnstorableTyping(QLineEdit *edit, TypingRefusal refusal, TTextLimit limit)
{
    watchTyping(edit, Rule::Stored, std::move(refusal), limit);
}

void DropLineBreaks(QLineEdit *edit, TTextLimit limit) { watchTyping(edit, Rule::Search, nullptr, limit); }

TTextLimit LineLimit(const QLineEdit *edit)
{
    const LineRule *rule = ruleOf(edit);
    return rule ? rule->limit : TTextLimit();
}

void SetLineLimit(QLineEdit *edit, TTextLimit limit)
{
    if (LineRule *rule = ruleOf(edit)) {
        rule->limit = limit;
        PutText(edit, edit->text());
    }
}

void PutText(QLineEdit *edit, const QString &text)
{
    LineRule *rule = ruleOf(edit);
    if (edit->text() == text) {
        // A text set again sends no change.
        setSameTextKeepingPlace(edit, text);
    } else {
        // The rule's handler of the change leaves it to what follows.
        bool unruled = false;
        const QScopedValueRollback<bool> putting(rule ? rule->putting : unruled, true);
        edit->setText(text);
    }
    if (!rule)
        return;
    // During the user's edit, the end of that edit begins the memory anew,
    // after every handler of it.
    if (rule->handling) {
        rule->put = true;
        return;
    }
    rule->text = edit->text();
    rule->memory.Put(edit, rule->limit);
}

}  // namespace ui
