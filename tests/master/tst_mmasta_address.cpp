// The address assist of the employee master form: the first address line
// built from prefecture, municipality and place, and the postal code looked
// up from the three choices.
#include "TestMain.h"
#include "tst_mmasta_fixture.h"

using namespace mt;

class TestMmastaAddress : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<MasterProgram> b_;

private slots:
    void init()
    {
        b_ = std::make_unique<MasterProgram>();
        b_->app.Stop();
        b_->app.SeedRows(QStringLiteral("kovsystemini1"), {{"北海道  ", "札幌市中央区", "大通西", "060", "0042"},
                                                           {"北海道  ", "札幌市中央区", "北一条", "060", "0001"},
                                                           {"北海道  ", "札幌市中央区", "北一条", "060", "0099"},
                                                           {"北海道", "札幌市北区", "北七条", "001", "0007"},
                                                           {"和歌山県", "和歌山市", "一番丁", "640", "8156"},
                                                           {" 和歌山県  ", "和歌山市 ", "二番丁", "640", "8157"}});
        b_->app.SeedRows(QStringLiteral("kovsystemini2"),
                         {{"北海道  ", "札幌市中央区"}, {"北海道", "札幌市北区"}, {"和歌山県", "和歌山市"}});
        b_->app.Seed(ThreeEmployees());
        b_->start();
    }
    void cleanup() { b_.reset(); }

    void municipalityOrPlaceBeforeAPrefectureIsRefused()
    {
        TFormMmasta *f = FormMmasta;
        choose(f->ComboBoxZip2, QStringLiteral("札幌市中央区"));
        QCOMPARE(b_->shown(), QStringList{QStringLiteral("■ 都道府県を最初に選択入力してください．．．")});
        QCOMPARE(f->ComboBoxZip2->currentIndex(), -1);
        choose(f->ComboBoxZip3, QStringLiteral("大通西"));
        QCOMPARE(b_->lastShown(), QStringLiteral("■ 都道府県を最初に選択入力してください．．．"));
        choose(f->ComboBoxZip1, QStringLiteral("北海道  "));
        choose(f->ComboBoxZip3, QStringLiteral("大通西"));
        QCOMPARE(b_->lastShown(), QStringLiteral("■ 市区町村を選択入力してください．．．"));
        QCOMPARE(f->ComboBoxZip3->currentIndex(), -1);
        QCOMPARE(field(QStringLiteral("住所1")), QStringLiteral("北海道  "));
    }

    void address_data()
    {
        QTest::addColumn<QString>("prefecture");
        QTest::addColumn<QString>("municipality");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("zip1");
        QTest::addColumn<QString>("zip2");
        QTest::newRow("prefecture with its blanks") << "北海道  " << "札幌市中央区" << "大通西"
                                                    << "北海道  札幌市中央区大通西" << "060" << "0042";
        QTest::newRow("later row wins") << "北海道  " << "札幌市中央区" << "北一条" << "北海道  札幌市中央区北一条"
                                        << "060" << "0099";
        // A row typed into the postal code editor as a user types it, without
        // the item's padding blanks (or with a blank of its own), is found;
        // the address keeps the item's blanks.
        QTest::newRow("row without the blanks is found") << "北海道  " << "札幌市北区" << "北七条"
                                                          << "北海道  札幌市北区北七条" << "001" << "0007";
        QTest::newRow("row with padding of its own") << "和歌山県" << "和歌山市" << "二番丁" << "和歌山県和歌山市二番丁"
                                                     << "640" << "8157";
        QTest::newRow("last item has no blanks") << "和歌山県" << "和歌山市" << "一番丁" << "和歌山県和歌山市一番丁"
                                                 << "640" << "8156";
    }
    void address()
    {
        QFETCH(QString, prefecture);
        QFETCH(QString, municipality);
        QFETCH(QString, place);
        QFETCH(QString, address);
        QFETCH(QString, zip1);
        QFETCH(QString, zip2);
        TFormMmasta *f = FormMmasta;
        // The stored "Non" markers give way to the look-up.
        QCOMPARE(field(QStringLiteral("郵便1")), QStringLiteral("Non"));
        choose(f->ComboBoxZip1, prefecture);
        QCOMPARE(field(QStringLiteral("郵便1")), QString());
        // The choice was left for the address line: its text is blanked, its item kept.
        QCOMPARE(f->ComboBoxZip1->currentText(), QString());
        choose(f->ComboBoxZip2, municipality);
        choose(f->ComboBoxZip3, place);
        QVERIFY(b_->shown().isEmpty());
        QCOMPARE(field(QStringLiteral("住所1")), address);
        QCOMPARE(f->DBEditStay1->text(), address);
        QCOMPARE(field(QStringLiteral("郵便1")), zip1);
        QCOMPARE(field(QStringLiteral("郵便2")), zip2);
        QCOMPARE(f->ProgressBar2->value(), 0);
        // Empty postal parts get the marker again when the record is stored.
        CLICK(f, "SpeedBtnEditRec");
        QCOMPARE(field(QStringLiteral("郵便1")), zip1.isEmpty() ? QStringLiteral("Non") : zip1);
    }

    // A look-up row stored with a character no stored text may hold is not
    // copied: the pick is refused with the table layer's error and stores
    // nothing, neither the address nor the postal code; a refused
    // municipality is no longer chosen.
    void pickOfARowThatCannotBeStoredIsRefused_data()
    {
        QTest::addColumn<QString>("sql");  // the row stored before the start
        QTest::addColumn<QString>("municipality");
        QTest::addColumn<QString>("place");  // empty: none picked
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("address");  // 住所1 afterwards
        QTest::newRow("municipality with a line break")
            << QStringLiteral("INSERT INTO kovsystemini2 VALUES ('北海道  ', '市区\n町村X');") << QStringLiteral("市区\n町村X")
            << QString() << QStringLiteral("'北海道  市区<U+000A>町村X' には使用できない文字が含まれています（項目：住所1）")
            << QStringLiteral("北海道  ");
        QTest::newRow("place with a line separator")
            << QStringLiteral("INSERT INTO kovsystemini1 VALUES "
                              "('北海道  ', '札幌市中央区', '大通' || char(8232) || '東', '060', '0042');")
            << QStringLiteral("札幌市中央区") << QStringLiteral("大通\u2028東")
            << QStringLiteral("'北海道  札幌市中央区大通<U+2028>東' には使用できない文字が含まれています（項目：住所1）")
            << QStringLiteral("北海道  札幌市中央区");
        QTest::newRow("postal code with an override")
            << QStringLiteral("INSERT INTO kovsystemini1 VALUES "
                              "('北海道  ', '札幌市中央区', '南一条', char(8238) || '060', '0042');")
            << QStringLiteral("札幌市中央区") << QStringLiteral("南一条")
            << QStringLiteral("'<U+202E>060' には使用できない文字が含まれています（項目：郵便1）")
            << QStringLiteral("北海道  札幌市中央区");
    }
    void pickOfARowThatCannotBeStoredIsRefused()
    {
        QFETCH(QString, sql);
        QFETCH(QString, municipality);
        QFETCH(QString, place);
        QFETCH(QString, message);
        QFETCH(QString, address);
        b_->app.Stop();
        const QString table = sql.section(QLatin1Char(' '), 2, 2);
        ExecSqlChecked(b_->file(table), sql);
        b_->start();
        TFormMmasta *f = FormMmasta;
        choose(f->ComboBoxZip1, QStringLiteral("北海道  "));
        choose(f->ComboBoxZip2, municipality);
        if (!place.isEmpty())
            choose(f->ComboBoxZip3, place);

        QCOMPARE(b_->shown(), QStringList{message});
        QCOMPARE(field(QStringLiteral("住所1")), address);
        QCOMPARE(f->DBEditStay1->text(), address);
        QCOMPARE(field(QStringLiteral("郵便1")), QString());
        QCOMPARE(field(QStringLiteral("郵便2")), QString());
        QCOMPARE(f->ComboBoxZip2->currentIndex() < 0, place.isEmpty());
        CLICK(f, "SpeedBtnEditRec");
        const auto rows = FileRecords(b_->file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01"));
        QCOMPARE(rows.first().value(QStringLiteral("住所1")), address);
        QCOMPARE(rows.first().value(QStringLiteral("郵便1")), QStringLiteral("Non"));
    }

    void choosingThePrefectureAgainStartsOver()
    {
        TFormMmasta *f = FormMmasta;
        choose(f->ComboBoxZip1, QStringLiteral("北海道  "));
        choose(f->ComboBoxZip2, QStringLiteral("札幌市中央区"));
        choose(f->ComboBoxZip3, QStringLiteral("大通西"));
        // The place choice was left for the address line: it starts over.
        QCOMPARE(f->ComboBoxZip3->currentText(), QStringLiteral("所在地"));
        QCOMPARE(f->ComboBoxZip3->currentIndex(), -1);
        choose(f->ComboBoxZip2, QStringLiteral("札幌市中央区"));
        QCOMPARE(field(QStringLiteral("住所1")), QStringLiteral("北海道  札幌市中央区大通西札幌市中央区"));
        choose(f->ComboBoxZip1, QStringLiteral("和歌山県"));
        QCOMPARE(field(QStringLiteral("住所1")), QStringLiteral("和歌山県"));
        QCOMPARE(field(QStringLiteral("郵便1")), QStringLiteral("060"));  // kept: not a marker
        // Edit Rec resets the three choices.
        CLICK(f, "SpeedBtnEditRec");
        QCOMPARE(f->ComboBoxZip1->currentIndex(), -1);
        QCOMPARE(f->ComboBoxZip1->currentText(), QStringLiteral("都道府県"));
        QCOMPARE(f->ComboBoxZip2->currentText(), QStringLiteral("市区町村"));
    }
};

TEST_MAIN(TestMmastaAddress)
#include "tst_mmasta_address.moc"
