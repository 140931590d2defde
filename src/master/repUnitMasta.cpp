/*
 * Lays out a one-page employee record sheet: a page header with the title and one detail band
 * holding labels, data fields, lines and boxes at fixed positions. The constructor builds the
 * report from Design, binds every data field to the master table and hooks four fields whose text
 * is composed at print time. Print hands the report to PrintReport.
 */
#include "master/repUnitMasta.h"

#include "core/Tables.h"
#include "core/PrintRun.h"
#include "core/UnitDataModule.h"
#include "master/RosterTexts.h"

TQRListFormMasta *QRListFormMasta = nullptr;

namespace {

using namespace report;

// Labels in the Mincho face, values in the Gothic face.
Item caption(const char *name, double x, double y, const char *text)
{
    // Item names are ASCII and read as Latin-1; caption texts are UTF-8 literals.
    return Label(QString::fromLatin1(name), x, y, QString::fromUtf8(text)).Face(Mincho(), 8);
}

Item value(const char *name, double x, double y, const QString &field, double size = 9)
{
    // Values print at size 9 unless a size is passed.
    return Field(QString::fromLatin1(name), x, y, field).Face(Gothic(), size);
}

}  // namespace

report::Layout TQRListFormMasta::Design()
{
    Layout l;
    l.title = QStringLiteral("従業員マスタレコード印刷");
    // Equal margins on all four sides.
    l.page = {A4(), Orientation::Portrait, QMarginsF(12.7, 12.7, 12.7, 12.7)};

    Band header{BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 10.6, {}};
    header.items << Label(QStringLiteral("QRLabelTitle"), 0, 0, QStringLiteral("従業員個人登録情報　（社外秘）"))
                        .Face(Mincho(), 9)
                        .Underline();

    // One tall detail band holds every block of the sheet.
    Band d{BandKind::Detail, QStringLiteral("DetailBand1"), 250.0, {}};
    QList<Item> &i = d.items;
    // Heading and name.
    i << value("QRDBText1", 6.3, 4.2, field::ManageId, 10).Bold();
    i << caption("QRLabel1", 27.5, 17.2, "氏 名") << value("QRDBText2", 39.7, 16.9, field::Surname, 10);
    i << caption("QRLabel2", 27.5, 23.3, "ﾌﾘｶﾞﾅ") << value("QRDBText3", 39.7, 23.3, field::Furigana);
    // Line lengths are end minus start: the name underlines run from x 27.5 for 112.4 - 27.5 =
    // 84.9, and the divider drops from y 15.5 for 12.0.
    i << HLine(27.5, 21.2, 112.4 - 27.5) << HLine(27.5, 27.5, 112.4 - 27.5) << VLine(36.0, 15.5, 27.5 - 15.5);
    // Registration date, sex, birth date.
    i << caption("QRLabel3", 131.2, 31.8, "登録日") << value("QRDBText4", 148.2, 31.2, field::EntryDate);
    i << caption("QRLabel4", 131.2, 37.0, "性 別") << value("QRDBText5", 148.2, 37.0, field::Sex);
    i << caption("QRLabel5", 131.2, 42.6, "生年月日") << value("QRDBText6", 148.2, 42.3, field::BirthYear);
    // One underline per row, with a divider from y 30.0 to 46.6 between captions and values.
    for (double y : {35.5, 41.0, 46.6})
        i << HLine(131.2, y, 178.0 - 131.2);
    i << VLine(143.9, 30.0, 46.6 - 30.0);
    // Address box.
    i << value("QRDBText7", 27.5, 61.4, field::Zip1) << value("QRDBText8", 36.0, 67.7, field::Address1)
      << value("QRDBText9", 44.5, 74.1, field::Address2);
    // A box from y 59.3 to 78.6 split by two lines at 65.6 and 72.0 into three rows, one per
    // address value.
    i << Rect(25.4, 59.3, 167.5 - 25.4, 78.6 - 59.3) << HLine(25.4, 65.6, 167.5 - 25.4) << HLine(25.4, 72.0, 167.5 - 25.4);
    // Phone row: label, number, label, number, label, number.
    const double cells[] = {25.4, 40.2, 72.0, 86.5, 124.9, 133.9, 167.2};
    i << Rect(25.4, 86.8, 167.2 - 25.4, 93.1 - 86.8);
    // Only the five inner dividers are drawn; the outer edges come from the box.
    for (int c = 1; c < 6; ++c)
        i << VLine(cells[c], 86.8, 93.1 - 86.8);
    // A cell shows a caption or a field.
    const struct {
        const char *name;
        const char *caption;
        const QString *field;
    } phone[] = {{"QRLabel6", "固定電話", nullptr}, {"QRDBText10", nullptr, &field::Phone},
                 {"QRLabel7", "携帯番号", nullptr}, {"QRDBText11", nullptr, &field::Mobile},
                 {"QRLabel8", "FAX", nullptr},      {"QRDBText12", nullptr, &field::Fax}};
    // A cell with a caption gets a label, one without gets its field at size 8; each is centred
    // across its cell's width.
    for (int c = 0; c < 6; ++c) {
        Item item = phone[c].caption ? caption(phone[c].name, cells[c], 88.3, phone[c].caption)
                                     : value(phone[c].name, cells[c], 88.3, *phone[c].field, 8);
        i << item.Box(cells[c + 1] - cells[c], Align::Centre);
    }
    // Work block.
    const struct {
        const char *label;
        const char *caption;
        const char *name;
        const QString *field;
    } work[] = {{"QRLabel9", "店舗コード", "QRDBText13", &field::StoreCode},
                {"QRLabel10", "従業員コード", "QRDBText14", &field::EmployeeCode},
                {"QRLabel11", "所属部門", "QRDBText15", &field::Section},
                {"QRLabel12", "従業員種別", "QRDBText16", &field::Kind},
                {"QRLabel13", "時間給（基本給）", "QRDBText17", &field::Wage},
                {"QRLabel14", "通勤手段", "QRDBText18", &field::Commute}};
    // Row c's text sits between lines y[c] and y[c + 1] below, e.g. 108.0 lies between 105.8 and
    // 112.2.
    const double rows[] = {108.0, 114.3, 120.7, 127.0, 133.3, 139.7};
    for (int r = 0; r < 6; ++r)
        i << caption(work[r].label, 25.4, rows[r], work[r].caption) << value(work[r].name, 57.1, rows[r], *work[r].field);
    for (double y : {105.8, 112.2, 118.5, 124.9, 131.2, 137.6, 143.9})
        i << HLine(25.4, y, 167.5 - 25.4);
    // Splits the caption column at 25.4 from the value column at 57.1.
    i << VLine(50.8, 105.8, 143.9 - 105.8);
    // Status.
    i << HLine(25.4, 152.4, 167.5 - 25.4) << HLine(25.4, 158.8, 167.5 - 25.4);
    i << caption("QRLabel15", 27.5, 154.3, "就業状態") << value("QRDBText19", 152.9, 154.0, field::Status);
    // Notes.
    i << caption("QRLabel16", 27.0, 173.0, "＜補足＞") << Rect(25.4, 171.5, 167.5 - 25.4, 245.8 - 171.5);

    // Header and detail only; the detail band prints once since it is bound to no data set.
    l.bands = {header, d};
    l.pageItems = roster::PageItems(l.page, roster::PageNumberAt::None, true);
    return l;
}

