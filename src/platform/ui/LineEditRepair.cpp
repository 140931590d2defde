#include "platform/ui/LineEditRepair.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace ui {

namespace {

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

void RepairLineEdit(QLineEdit *edit)
{
    // The cursor counts in what the edit shows: with an input mask that is
    // the mask's blanks too, which text() leaves out.
    const int end = int(edit->inputMask().isEmpty() ? edit->text().size() : edit->displayText().size());
    if (edit->cursorPosition() > end)
        edit->setCursorPosition(end);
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
