#include "platform/ui/Typing.h"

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

// An edit's text before the user's latest change, owned by the edit.
class KeptText : public QObject {
public:
    explicit KeptText(QLineEdit *edit) : QObject(edit), text(edit->text()) {}
    QString text;
};

}  // namespace

void LimitCp932Bytes(QLineEdit *edit, int bytes) { edit->setValidator(new Cp932Limit(edit, bytes)); }

bool BringsUnstorableCharacter(const QString &before, const QString &after)
{
    // What the edit put in lies between the longest start and the longest
    // end the two texts share.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return db::HasUnstorableCharacter(QStringView(after).sliced(start, after.size() - start - end));
}

void TakeBack(QLineEdit *edit, const QString &before, const QString &after)
{
    // The cursor goes back to the end of what the edit replaced (where it
    // stood when nothing was selected).
    const int cursor = edit->cursorPosition() - int(after.size() - before.size());
    edit->setText(before);
    edit->setCursorPosition(std::max(0, cursor));
}

void RefuseUnstorableTyping(QLineEdit *edit)
{
    auto *kept = new KeptText(edit);
    // The user's edit is reported before the change of text that follows it
    // (and every setText): the kept text is still the one before the edit.
    QObject::connect(edit, &QLineEdit::textEdited, kept, [edit, kept] {
        const QString before = kept->text;
        const QString after = edit->text();
        if (BringsUnstorableCharacter(before, after))
            TakeBack(edit, before, after);
    });
    QObject::connect(edit, &QLineEdit::textChanged, kept, [edit, kept] { kept->text = edit->text(); });
}

}  // namespace ui
