#include "master/UnitSupport.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <exception>

#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "core/Recovery.h"
#include "master/UnitMmasta.h"
#include "platform/db/Table.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/Builder.h"
#include "platform/ui/EventRoute.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/Typing.h"

TFormSupport *FormSupport = nullptr;

namespace {

// Field positions inside a group box: part edits with a hyphen between them.
constexpr int kPartTop = 26;
constexpr int kPartHeight = 26;
constexpr int kShortPart = 46;  // three digits
constexpr int kLongPart = 58;   // four digits
constexpr int kDash = 16;

void AddDash(QGroupBox *box, int left)
{
    ui::TBuilder(box).Label(QString(), QStringLiteral("-"), QRect(left, kPartTop, kDash, kPartHeight),
                            ui::TLook().Align(Qt::AlignCenter));
}

}  // namespace

TFormSupport::TFormSupport()
{
    setObjectName(QStringLiteral("FormSupport"));
    SetCaption(QStringLiteral("電話入力補助"));
    SetStayOnTop(true);
    SetClientSize(336, 276);

    const ui::TBuilder b(this);
    auto group = [&b](const char *name, const QString &caption, int top) {
        return b.GroupBox(QString::fromLatin1(name), caption, QRect(8, top, 320, 68));
    };

    // Landline and fax: [3]-[3]-[4].
    GroupBoxTel = group("GroupBoxTel", QStringLiteral("電話番号 [3]-[3]-[4]"), 8);
    GroupBoxFax = group("GroupBoxFax", QStringLiteral("FAX番号 [3]-[3]-[4]"), 82);
    // Mobile: [3]-[4]-[4].
    GroupBoxHandy = group("GroupBoxHandy", QStringLiteral("携帯番号 [3]-[4]-[4]"), 156);

    const int second = 12 + kShortPart + kDash;          // left of the second part
    const int thirdShort = second + kShortPart + kDash;  // after a three-digit second part
    const int thirdLong = second + kLongPart + kDash;    // after a four-digit second part

    MaskEditTel1 = MakePart(GroupBoxTel, "MaskEditTel1", field::Phone, 12, kShortPart);
    MaskEditTel2 = MakePart(GroupBoxTel, "MaskEditTel2", field::Phone, second, kShortPart);
    MaskEditTel3 = MakePart(GroupBoxTel, "MaskEditTel3", field::Phone, thirdShort, kLongPart);
    BitBtnTel = MakeSetButton(GroupBoxTel, "BitBtnTel");

    MaskEditFax1 = MakePart(GroupBoxFax, "MaskEditFax1", field::Fax, 12, kShortPart);
    MaskEditFax2 = MakePart(GroupBoxFax, "MaskEditFax2", field::Fax, second, kShortPart);
    MaskEditFax3 = MakePart(GroupBoxFax, "MaskEditFax3", field::Fax, thirdShort, kLongPart);
    BitBtnFax = MakeSetButton(GroupBoxFax, "BitBtnFax");

    MaskEditHandy1 = MakePart(GroupBoxHandy, "MaskEditHandy1", field::Mobile, 12, kShortPart);
    MaskEditHandy2 = MakePart(GroupBoxHandy, "MaskEditHandy2", field::Mobile, second, kLongPart);
    MaskEditHandy3 = MakePart(GroupBoxHandy, "MaskEditHandy3", field::Mobile, thirdLong, kLongPart);
    BitBtnHandy = MakeSetButton(GroupBoxHandy, "BitBtnHandy");

    for (QGroupBox *box : {GroupBoxTel, GroupBoxFax}) {
        AddDash(box, 12 + kShortPart);
        AddDash(box, second + kShortPart);
    }
    AddDash(GroupBoxHandy, 12 + kShortPart);
    AddDash(GroupBoxHandy, second + kLongPart);

    parts_ = {{MaskEditTel1, 3, BitBtnTel, false},     {MaskEditTel2, 3, BitBtnTel, false},
              {MaskEditTel3, 4, BitBtnTel, true},      {MaskEditFax1, 3, BitBtnFax, false},
              {MaskEditFax2, 3, BitBtnFax, false},     {MaskEditFax3, 4, BitBtnFax, true},
              {MaskEditHandy1, 3, BitBtnHandy, false}, {MaskEditHandy2, 4, BitBtnHandy, false},
              {MaskEditHandy3, 4, BitBtnHandy, true}};

    BitBtnExit = b.Button(QStringLiteral("BitBtnExit"), QStringLiteral("EXIT"), QRect(216, 234, 112, 34),
                          ui::TLook().Hint(QStringLiteral("補助機能終了")));
    BitBtnExit->setAutoDefault(true);

    connect(BitBtnTel, &QPushButton::clicked, this, &TFormSupport::BitBtnTelClick);
    connect(BitBtnFax, &QPushButton::clicked, this, &TFormSupport::BitBtnFaxClick);
    connect(BitBtnHandy, &QPushButton::clicked, this, &TFormSupport::BitBtnHandyClick);
    connect(BitBtnExit, &QPushButton::clicked, this, &TFormSupport::BitBtnExitClick);

    // Tab order: each group's parts, then its SET; EXIT last.
    const QList<QWidget *> order{MaskEditTel1,   MaskEditTel2,   MaskEditTel3, BitBtnTel,      MaskEditFax1,
                                 MaskEditFax2,   MaskEditFax3,   BitBtnFax,    MaskEditHandy1, MaskEditHandy2,
                                 MaskEditHandy3, BitBtnHandy,    BitBtnExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    ui::TResizeKit::Attach(this);
}

QLineEdit *TFormSupport::MakePart(QGroupBox *box, const char *name, const QString &field, int left, int width)
{
    // No limit while typing: a part cut short there would pass its check with
    // digits missing. The check on leaving refuses every wrong length.
    // The parts are written into the master record's field: a character no
    // stored text may hold is taken back as it comes, as the field would
    // refuse it.
    QLineEdit *edit = ui::TBuilder(box).StoredEdit(
        QString::fromLatin1(name), QRect(left, kPartTop, width, kPartHeight),
        [field](const QString &typed) { ui::ShowDataError(db::UnstorableTextRefusal(typed, field)); },
        ui::TLook().Points(12).Align(Qt::AlignCenter));
    ui::OnExit(edit, [this, edit] { return MaskEditExit(edit); });
    ui::OnKey(edit, [this](QKeyEvent *k) { return MaskEditTel1KeyPress(k->key()); });
    return edit;
}

QPushButton *TFormSupport::MakeSetButton(QGroupBox *box, const char *name)
{
    QPushButton *button = ui::TBuilder(box).Button(QString::fromLatin1(name), QStringLiteral("SET"),
                                                   QRect(226, 23, 82, 32),
                                                   ui::TLook().Hint(QStringLiteral("テンキー入力厳守！")));
    // Enter on the focused button presses it, so the keypad alone finishes a number.
    button->setAutoDefault(true);
    return button;
}

const TFormSupport::Part *TFormSupport::FindPart(const QObject *edit) const
{
    for (const Part &p : parts_)
        if (p.edit == edit)
            return &p;
    return nullptr;
}

int TFormSupport::RequiredLength(const QLineEdit *part) const
{
    const Part *p = FindPart(part);
    return p ? p->length : 0;
}

void TFormSupport::FormCreate()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize s = screen->geometry().size();
    move((s.width() - width()) / 2, (s.height() - height()) / 2 - 70);
}

