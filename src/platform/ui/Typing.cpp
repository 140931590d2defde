#include "platform/ui/Typing.h"

#include <QPointer>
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
    }
    QString text;
    bool handling = false;  // between the user's change and its end
    QString edited;         // the text as the user's change left it
};

const KeptText *keptTextOf(const QLineEdit *edit)
{
    return static_cast<const KeptText *>(
        edit->findChild<QObject *>(QStringLiteral("ui_KeptText"), Qt::FindDirectChildrenOnly));
}

bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Where what the edit put in lies in after: [start, after.size() - end).
struct Inserted {
    qsizetype start;
    qsizetype end;
};

Inserted insertedPart(const QString &before, const QString &after, int cursor)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    // The text after the cursor is what the edit left behind it, when the
    // cursor stands where the edit ended.
    if (cursor >= 0 && cursor <= after.size() && after.size() - cursor <= before.size()
        && QStringView(after).sliced(cursor) == QStringView(before).sliced(before.size() - (after.size() - cursor))) {
        const qsizetype end = after.size() - cursor;
        const qsizetype limit = std::min<qsizetype>(cursor, before.size() - end);
        qsizetype start = 0;
        while (start < limit && before[start] == after[start])
            ++start;
        return {start, end};
    }
    // Otherwise between the longest start and the longest end the two share.
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return {start, end};
}

// Puts text in place of what the user's edit left, the cursor moved by what
// went away before it.
void replaceTyping(QLineEdit *edit, const QString &after, const QString &text)
{
    const int cursor = edit->cursorPosition() - int(after.size() - text.size());
    edit->setText(text);
    edit->setCursorPosition(std::max(0, cursor));
}

}  // namespace

void LimitCp932Bytes(QLineEdit *edit, int bytes) { edit->setValidator(new Cp932Limit(edit, bytes)); }

std::optional<QString> StorableTyping(const QString &before, const QString &after, int cursor)
{
    const Inserted part = insertedPart(before, after, cursor);
    qsizetype from = part.start;
    qsizetype to = after.size() - part.end;
    while (from < to && isLineBreak(after[from]))
        ++from;
    while (to > from && isLineBreak(after[to - 1]))
        --to;
    if (db::HasUnstorableCharacter(QStringView(after).sliced(from, to - from)))
        return std::nullopt;
    if (from == part.start && to == after.size() - part.end)
        return after;
    return after.left(part.start) + after.sliced(from, to - from) + after.right(part.end);
}

// The cursor goes back to the end of what the edit replaced (where it stood
// when nothing was selected).
void TakeBack(QLineEdit *edit, const QString &before, const QString &after) { replaceTyping(edit, after, before); }

void KeepTyping(QLineEdit *edit, const QString &after, const QString &kept) { replaceTyping(edit, after, kept); }

void ShowTypingRefusal(QLineEdit *edit, std::function<void()> show)
{
    // Queued with the edit as its context: dropped when the edit is gone.
    QMetaObject::invokeMethod(
        edit,
        [edit = QPointer<QLineEdit>(edit), show = std::move(show)] {
            show();
            if (edit)
                edit->setFocus();
        },
        Qt::QueuedConnection);
}

void RefuseUnstorableTyping(QLineEdit *edit, TypingRefusal refusal)
{
    auto *kept = new KeptText(edit);
    const auto check = [edit, kept, refusal = std::move(refusal)](const QString &edited) {
        kept->handling = true;
        kept->edited = edited;
        const QString before = kept->text;
        const QString after = edit->text();
        const std::optional<QString> storable = StorableTyping(before, after, edit->cursorPosition());
        if (!storable) {
            TakeBack(edit, before, after);
            ShowTypingRefusal(edit, [refusal, after] { refusal(after); });
        } else if (*storable != after) {
            KeepTyping(edit, after, *storable);
        }
    };
    QObject::connect(edit, &QLineEdit::textEdited, kept, check);
    // The change that ends the user's edit comes after every handler of it,
    // with the text as the user's edit left it; a handler's setText in
    // between reports the text it set.
    QObject::connect(edit, &QLineEdit::textChanged, kept, [edit, kept](const QString &text) {
        if (kept->handling && text != kept->edited)
            return;
        kept->handling = false;
        kept->text = edit->text();
    });
}

QString TextBeforeTyping(const QLineEdit *edit)
{
    const KeptText *kept = keptTextOf(edit);
    return kept ? kept->text : edit->text();
}

}  // namespace ui
