// The employee rosters printed from fixture folders, one folder per case:
// employees.csv (the master rows), case.txt (the wizard's choices and count)
// and expected-A4.txt / expected-B4.txt (page count; per page, in reading
// order, the texts that must appear; a tab separates texts of one line).
// Each case is printed through the list print wizard as a user does it, to
// PDF, and read back with pdftotext.
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "core/MainState.h"
#include "master/UnitMmasta.h"
#include "master/UnitPrint.h"
#include "platform/db/Table.h"
#include "master/repUnitMasta.h"
#include "master/repUnitmA4.h"
#include "master/repUnitmB4.h"
#include "platform/report/Canvas.h"
#include "platform/host/Printer.h"
#include "platform/report/Report.h"
#include "platform/host/Clock.h"
#include "platform/ui/Dialogs.h"

namespace {

QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A fixture file or folder beside this test. QFINDTESTDATA looks for it from
// the folder the program runs in; a build folder inside the source tree is
// searched upwards from the program's own folder too.
QString fixturePath(const QString &name)
{
    QString found = QFINDTESTDATA(name);
    for (QDir dir(QCoreApplication::applicationDirPath()); found.isEmpty();) {
        const QString candidate = dir.filePath(QStringLiteral("tests/master/") + name);
        if (QFileInfo::exists(candidate))
            found = candidate;
        else if (!dir.cdUp())
            break;
    }
    return found;
}

QHash<QString, QString> readCase(const QString &dir)
{
    QHash<QString, QString> out;
    for (const QString &line : readLines(QDir(dir).filePath(QStringLiteral("case.txt")))) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        out.insert(line.left(tab), line.mid(tab + 1));
    }
    return out;
}

// Stores the employees of a case folder: a header of field names, then a
// row each that holds every field.
void loadEmployees(TestApp &app, const QString &csv)
{
    const QStringList lines = readLines(csv);
    QVERIFY(!lines.isEmpty());
    const QStringList fields = lines.first().split(QLatin1Char(','));
    QList<seed::Employee> staff;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList values = lines[i].split(QLatin1Char(','));
        QCOMPARE(values.size(), fields.size());
        seed::Employee e;
        for (int f = 0; f < fields.size(); ++f) {
            if (fields[f] == field::ManageId)
                e.id = values[f];
            else if (fields[f] == field::Surname)
                e.surname = values[f];
            else if (fields[f] == field::GivenName)
                e.given = values[f];
            else if (fields[f] == field::Status)
                e.status = values[f];
            else
                e.With(fields[f], values[f]);
        }
        staff << e;
    }
    app.Seed(staff);
}

// The text read back from a PDF carries no reliable blanks: they come from
// the gaps between glyphs. Texts are compared without any.
QString squeeze(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s)
        if (!c.isSpace())
            out += c;
    return out;
}

const QRegularExpression &idPattern()
{
    static const QRegularExpression re(QStringLiteral("\\b(?:A|KA|SA|TA|NA|HA|MA|YA|RA|WA|NN)\\d{6}\\b"));
    return re;
}

QStringList idsIn(const QString &text)
{
    QStringList ids;
    auto it = idPattern().globalMatch(text);
    while (it.hasNext())
        ids << it.next().captured(0);
    return ids;
}

// Compares the printed PDF with an expected file; empty when they agree.
QString comparePdf(const QString &pdf, const QString &expectedFile)
{
    const QStringList expected = readLines(expectedFile);
    if (expected.isEmpty() || !expected.first().startsWith(QStringLiteral("pages\t")))
        return QStringLiteral("bad expected file ") + expectedFile;
    const int pages = expected.first().section(QLatin1Char('\t'), 1).toInt();
    const int printed = PdfPageCount(pdf);
    if (printed != pages)
        return QStringLiteral("%1 pages printed, %2 expected").arg(printed).arg(pages);

    int page = 0;
    QString text;
    QString spaced;  // the page as read, for picking out the IDs
    int pos = 0;
    QStringList wantedIds;
    auto finishPage = [&]() -> QString {
        if (page == 0)
            return QString();
        // Every employee of the page once, in order, and no other.
        const QStringList ids = idsIn(spaced);
        if (ids != wantedIds)
            return QStringLiteral("page %1 prints IDs %2, expected %3")
                .arg(page)
                .arg(ids.join(QLatin1Char(' ')), wantedIds.join(QLatin1Char(' ')));
        return QString();
    };
    for (int i = 1; i < expected.size(); ++i) {
        const QString &line = expected[i];
        if (line.startsWith(QStringLiteral("== page "))) {
            if (const QString err = finishPage(); !err.isEmpty())
                return err;
            page = line.mid(8).toInt();
            spaced = PdfText(pdf, page);
            text = squeeze(spaced);
            pos = 0;
            wantedIds.clear();
            continue;
        }
        for (const QString &fragment : line.split(QLatin1Char('\t'))) {
            const QString want = squeeze(fragment);
            const int at = text.indexOf(want, pos);
            if (at < 0)
                return QStringLiteral("page %1: \"%2\" not found after position %3 in:\n%4")
                    .arg(page)
                    .arg(want)
                    .arg(pos)
                    .arg(text.mid(std::max(0, pos - 200), 600));
            pos = at + want.size();
            if (idPattern().match(want).hasMatch() && idPattern().match(want).captured(0) == want)
                wantedIds << want;
        }
    }
    return finishPage();
}

}  // namespace

