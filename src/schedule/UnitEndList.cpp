#include "schedule/UnitEndList.h"

#include <QVBoxLayout>

#include "core/UnitLog.h"
#include "schedule/UnitSchedule.h"

TFormEndList *FormEndList = nullptr;

namespace {
const QString kFrame = QString(39, QLatin1Char('-'));
}

TFormEndList::TFormEndList()
{
    setObjectName(QStringLiteral("FormEndList"));
    SetCaption(DefaultCaption());
    // A dialog frame: fixed size, close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetDialogBorder(184, 351);
    // A list to look at beside the window that fills it: shown, it leaves
    // that window the keyboard; a click still gives it the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Memo1 = new ui::TMemo(this, QStringLiteral("Memo1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
}

QString TFormEndList::DefaultCaption() { return QStringLiteral("処理済一覧リスト"); }

void TFormEndList::FormCreate() { move(0, 0); }

void TFormEndList::HandOverToLog(const QString &heading)
{
    const QStringList lines = Memo1->Lines();
    if (!lines.isEmpty()) {
        FormLog->AddLine(kFrame);
        FormLog->AddLine(heading);
        for (const QString &line : lines)
            FormLog->AddLine(line);
        FormLog->AddLine(kFrame);
    }
    Memo1->Clear();
    Hide();
}

void TFormEndList::Discard()
{
    Memo1->Clear();
    // Not the user's choice of showing the list: the entry form keeps it.
    const bool shown = FormSchedule && FormSchedule->EndListPreference();
    Hide();
    if (FormSchedule)
        FormSchedule->SetEndListPreference(shown);
}

void TFormEndList::FormShow()
{
    // The entry form's "表示"/"非表示" pair follows the list's own visibility.
    if (FormSchedule)
        FormSchedule->SetEndListPreference(true);
}

void TFormEndList::FormHide()
{
    SetCaption(DefaultCaption());
    if (FormSchedule)
        FormSchedule->SetEndListPreference(false);
}
