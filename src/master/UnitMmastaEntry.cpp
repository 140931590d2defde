// Field entry of the employee master form: the selection-only choices, the
// birth date, the registration date, the shared key handling of the edits
// and the address assist.
#include "master/UnitMmasta.h"

#include <QDate>

#include "core/Tables.h"
#include "platform/host/Clock.h"
#include "core/UnitDataModule.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Typing.h"

namespace {

const QString kAskYear = QStringLiteral("☆ 西暦何年生まれでしょうか．．．任意入力項目．");
const QString kPrefectureFirst = QStringLiteral("■ 都道府県を最初に選択入力してください．．．");

}  // namespace

// ---------------------------------------------------------------------------
// Selection-only choices

bool TFormMmasta::BirthYearGiven(ui::TSelectCombo *choice)
{
    // The marker 9999 counts as a year.
    if (!DBEditYear->text().isEmpty())
        return true;
    ui::ShowMessage(kAskYear);
    choice->setCurrentIndex(-1);
    DBEditYear->setFocus();
    return false;
}

// ---------------------------------------------------------------------------
// Birth year and registration date

bool TFormMmasta::MaskEditYearExit()
{
    const QString text = MaskEditYear->text();
    int year = 0;
    const mmasta::BirthYear check = mmasta::CheckBirthYear(text, &year);
    if (check == mmasta::BirthYear::Empty)
        return true;
    if (check == mmasta::BirthYear::WrongLength) {
        ui::ShowMessage(QStringLiteral("■ エラー．．．不正数値入力検出！！\r\n\r\n☆ 西暦：数値入力厳守！"));
        ui::PutText(MaskEditYear, QString());
        MaskEditYear->setFocus();
        return false;
    }
    if (!Try([&] { PutRecordInEdit(); })) {
        // No record to take the year.
        ui::PutText(MaskEditYear, QString());
        return false;
    }
    switch (check) {
    case mmasta::BirthYear::NotNumber:
        ui::ShowMessage(QStringLiteral("■ 生年月日入力時エラー"));
        ui::PutText(MaskEditYear, QString());
        MaskEditYear->setFocus();
        return false;
    case mmasta::BirthYear::TooEarly:
        ui::ShowMessage(QStringLiteral("■ エラー．．．不正数値入力検出！！\r\n\r\n☆ 生誕年度入力が不正"));
        MaskEditYear->setFocus();
        return false;
    default:
        break;
    }
    // No upper bound: 9999 is accepted and reads as "not given".
    if (!Try([&] { Master()->FieldByName(field::BirthYear).SetAsInteger(year); }))
        return false;
    ui::PutText(MaskEditYear, QString());
    return true;
}

bool TFormMmasta::MaskEditYearKeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    focusNextChild();
    return true;
}

void TFormMmasta::BitBtn1Click()
{
    if (!FlushEdits())
        return;
    if (!DBEditEnter->text().isEmpty()
        && ui::MessageDlg(QStringLiteral("■ 登録日（＝入社日）を本当に変更しますか？\r\n\r\n"
                                         "□ 登録日の変更は過去に遡って修正できません．"),
                          ui::MsgType::Warning, ui::mbOK | ui::mbCancel)
               != ui::mrOk) {
        ui::ShowMessage(QStringLiteral("☆ 登録日（＝入社日）の変更をキャンセルしました．．．"));
        return;
    }
    Try([&] {
        PutRecordInEdit();
        // Today by the clock, not the main window's start date.
        Master()->FieldByName(field::EntryDate).SetAsDate(host::Today());
    });
}

