#include "platform/ui/Typing.h"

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
        start.SetFrom(edit);
    }
    QString text;
    bool handling = false;  // between the user's change and its end
    QString edited;         // the text as the user's change left it
    TEditStart start;       // where the user's next change begins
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

std::optional<QString> KeepStorableTyping(QLineEdit *edit, const QString &before, TEditStart &start,
                                          const TypingRefusal &refusal)
{
    const QString after = edit->text();
    const Typed part = typedPart(before, after, edit->cursorPosition(), start.For(after));
    if (part.refused) {
        start.Refused(after, int(part.start));
        TakeBack(edit, before, after);
        ShowTypingRefusal(edit, [refusal, after] { refusal(after); });
        return std::nullopt;
    }
    const QString kept = keptOf(after, part);
    if (kept != after) {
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

void RefuseUnstorableTyping(QLineEdit *edit, TypingRefusal refusal)
{
    auto *kept = new KeptText(edit);
    const auto follow = [edit, kept] { kept->start.Follow(edit, kept->text); };
    QObject::connect(edit, &QLineEdit::selectionChanged, kept, follow);
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, kept, follow);
    QObject::connect(edit, &QLineEdit::textEdited, kept, [edit, kept, refusal = std::move(refusal)](const QString &edited) {
        kept->handling = true;
        kept->edited = edited;
        KeepStorableTyping(edit, kept->text, kept->start, refusal);
    });
    // The change that ends the user's edit comes after every handler of it,
    // with the text as the user's edit left it; a handler's setText in
    // between reports the text it set. A change without a user's edit is the
    // program's own.
    QObject::connect(edit, &QLineEdit::textChanged, kept, [edit, kept](const QString &text) {
        if (kept->handling && text != kept->edited)
            return;
        if (!kept->handling)
            kept->start.Forget();
        kept->handling = false;
        kept->text = edit->text();
        kept->start.SetFrom(edit);
    });
}

QString TextBeforeTyping(const QLineEdit *edit)
{
    const KeptText *kept = keptTextOf(edit);
    return kept ? kept->text : edit->text();
}

}  // namespace ui
