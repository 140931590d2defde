#include "platform/ui/Typing.h"

#include <QValidator>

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

}  // namespace

void LimitCp932Bytes(QLineEdit *edit, int bytes) { edit->setValidator(new Cp932Limit(edit, bytes)); }

}  // namespace ui