class TestRosterPrint : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { host::SetPdfOutput(nullptr); }

    void rosterLayouts_data()
    {
        QTest::addColumn<QString>("dir");
        const QString root = fixturePath(QStringLiteral("roster"));
        QVERIFY(!root.isEmpty());
        const QStringList cases = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QVERIFY(!cases.isEmpty());
        for (const QString &c : cases)
            QTest::newRow(qPrintable(c)) << QDir(root).filePath(c);
    }

    void rosterLayouts()
    {
        QFETCH(QString, dir);
        const QHash<QString, QString> c = readCase(dir);
        TestApp app;
        app.Start();
        app.Connect();
        // The day the expected pages are dated.
        host::SetNow(QDateTime(QDate(2026, 4, 3), QTime(10, 0)));
        loadEmployees(app, QDir(dir).filePath(QStringLiteral("employees.csv")));
        if (QTest::currentTestFailed())
            return;

        MainWindow()->Show();
        TRIGGER(MainWindow(), "NMprintCrl");
        TFormPrint *w = FormPrint;
        QVERIFY(w->isVisible());
        QVERIFY(!MainWindow()->isVisible());

        // Target, then the group's value, then its count.
        const QString target = c.value(QStringLiteral("target"));
        PICK(w, "ComboBoxTarget", target);
        CLICK(w, "SpeedBtnDecide");
        const QString value = c.value(QStringLiteral("value"));
        if (target == QStringLiteral("性別データ")) {
            CLICK(w, value == QStringLiteral("男性") ? "SpedBtnSexMen" : "SpedBtnSexWom");
            CLICK(w, "SpeedBtnSex");
        } else if (!value.isEmpty()) {
            const bool kind = target == QStringLiteral("従業員種別データ");
            QComboBox *combo = kind ? w->ComboBoxStay1 : w->ComboBoxStay2;
            QVERIFY(combo->isVisibleTo(w) && combo->isEnabled());
            CommitText(combo->lineEdit(), value);
            CLICK(w, kind ? "SpeedBtnStay1" : "SpeedBtnStay2");
        }
        const int count = c.value(QStringLiteral("count")).toInt();
        QCOMPARE(w->RecordCount, count);
        QVERIFY(w->RichEdit1->toPlainText().contains(QStringLiteral("■ Total Data Count ⇒ %1\n").arg(count)));
        const QString label = value.isEmpty() ? target : target + QStringLiteral("．．．") + value;
        QCOMPARE(w->ComboBoxTarget->currentText(), label);

        QTemporaryDir out;
        const QString a4 = out.filePath(QStringLiteral("a4.pdf"));
        const QString b4 = out.filePath(QStringLiteral("b4.pdf"));
        if (count > 0) {
            QVERIFY(w->PnlPrintKind->isVisibleTo(w));
            ui::Dialogs::Instance().QueueAnswer(ui::mrOk);
            CLICK(w, "SpeedBtnSimple");
            CLICK(w, "SpeedBtnA4");
            CLICK(w, "SpeedButton18");
            QCOMPARE(int(MainState->PrinterReady), 1);
            app.ClearShown();
            host::SetPdfOutput(a4.toLocal8Bit().constData());
            CLICK(w, "SpedBtnPrintGo");
            CLICK(w, "SpeedBtnDetail");
            CLICK(w, "SpeedBtnB4");
            host::SetPdfOutput(b4.toLocal8Bit().constData());
            CLICK(w, "SpedBtnPrintGo");
            QCOMPARE(app.ShownTexts(), QStringList());
            QVERIFY(w->SpedBtnPrintGo->isEnabled());
        } else {
            // Nothing to print: the wizard offers only Reset. The reports
            // themselves still print their empty form.
            QVERIFY(!w->PnlPrintKind->isVisibleTo(w));
            QVERIFY(w->PnlReset->isVisibleTo(w));
            host::SetPdfOutput(a4.toLocal8Bit().constData());
            QVERIFY((new TQRListFormmA4(w))->Print());
            host::SetPdfOutput(b4.toLocal8Bit().constData());
            QVERIFY((new TQRListFormmB4(w))->Print());
        }
        const QString a4Diff = comparePdf(a4, QDir(dir).filePath(QStringLiteral("expected-A4.txt")));
        QVERIFY2(a4Diff.isEmpty(), qPrintable(QStringLiteral("A4: ") + a4Diff));
        const QString b4Diff = comparePdf(b4, QDir(dir).filePath(QStringLiteral("expected-B4.txt")));
        QVERIFY2(b4Diff.isEmpty(), qPrintable(QStringLiteral("B4: ") + b4Diff));
        QCOMPARE(PdfPageSizeMm(a4), QSize(210, 297));
        QCOMPARE(PdfPageSizeMm(b4), QSize(250, 354));
    }

    // The master form's print command prints the employee it shows, on one
    // page; the second print reuses the sheet made by the first.
    void recordSheetOfTheShownEmployee()
    {
        TestApp app;
        app.Start();
        app.Connect();
        loadEmployees(app, fixturePath(QStringLiteral("roster/all-12/employees.csv")));
        MainState->PrinterReady = 1;
        MainWindow()->Show();
        TRIGGER(MainWindow(), "Nmasta1");
        TFormMmasta *f = FormMmasta;
        QVERIFY(f->isVisible());
        CLICK(f, "SpeedBtnNext");
        CLICK(f, "SpeedBtnNext");
        QCOMPARE(DataModule1->kovsystemdb01->FieldByName(QStringLiteral("管理ID")).AsString(), QStringLiteral("HA000012"));

        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("sheet.pdf"));
        app.ClearShown();
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        CLICK(f, "SpeedBtnSmasta");
        QCOMPARE(app.ShownTexts(), QStringList());
        QCOMPARE(PdfPageCount(pdf), 1);
        QCOMPARE(PdfPageSizeMm(pdf), QSize(210, 297));
        const QString text = squeeze(PdfText(pdf));
        for (const char *want : {"従業員個人登録情報（社外秘）", "【HA000012】", "氏名", "青木健太", "ﾌﾘｶﾞﾅ", "アオキケンタ",
                                 "登録日", "2012/01/13", "性別", "男♂", "生年月日", "1972年1月13日", "112-0444",
                                 "東京都新宿区西新宿5丁目", "13-4", "固定電話", "03-1012-2012", "携帯番号",
                                 "090-3012-4012", "FAX", "03-5012-6012", "店舗コード", "S012", "従業員コード", "E00012",
                                 "所属部門", "営業部", "従業員種別", "嘱託社員", "時間給（基本給）", "980", "通勤手段",
                                 "電車", "就業状態", "就業中", "＜補足＞"})
            QVERIFY2(text.contains(QString::fromUtf8(want)), want);
        QCOMPARE(idsIn(PdfText(pdf)), QStringList{QStringLiteral("HA000012")});

        TQRListFormMasta *sheet = QRListFormMasta;
        CLICK(f, "SpeedBtnNext");
        CLICK(f, "SpeedBtnSmasta");
        QCOMPARE(QRListFormMasta, sheet);
        QCOMPARE(idsIn(PdfText(pdf)), QStringList{QStringLiteral("KA000009")});
    }

    // What the print handlers make of an employee registered without birth
    // date and address: the markers as stored, joined as the lists join them.
    void handlersPrintMarkersAsStored()
    {
        TestApp app;
        app.Start();
        app.Connect();
        loadEmployees(app, fixturePath(QStringLiteral("roster/all-1-markers/employees.csv")));
        FormPrint->ComboBoxTarget->setEditText(QStringLiteral("従業員全データ"));
        FormPrint->RecordCount = 1;
        auto *a4 = new TQRListFormmA4(FormPrint);
        auto *b4 = new TQRListFormmB4(FormPrint);
        auto *sheet = new TQRListFormMasta(FormMmasta);
        report::Recording ra4, rb4, rsheet;
        QVERIFY(a4->QuickRepA4.PrintTo(ra4).ok);
        QVERIFY(b4->QuickRepB4.PrintTo(rb4).ok);
        DataModule1->kovsystemdb01->First();
        QVERIFY(sheet->QuickRepMasta.PrintTo(rsheet).ok);
        auto text = [](const report::Recording &r, const char *name) {
            const report::TextOp *op = r.pages.value(0).Find(QString::fromLatin1(name));
            return op ? op->text : QStringLiteral("<none>");
        };
        QCOMPARE(text(ra4, "QRDBTxtName"), QStringLiteral("加藤 愛"));
        QCOMPARE(text(ra4, "QRLabelTarget"), QStringLiteral("従業員全データ"));
        QCOMPARE(text(ra4, "QRLblRecordCnt"), QStringLiteral("1"));
        QCOMPARE(text(rb4, "QRDBTxtName"), QStringLiteral("加藤 愛 （カトウ アイ）"));
        QCOMPARE(text(rb4, "QRDBText3"), QStringLiteral("9999年 99月 99日"));
        QCOMPARE(text(rb4, "QRDBText4"), QStringLiteral("Non-Non　 NothingNothing"));
        QCOMPARE(text(rb4, "QRDBText2"), QStringLiteral("×"));
        QCOMPARE(text(rsheet, "QRDBText1"), QStringLiteral("【HA000001】"));
        QCOMPARE(text(rsheet, "QRDBText2"), QStringLiteral("加藤 愛"));
        QCOMPARE(text(rsheet, "QRDBText6"), QStringLiteral("9999年 99月 99日"));
        QCOMPARE(text(rsheet, "QRDBText7"), QStringLiteral("Non - Non"));
        QCOMPARE(text(rsheet, "QRDBText8"), QStringLiteral("Nothing"));
        // The record sheet is one page: header and detail fill it.
        QCOMPARE(rsheet.pages.size(), 1);
        // The handlers change what prints, never the design captions.
        QCOMPARE(a4->QuickRepA4.Caption(QStringLiteral("QRLabelTarget")), QStringLiteral("QRLabelTarget"));
    }

    // Crowded cells: values as wide as their cells (a mobile number, a long
    // department) are fitted between the rules, and the total keeps clear of
    // its "⇒", in the two lists and on the record sheet.
    void crowdedCells()
    {
        TestApp app;
        app.Start();
        app.Connect();
        loadEmployees(app, fixturePath(QStringLiteral("roster/all-12/employees.csv")));
        db::TTable *m = DataModule1->kovsystemdb01;
        m->First();
        m->Edit();
        for (const QString &phone : {field::Phone, field::Mobile})
            m->FieldByName(phone).SetAsString(QStringLiteral("090-1234-5678"));
        m->FieldByName(field::Fax).SetAsString(QStringLiteral("090-1234-5678"));
        m->FieldByName(field::Section).SetAsString(QStringLiteral("第二営業部販売促進課"));
        m->FieldByName(field::Commute).SetAsString(QStringLiteral("電車・バス・自転車"));
        m->Post();
        m->CommitUpdates();
        m->First();
        FormPrint->ComboBoxTarget->setEditText(QStringLiteral("従業員全データ"));
        FormPrint->RecordCount = 12;
        auto *a4 = new TQRListFormmA4(FormPrint);
        auto *b4 = new TQRListFormmB4(FormPrint);
        auto *sheet = new TQRListFormMasta(FormMmasta);
        report::Recording ra4, rb4, rsheet;
        QVERIFY(a4->QuickRepA4.PrintTo(ra4).ok);
        m->First();
        QVERIFY(b4->QuickRepB4.PrintTo(rb4).ok);
        m->First();
        QVERIFY(sheet->QuickRepMasta.PrintTo(rsheet).ok);
        QCOMPARE(ra4.pages[0].Find(QStringLiteral("QRDBText7"))->text, QStringLiteral("090-1234-5678"));
        for (const report::Recording *r : {&ra4, &rb4, &rsheet})
            for (const report::Recording::Page &page : r->pages)
                QCOMPARE(page.Crowded(), QStringList());
    }
};

TEST_MAIN(TestRosterPrint)
#include "tst_roster_print.moc"
