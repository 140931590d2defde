#include "platform/ui/Typing.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>

#include "platform/db/Field.h"
#include "platform/ui/Cp932.h"

namespace ui {

namespace {

// Typing is checked, the program's own setText is not.
class Cp932Limit : public QValidator {
public:
    Cp932Limit(QObject *parent, int bytes) : QValidator(parent), bytes_(bytes) {}
    State validate(QString &input, int &) const override
    {
        return Cp932Length(input) <= bytes_ ? Acceptable : Invalid;
    }

private:
    int bytes_;
};

// An edit's text before the user's change being handled, owned by the edit.
// QLineEdit reports the user's change (textEdited) before the change of text
// that follows it; a handler's own setText in between is part of that change.
class KeptText : public QObject {
public:
    explicit KeptText(QLineEdit *edit) : QObject(edit), text(edit->text())
    {
        setObjectName(QStringLiteral("ui_KeptText"));
        memory.Put(edit);
    }
    QString text;
    bool handling = false;  // between the user's change and its end
    QString edited;         // the text as the user's change left it
    TEditMemory memory;     // what the edit remembers of the user's changes
};

const KeptText *keptTextOf(const QLineEdit *edit)
{
    return static_cast<const KeptText *>(
        edit->findChild<QObject *>(QStringLiteral("ui_KeptText"), Qt::FindDirectChildrenOnly));
}

bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// What the edit put in: [start, after.size() - end) of after, in place of
// [start, before.size() - end) of before; [from, to) of it is kept.
struct Typed {
    qsizetype start;
    qsizetype end;
    qsizetype from = 0;
    qsizetype to = 0;
    bool refused = false;
};

// Whether the cursor after the edit stands where the edit ended: the text
// after it is what the edit left of the text before.
bool cursorEndsTheEdit(const QString &before, const QString &after, int cursor)
{
    return cursor >= 0 && cursor <= after.size() && after.size() - cursor <= before.size()
        && QStringView(after).sliced(cursor) == QStringView(before).sliced(before.size() - (after.size() - cursor));
}

// The longest start and, after it, the longest end the two texts share.
Typed sharedEnds(const QString &a, const QString &b)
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

Typed insertedPart(const QString &before, const QString &after, int cursor, int begun)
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

Typed typedPart(const QString &before, const QString &after, int cursor, int begun)
{
    Typed part = insertedPart(before, after, cursor, begun);
    part.from = part.start;
    part.to = after.size() - part.end;
    while (part.from < part.to && isLineBreak(after[part.from]))
        ++part.from;
    while (part.to > part.from && isLineBreak(after[part.to - 1]))
        --part.to;
    part.refused = db::HasUnstorableCharacter(QStringView(after).sliced(part.from, part.to - part.from));
    return part;
}

// What the edit put in and keeps, cut by whole characters so that the whole
// text fits the limit; the rest of the text stays as it is.
void cutToLimit(const QString &after, Typed &part, TTextLimit limit)
{
    if (limit.max <= 0)
        return;
    int room = limit.max - TextLength(after.left(part.start) + after.right(part.end), limit.count);
    qsizetype to = part.from;
    while (to < part.to) {
        const qsizetype next =
            to + (after[to].isHighSurrogate() && to + 1 < part.to && after[to + 1].isLowSurrogate() ? 2 : 1);
        room -= TextLength(after.sliced(to, next - to), limit.count);
        if (room < 0)
            break;
        to = next;
    }
    part.to = to;
}

QString keptOf(const QString &after, const Typed &part)
{
    if (part.from == part.start && part.to == after.size() - part.end)
        return after;
    return after.left(part.start) + after.sliced(part.from, part.to - part.from) + after.right(part.end);
}

// A password edit's undo only empties the line.
bool undoesSteps(const QLineEdit *edit) { return edit->echoMode() == QLineEdit::Normal && edit->isUndoAvailable(); }

// Puts text in place of what the user's edit left, the cursor moved by what
// went away before it; the edit's undo starts anew.
void replaceTyping(QLineEdit *edit, const QString &after, const QString &text, int cursor)
{
    edit->setText(text);
    edit->setCursorPosition(std::max(0, cursor - int(after.size() - text.size())));
}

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
        const Typed differs = sharedEnds(undone, before);
        replaceRange(edit, differs.start, undone.size() - differs.end - differs.start,
                     before.sliced(differs.start, before.size() - differs.end - differs.start));
    }
    return edit->text() == before;
}

// What the user's edit left replaced by what the rule kept of it, as one
// step of the edit's undo: the edit undone, then what is kept put in its
// place. The edit's signals are blocked by the caller.
void keepTyping(QLineEdit *edit, const QString &before, const QString &after, const Typed &part)
{
    const QString kept = keptOf(after, part);
    const int cursor = edit->cursorPosition();
    if (undoTo(edit, before)) {
        replaceRange(edit, part.start, before.size() - part.end - part.start,
                     after.sliced(part.from, part.to - part.from));
        if (edit->text() == kept)
            return;
    }
    replaceTyping(edit, after, kept, cursor);
}

}  // namespace

