// The master form's rules that have a function of their own, as tables of
// cases; no window is built.
#include <QtTest>

#include "master/MmastaRules.h"

using mmasta::BirthYear;
// Registers BirthYear with Qt's meta-type system, which QTest::addColumn<BirthYear> and QFETCH
// need to carry the enum through the data table.
Q_DECLARE_METATYPE(mmasta::BirthYear)

class TestMasterRules : public QObject {
    Q_OBJECT
private slots:
    // IdSerial gives the serial for the next ID from the number of rows already held: the count
    // plus one, zero-padded to six digits, so 12344 rows give 12345, written 012345.
    void idSerial_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("serial");
        QTest::newRow("empty master") << 0 << "000001";
        QTest::newRow("eleven rows") << 11 << "000012";
        QTest::newRow("five digits") << 12344 << "012345";
        QTest::newRow("last six-digit") << 999998 << "999999";
        // Past six digits the serial grows rather than being cut or wrapped: 999999 rows give the
        // unpadded 1000000, and a seven-digit count carries on the same way.
        QTest::newRow("seven digits unpadded") << 999999 << "1000000";
        QTest::newRow("seven-digit count") << 1234566 << "1234567";
    }
    void idSerial()
    {
        QFETCH(int, count);
        QFETCH(QString, serial);
        QCOMPARE(mmasta::IdSerial(count), serial);
    }

    // The prefix choice offers these, in this order; the ID is the prefix and the serial.
    void idPrefixes()
    {
        // The list is compared whole, so a prefix added, dropped or moved fails the test.
        QCOMPARE(mmasta::IdPrefixes(),
                 (QStringList{"A", "KA", "SA", "TA", "NA", "HA", "MA", "YA", "RA", "WA", "NN"}));
    }

    // The typed birth year: four bytes of code page 932, a number, not before 1900.
    void birthYear_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<BirthYear>("result");
        QTest::addColumn<int>("year");
        QTest::newRow("empty") << "" << BirthYear::Empty << 0;
        QTest::newRow("three characters") << "198" << BirthYear::WrongLength << 0;
        QTest::newRow("five characters") << "19800" << BirthYear::WrongLength << 0;
        // Length is counted in code page 932 bytes, not characters: each full-width digit takes
        // two bytes, so four of them make eight and fail the length test before the number test.
        QTest::newRow("four full-width digits: eight bytes") << "１９８０" << BirthYear::WrongLength << 0;
        // Two full-width digits make exactly four bytes, so they pass the length test and are
        // refused only as not a number.
        QTest::newRow("two full-width digits: four bytes") << "１９" << BirthYear::NotNumber << 0;
        QTest::newRow("a letter") << "19a0" << BirthYear::NotNumber << 0;
        // '-198' is four bytes and reads as a number, so the sign gets past the number test and
        // the value is refused as earlier than 1900.
        QTest::newRow("a sign") << "-198" << BirthYear::TooEarly << 0;
        QTest::newRow("before 1900") << "1899" << BirthYear::TooEarly << 0;
        // 1900 is the lowest year accepted; above it only the four-byte length limits the value,
        // so 9999 is valid too.
        QTest::newRow("1900") << "1900" << BirthYear::Valid << 1900;
        QTest::newRow("marker 9999") << "9999" << BirthYear::Valid << 9999;
    }
    void birthYear()
    {
        QFETCH(QString, typed);
        QFETCH(BirthYear, result);
        QFETCH(int, year);
        // read starts at 0, so for every refused row the output must be left untouched or set to
        // 0.
        int read = 0;
        QCOMPARE(mmasta::CheckBirthYear(typed, &read), result);
        QCOMPARE(read, year);
    }

    // WageRefusal returns the message to show, or an empty string when the text is accepted; empty
    // text counts as no wage given and is accepted.
    void wageRefusal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty: not given") << "" << false;
        QTest::newRow("whole") << "1200" << false;
        QTest::newRow("fraction with blanks") << " 950.5 " << false;
        QTest::newRow("exponent") << "1e3" << false;
        QTest::newRow("nan") << "nan" << true;
        QTest::newRow("NaN") << "NaN" << true;
        QTest::newRow("inf") << "inf" << true;
        QTest::newRow("-inf") << "-inf" << true;
        QTest::newRow("+inf") << "+inf" << true;
        QTest::newRow("Infinity") << "Infinity" << true;
        // 1e999 overflows a double, so it is refused like the infinities.
        QTest::newRow("too large for a number") << "1e999" << true;
        QTest::newRow("letters") << "abc" << true;
        QTest::newRow("digits and a letter") << "12a" << true;
        QTest::newRow("full-width digits") << "１２００" << true;
        // A total over any period must stay exact to four decimals.
        QTest::newRow("largest") << "99999999" << false;
        QTest::newRow("lowest") << "-99999999" << false;
        // The accepted range is -99999999 to 99999999 inclusive: 99999999.01 is refused though it
        // is only a hundredth over.
        QTest::newRow("just over the largest") << "99999999.01" << true;
        QTest::newRow("one more than the largest") << "100000000" << true;
        QTest::newRow("one less than the lowest") << "-100000000" << true;
        QTest::newRow("largest as an exponent") << "9.9999999e7" << false;
        QTest::newRow("finite but no total can hold it") << "1e308" << true;
    }
    void wageRefusal()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        const QString refusal = mmasta::WageRefusal(text);
        // A refusal is any non-empty return; the message must quote the typed text as given.
        QCOMPARE(!refusal.isEmpty(), refused);
        if (refused)
            QCOMPARE(refusal, QStringLiteral("'%1' は数値として正しくありません（項目：基本給）").arg(text));
    }

    // A long paste is quoted in part, so that the box fits the screen.
    void wageRefusalQuotesALongPasteInPart()
    {
        // A 3000-character text is quoted as its first 40 characters followed by an ellipsis; the
        // rest of the message is unchanged.
        QCOMPARE(mmasta::WageRefusal(QStringLiteral("12").repeated(1500)),
                 QStringLiteral("'%1…' は数値として正しくありません（項目：基本給）").arg(QStringLiteral("12").repeated(20)));
    }

    // Navigation refuses any change, back and Clear not right after a New
    // Rec, a search only field changes not yet posted.
    void inEditMode_data()
    {
        // Each row gives the answers all three tests of InEditMode must give for one mix of field
        // change, status click and a record just registered.
        QTest::addColumn<bool>("fields");
        QTest::addColumn<bool>("status");
        QTest::addColumn<bool>("justRegistered");
        QTest::addColumn<bool>("anyChange");
        QTest::addColumn<bool>("unlessJustRegistered");
        QTest::addColumn<bool>("unpostedFields");
        // By the table, AnyChange is fields or status, UnlessJustRegistered is the same but false
        // after a New Rec, and UnpostedFields is fields alone, so a status click never counts for
        // it.
        QTest::newRow("untouched") << false << false << false << false << false << false;
        QTest::newRow("a field changed") << true << false << false << true << true << true;
        QTest::newRow("the status clicked") << false << true << false << true << true << false;
        QTest::newRow("both") << true << true << false << true << true << true;
        QTest::newRow("untouched after a New Rec") << false << false << true << false << false << false;
        QTest::newRow("a field changed after a New Rec") << true << false << true << true << false << true;
        QTest::newRow("the status clicked after a New Rec") << false << true << true << true << false << false;
    }
    void inEditMode()
    {
        QFETCH(bool, fields);
        QFETCH(bool, status);
        QFETCH(bool, justRegistered);
        QFETCH(bool, anyChange);
        QFETCH(bool, unlessJustRegistered);
        QFETCH(bool, unpostedFields);
        const mmasta::TRecordChanges changes{fields, status, justRegistered};
        QCOMPARE(mmasta::InEditMode(mmasta::EditModeTest::AnyChange, changes), anyChange);
        QCOMPARE(mmasta::InEditMode(mmasta::EditModeTest::UnlessJustRegistered, changes), unlessJustRegistered);
        QCOMPARE(mmasta::InEditMode(mmasta::EditModeTest::UnpostedFields, changes), unpostedFields);
    }

    void nameMissing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("missing");
        // Half-width blanks, full-width blanks and tabs all count as no name; a name with blanks
        // round it is present, so only text made wholly of blanks is missing.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("half-width blanks") << "   " << true;
        QTest::newRow("full-width blanks") << "　　" << true;
        QTest::newRow("mixed blanks and a tab") << " 　\t" << true;
        QTest::newRow("a name") << "山田" << false;
        QTest::newRow("a name between blanks") << "　山田 " << false;
    }
    void nameMissing()
    {
        QFETCH(QString, name);
        QFETCH(bool, missing);
        QCOMPARE(mmasta::NameMissing(name), missing);
    }

    void logLine()
    {
        // The heading carries its own trailing blank; LogLine adds the ID, a full-width colon,
        // then surname and given name joined by one half-width blank.
        QCOMPARE(mmasta::LogLine(QStringLiteral("【従業員マスタ新規追加】 "), QStringLiteral("A000001"),
                                 QStringLiteral("山田"), QStringLiteral("太郎")),
                 QStringLiteral("【従業員マスタ新規追加】 A000001：山田 太郎"));
    }
};

QTEST_GUILESS_MAIN(TestMasterRules)
#include "tst_master_rules.moc"