// The report is built from Design before the body runs, so the items found below already exist.
TQRListFormMasta::TQRListFormMasta(QObject *owner) : QObject(owner), QuickRepMasta(Design())
{
    setObjectName(QStringLiteral("QRListFormMasta"));
    // Bound to no table of its own: the fields read the employee the master
    // table stands on, and the one detail band prints once.
    for (const Band &b : QuickRepMasta.Design().bands)
        for (const Item &item : b.items)
            if (item.kind == ItemKind::DataField)
                QuickRepMasta.Find(item.name)->table = DataModule1->kovsystemdb01;
    // These four fields print composed text instead of their bound field's raw value.
    QuickRepMasta.OnPrint(QStringLiteral("QRDBText1"), this, &TQRListFormMasta::QRDBText1Print);
    QuickRepMasta.OnPrint(QStringLiteral("QRDBText2"), this, &TQRListFormMasta::QRDBText2Print);
    QuickRepMasta.OnPrint(QStringLiteral("QRDBText6"), this, &TQRListFormMasta::QRDBText6Print);
    QuickRepMasta.OnPrint(QStringLiteral("QRDBText7"), this, &TQRListFormMasta::QRDBText7Print);
}

TQRListFormMasta::~TQRListFormMasta()
{
    // The global is cleared only when it still points at this object.
    if (QRListFormMasta == this)
        QRListFormMasta = nullptr;
}

bool TQRListFormMasta::Print() { return PrintReport(QuickRepMasta); }

void TQRListFormMasta::QRDBText1Print(QString &value)
{
    // E.g. a ManageId of 12 prints as "【12】".
    value = QStringLiteral("【") + roster::Text(field::ManageId) + QStringLiteral("】");
}

void TQRListFormMasta::QRDBText2Print(QString &value) { value = roster::FullName(); }

void TQRListFormMasta::QRDBText6Print(QString &value) { value = roster::BirthDate(); }

void TQRListFormMasta::QRDBText7Print(QString &value)
{
    // Both postal code parts on one line: "123" and "4567" give "123 - 4567".
    value = roster::Text(field::Zip1) + QStringLiteral(" - ") + roster::Text(field::Zip2);
}