void LimitCp932Bytes(QLineEdit *edit, int bytes) { edit->setValidator(new Cp932Limit(edit, bytes)); }

int TextLength(const QString &text, TextCount count)
{
    return count == TextCount::Cp932Bytes ? Cp932Length(text) : int(text.size());
}

std::optional<QString> StorableTyping(const QString &before, const QString &after, int cursor, int start)
{
    const Typed part = typedPart(before, after, cursor, start);
    if (part.refused)
        return std::nullopt;
    return keptOf(after, part);
}

void TakeBack(QLineEdit *edit, const QString &before, const QString &after)
{
    const QSignalBlocker quiet(edit);
    const int cursor = edit->cursorPosition();
    if (undoTo(edit, before))
        return;
    // The cursor goes back to the end of what the edit replaced (where it
    // stood when nothing was selected).
    replaceTyping(edit, after, before, cursor);
}

std::optional<QString> KeepStorableTyping(QLineEdit *edit, const QString &before, TEditMemory &memory,
                                          const TypingRefusal &refusal, TTextLimit limit)
{
    const QString after = edit->text();
    // Nothing new came in.
    if (memory.Holds(after))
        return after;
    const auto refuse = [&] {
        TakeBack(edit, before, after);
        ShowTypingRefusal(edit, [refusal, after] { refusal(after); });
        return std::nullopt;
    };
    // A redo of the refused edit, wherever the cursor stood before it.
    if (refusal && memory.Refuses(after))
        return refuse();
    // A redo can leave the cursor past the end.
    const int cursor = std::min(edit->cursorPosition(), int(after.size()));
    Typed part = typedPart(before, after, cursor, memory.Start());
    if (part.refused) {
        if (refusal) {
            memory.Refused(after);
            return refuse();
        }
        part.from = part.start;
        part.to = after.size() - part.end;
    }
    cutToLimit(after, part, limit);
    const QString kept = keptOf(after, part);
    if (kept == before && kept != after) {
        TakeBack(edit, before, after);
    } else if (kept != after) {
        const QSignalBlocker quiet(edit);
        keepTyping(edit, before, after, part);
    }
    return kept;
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

void watchTyping(QLineEdit *edit, TypingRefusal refusal, TTextLimit limit)
{
    auto *kept = new KeptText(edit);
    const auto follow = [edit, kept] { kept->memory.Follow(edit, kept->text); };
    QObject::connect(edit, &QLineEdit::selectionChanged, kept, follow);
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, kept, follow);
    QObject::connect(edit, &QLineEdit::textEdited, kept,
                     [edit, kept, refusal = std::move(refusal), limit](const QString &edited) {
                         kept->handling = true;
                         kept->edited = edited;
                         KeepStorableTyping(edit, kept->text, kept->memory, refusal, limit);
                     });
    // The change that ends the user's edit comes after every handler of it,
    // with the text as the user's edit left it; a handler's setText in
    // between reports the text it set. A change without a user's edit is the
    // program's own.
    QObject::connect(edit, &QLineEdit::textChanged, kept, [edit, kept](const QString &text) {
        if (kept->handling && text != kept->edited)
            return;
        const bool users = kept->handling;
        kept->handling = false;
        kept->text = edit->text();
        if (users)
            kept->memory.Kept(edit);
        else
            kept->memory.Put(edit);
    });
}

// Puts every line edit right before the user's next edit reaches it.
class LineEditRepair : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::ContextMenu:
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                RepairLineEdit(edit);
            // An editable choice hands these to its edit directly.
            else if (auto *combo = qobject_cast<QComboBox *>(watched); combo && combo->lineEdit())
                RepairLineEdit(combo->lineEdit());
            break;
        default:
            break;
        }
        return false;
    }
};

}  // namespace

void RefuseUnstorableTyping(QLineEdit *edit, TypingRefusal refusal, TTextLimit limit)
{
    watchTyping(edit, std::move(refusal), limit);
}

void DropPastedLineBreaks(QLineEdit *edit, TTextLimit limit) { watchTyping(edit, nullptr, limit); }

QString TextBeforeTyping(const QLineEdit *edit)
{
    const KeptText *kept = keptTextOf(edit);
    return kept ? kept->text : edit->text();
}

bool HeldText(const QLineEdit *edit, const QString &text)
{
    const KeptText *kept = keptTextOf(edit);
    return kept && kept->memory.Holds(text);
}

void RepairLineEdit(QLineEdit *edit)
{
    if (edit->cursorPosition() > edit->text().size())
        edit->end(false);
    if (edit->hasSelectedText() && edit->selectionStart() < 0)
        edit->setCursorPosition(edit->cursorPosition());
}

void InstallLineEditRepair()
{
    const QString name = QStringLiteral("ui_LineEditRepair");
    if (qApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *repair = new LineEditRepair(qApp);
    repair->setObjectName(name);
    qApp->installEventFilter(repair);
}

}  // namespace ui