bool TFormMmasta::DBEditIDKeyPress(QWidget *edit, int key)
{
    Q_UNUSED(edit);
    ComboBoxZip3->setCurrentIndex(-1);
    ComboBoxZip3->setEditText(QStringLiteral("所在地"));
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Address assist

void TFormMmasta::ComboBoxZip1Change()
{
    const int i = ComboBoxZip1->currentIndex();
    if (i < 0)
        return;
    const QString prefecture = ComboBoxZip1->itemText(i);
    Try([&] {
        PutRecordInEdit();
        if (FieldText(field::Zip1) == QStringLiteral("Non")
            || FieldText(field::Zip2) == QStringLiteral("Non")) {
            SetField(field::Zip1, QString());
            SetField(field::Zip2, QString());
        }
        // A prefecture starts the address over.
        SetField(field::Address1, prefecture);
    });
    DBEditStay1->setFocus();
}

void TFormMmasta::ComboBoxZip2Change()
{
    const int i = ComboBoxZip2->currentIndex();
    if (i < 0)
        return;
    if (ComboBoxZip1->currentIndex() < 0) {
        ComboBoxZip2->setCurrentIndex(-1);
        ui::ShowMessage(kPrefectureFirst);
        ComboBoxZip1->setFocus();
        return;
    }
    const QString municipality = ComboBoxZip2->itemText(i);
    // A refused pick leaves no municipality chosen: the address does not hold it.
    if (!Try([&] { SetFieldsTogether({{field::Address1, FieldText(field::Address1) + municipality}}); }))
        ComboBoxZip2->setCurrentIndex(-1);
    DBEditStay1->setFocus();
}

void TFormMmasta::ComboBoxZip3Change()
{
    const int i = ComboBoxZip3->currentIndex();
    if (i < 0)
        return;
    if (ComboBoxZip1->currentIndex() < 0) {
        ComboBoxZip3->setCurrentIndex(-1);
        ui::ShowMessage(kPrefectureFirst);
        ComboBoxZip1->setFocus();
        return;
    }
    if (ComboBoxZip2->currentIndex() < 0) {
        ComboBoxZip3->setCurrentIndex(-1);
        ui::ShowMessage(QStringLiteral("■ 市区町村を選択入力してください．．．"));
        ComboBoxZip2->setFocus();
        return;
    }
    // Taken before the focus moves: leaving the place choice clears it.
    const QString prefecture = ComboBoxZip1->itemText(ComboBoxZip1->currentIndex());
    const QString municipality = ComboBoxZip2->itemText(ComboBoxZip2->currentIndex());
    const QString place = ComboBoxZip3->itemText(i);
    StepProgress(ProgressBar2);
    // The place and the postal code it looks up go into the record together:
    // a row that cannot be copied leaves the record as it was.
    Try([&] {
        QList<QPair<QString, QString>> texts{{field::Address1, FieldText(field::Address1) + place}};
        db::TTable *zip = DataModule1->kovsystemini1;
        zip->Open();
        const db::TQuietWalk quiet({zip});
        // Every matching row is taken in turn: the last one wins. The names
        // are compared without the blanks that pad them on either side: the
        // prefecture items carry two, while a row typed into the postal
        // code editor has none.
        const QString wantPrefecture = prefecture.trimmed();
        const QString wantMunicipality = municipality.trimmed();
        const QString wantPlace = place.trimmed();
        QString zipHead;
        QString zipTail;
        bool found = false;
        for (zip->First(); !zip->Eof(); zip->Next()) {
            if (zip->FieldByName(field::Prefecture).AsString().trimmed() != wantPrefecture
                || zip->FieldByName(field::Municipality).AsString().trimmed() != wantMunicipality
                || zip->FieldByName(field::Locality).AsString().trimmed() != wantPlace)
                continue;
            zipHead = zip->FieldByName(field::ZipHead).AsString();
            zipTail = zip->FieldByName(field::ZipTail).AsString();
            found = true;
        }
        if (found)
            texts << qMakePair(field::Zip1, zipHead) << qMakePair(field::Zip2, zipTail);
        SetFieldsTogether(texts);
    });
    DBEditStay1->setFocus();
    ProgressBar2->setValue(0);
}

void TFormMmasta::SetFieldsTogether(const QList<QPair<QString, QString>> &texts)
{
    db::TTable *t = Master();
    // Checked before the record is put into edit: a refused text leaves no
    // edit open and no field set.
    for (const auto &[name, text] : texts)
        t->FieldByName(name).CheckAsString(text);
    PutRecordInEdit();
    for (const auto &[name, text] : texts)
        SetField(name, text);
}

void TFormMmasta::ComboBoxZip3Exit()
{
    // Each look-up needs a place chosen anew.
    ComboBoxZip3->setCurrentIndex(-1);
    ComboBoxZip3->setEditText(QStringLiteral("所在地"));
}