void TFormSupport::FormShow() { MaskEditTel1->setFocus(); }

void TFormSupport::FormHide()
{
    for (const Part &p : parts_)
        ui::PutText(p.edit, QString());
    if (SupportMode == 3 && FormMmasta)
        FormMmasta->Show();
    SupportMode = 0;
}

bool TFormSupport::MaskEditTel1KeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    focusNextPrevChild(true);
    return true;
}

bool TFormSupport::MaskEditExit(QLineEdit *part)
{
    const Part *p = FindPart(part);
    if (!p || part->text().isEmpty())
        return true;
    if (ui::Cp932Length(part->text()) == p->length) {
        if (p->last)
            p->setButton->setFocus();
        return true;
    }
    ui::ShowMessage(QStringLiteral("桁数が違います．．．"));
    ui::PutText(part, QString());
    part->setFocus();
    return false;
}

void TFormSupport::SetNumber(QLineEdit *part1, QLineEdit *part2, QLineEdit *part3, const QString &field,
                             QWidget *next)
{
    for (QLineEdit *part : {part1, part2, part3}) {
        if (part->text().isEmpty()) {
            part->setFocus();
            return;
        }
    }
    if (SupportMode == 3) {
        db::TTable *master = DataModule1->kovsystemdb01;
        const bool set = core::RunTableWork([&] {
            // Opened if need be; a row already being edited or inserted stays
            // in its state, and on an empty master this starts the new row,
            // as the master form's own entries do.
            ui::EditCurrentRecord(master);
            // Left in the record buffer: the master form's commands post it.
            master->FieldByName(field).SetAsString(part1->text() + QLatin1Char('-') + part2->text() +
                                                   QLatin1Char('-') + part3->text());
        }, [&](const db::EDatabaseError &e) {
            if (dynamic_cast<const ui::ENoRowInView *>(&e)) {
                // The master form shows no record to take the number.
                ui::ShowMessage(e.message());
                return;
            }
            // Back to the main window alone: the hide must not bring the
            // master form back over the recovery, and that form goes too.
            SupportMode = 0;
            DatabaseProtectionRecovery(this, {master});
            if (FormMmasta)
                FormMmasta->Hide();
        });
        if (!set)
            return;
    }
    next->setFocus();
}

void TFormSupport::BitBtnTelClick()
{
    SetNumber(MaskEditTel1, MaskEditTel2, MaskEditTel3, field::Phone, MaskEditFax1);
}

void TFormSupport::BitBtnFaxClick()
{
    SetNumber(MaskEditFax1, MaskEditFax2, MaskEditFax3, field::Fax, MaskEditHandy1);
}

void TFormSupport::BitBtnHandyClick()
{
    SetNumber(MaskEditHandy1, MaskEditHandy2, MaskEditHandy3, field::Mobile, BitBtnExit);
}

void TFormSupport::BitBtnExitClick() { Hide(); }

