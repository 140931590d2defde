/*
 * Builds one tool button per NavigateBtn, each with a name, a tooltip and a picture painted in
 * code, and carries a click to the table behind the bound data source. A TFieldBinding calls
 * UpdateButtons on changes of the table, so the enabled buttons follow the cursor, the record
 * count and the table state. BtnClick refreshes those states before acting. Before the row is left
 * it runs CheckBrowseMode, and before a post it runs PostRecord, so typed text from any control on
 * the same source is finished first. A db::EDatabaseError is reported through ShowDataError.
 */
#include "platform/ui/DBNavigator.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace ui {

namespace {

// The object name and tooltip of one button; kButtons is indexed by NavigateBtn, so its order must
// match the enum's.
struct ButtonInfo {
    const char *name;
    const char *hint;
};

const ButtonInfo kButtons[TDBNavigator::ButtonCount] = {
    {"First", "先頭レコード"},       {"Prior", "前のレコード"},     {"Next", "次のレコード"},
    {"Last", "最終レコード"},        {"Insert", "レコードの挿入"},  {"Delete", "レコードの削除"},
    {"Edit", "レコードの編集"},      {"Post", "編集の確定"},        {"Cancel", "編集のキャンセル"},
    {"Refresh", "データの再表示"},
};

// The button pictures, drawn here on a 16 x 16 grid.
QIcon buttonIcon(TDBNavigator::NavigateBtn b)
{
    const qreal scale = 2.0;  // drawn at twice the size, so they stay sharp when scaled
    QPixmap pm(int(16 * scale), int(16 * scale));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const QColor ink(0, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The tip sits at tipX on the middle line y = 8 and the base runs from y 3 to 13 at baseX; a
    // tip left of the base points left, e.g. nbPrior (4.5, 11), while nbNext (11.5, 5) points
    // right.
    auto triangle = [&](qreal tipX, qreal baseX) {
        QPainterPath path;
        path.moveTo(tipX, 8);
        path.lineTo(baseX, 3);
        path.lineTo(baseX, 13);
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (b) {
    case TDBNavigator::nbFirst:
        p.drawRect(QRectF(3, 3, 2, 10));
        triangle(5.5, 12);
        break;
    case TDBNavigator::nbPrior:
        triangle(4.5, 11);
        break;
    case TDBNavigator::nbNext:
        triangle(11.5, 5);
        break;
    case TDBNavigator::nbLast:
        triangle(10.5, 4);
        p.drawRect(QRectF(11, 3, 2, 10));
        break;
    case TDBNavigator::nbInsert:
        p.drawRect(QRectF(7, 3, 2, 10));
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    case TDBNavigator::nbDelete:
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    case TDBNavigator::nbEdit: {
        QPainterPath path;
        path.moveTo(8, 3.5);
        path.lineTo(3, 12);
        path.lineTo(13, 12);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case TDBNavigator::nbPost: {
        QPen pen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
        break;
    }
    case TDBNavigator::nbCancel: {
        QPen pen(ink, 2.2, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
    case TDBNavigator::nbRefresh: {
        QPen pen(ink, 1.8, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree: the arc starts at the top (90 degrees) and
        // sweeps 270 degrees counter-clockwise, leaving the top-right quarter open for the arrow
        // head drawn next.
        p.drawArc(QRectF(3.5, 3.5, 9, 9), 90 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        QPainterPath head;
        head.moveTo(8, 1.3);
        head.lineTo(11.5, 3.6);
        head.lineTo(8, 6);
        head.closeSubpath();
        p.drawPath(head);
        break;
    }
    }
    // The painter must be ended before the pixmap is handed to QIcon.
    p.end();
    return QIcon(pm);
}

}  // namespace

QString TDBNavigator::DeleteQuestion() { return QStringLiteral("レコードを削除しますか?"); }

TDBNavigator::TDBNavigator(QWidget *parent, const QString &name, db::TDataSource *source) : QWidget(parent)
{
    setObjectName(name);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < ButtonCount; ++i) {
        auto *button = new QToolButton(this);
        const auto b = NavigateBtn(i);
        button->setObjectName(QString::fromLatin1(kButtons[i].name));
        button->setToolTip(QString::fromUtf8(kButtons[i].hint));
        button->setIcon(buttonIcon(b));
        button->setIconSize(QSize(16, 16));
        // The buttons leave the focus where it is: an open grid editor keeps
        // its text until the button takes it into the record.
        button->setFocusPolicy(Qt::NoFocus);
        // Expanding buttons share the navigator's size equally; the small minimum lets the row
        // shrink.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(8, 8);
        connect(button, &QToolButton::clicked, this, [this, b] { BtnClick(b); });
        layout->addWidget(button);
        buttons_ << button;
    }
    // Only a change that is exactly the Field bit skips the update, since a new value alone moves
    // no row and changes no state; any other bit, or a mix, re-evaluates the buttons.
    binding_ = new TFieldBinding(this, [this](unsigned changes) {
        if (changes != TFieldBinding::Field)
            UpdateButtons();
    });
    // Bound only after buttons_ is filled, since the binding's callback indexes buttons_.
    SetDataSource(source);
}

void TDBNavigator::UpdateButtons()
{
    db::TTable *t = Table();
    const bool active = binding_->Usable();
    const bool inserting = active && t->GetState() == db::TTable::State::Insert;
    const bool edits = active && Editing(t);
    const int count = active ? t->RecordCount() : 0;
    const int rec = active ? t->RecNo() : -1;
    // The row being inserted lies after the last row.
    const bool up = active && count > 0 && (inserting || rec > 0);
    const bool down = active && !inserting && rec >= 0 && rec < count - 1;
    buttons_[nbFirst]->setEnabled(up);
    buttons_[nbPrior]->setEnabled(up);
    buttons_[nbNext]->setEnabled(down);
    buttons_[nbLast]->setEnabled(down);
    buttons_[nbInsert]->setEnabled(active);
    // On an empty table Delete stays enabled while a row is being inserted.
    buttons_[nbDelete]->setEnabled(active && (count > 0 || inserting));
    // Edit needs a row and no edit in progress; Post and Cancel are enabled only while Editing(t)
    // holds.
    buttons_[nbEdit]->setEnabled(active && !edits && count > 0);
    buttons_[nbPost]->setEnabled(edits);
    buttons_[nbCancel]->setEnabled(edits);
    buttons_[nbRefresh]->setEnabled(active);
}

void TDBNavigator::BtnClick(NavigateBtn b)
{
    // Re-evaluated first, so a BtnClick from the program cannot run a button that the current
    // state disables.
    UpdateButtons();
    db::TTable *t = Table();
    if (!t || !buttons_[b]->isEnabled())
        return;
    try {
        switch (b) {
        case nbFirst:
            // When CheckBrowseMode refuses (text or post refused, message shown), the cursor does
            // not move and the row stays in edit.
            if (CheckBrowseMode(DataSource()))
                t->First();
            break;
        case nbPrior:
            if (CheckBrowseMode(DataSource()))
                t->Prior();
            break;
        case nbNext:
            if (CheckBrowseMode(DataSource()))
                t->Next();
            break;
        case nbLast:
            if (CheckBrowseMode(DataSource()))
                t->Last();
            break;
        case nbInsert:
            // A new row is appended only after the current one has been posted or dropped.
            if (CheckBrowseMode(DataSource()))
                t->Append();
            break;
        case nbDelete:
            // With ConfirmDelete false the row is deleted without asking; any answer but OK
            // cancels.
            if (ConfirmDelete && MessageDlg(DeleteQuestion(), MsgType::Confirmation, mbOK | mbCancel) != mrOk)
                break;
            t->Delete();
            break;
        case nbEdit:
            // Edit and Cancel go straight to the table; the enabled check above already limits
            // them to a fitting state.
            t->Edit();
            break;
        case nbPost:
            // PostRecord moves typed text into the record and posts; it shows its own refusal, so
            // its result is not needed here.
            PostRecord(DataSource());
            break;
        case nbCancel:
            t->Cancel();
            break;
        case nbRefresh:
            if (CheckBrowseMode(DataSource()))
                t->Refresh();
            break;
        }
    } catch (const db::EDatabaseError &e) {
        // The table layer's error is shown as its message text, and the buttons are still
        // re-evaluated below.
        ShowDataError(e.message());
    }
    // The operation, or its failure, may have changed position, count or state.
    UpdateButtons();
}

}  // namespace ui
