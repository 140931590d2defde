// The small UI helpers: code page 932 text, JPEG pictures, the helper that
// scales a window's controls with the window, and the clock.
#include "platform/host/Clock.h"
#include "platform/ui/Cp932.h"
#include "platform/host/Fonts.h"
#include "platform/ui/Jpeg.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/Typing.h"
#include "platform/ui/WidgetStyle.h"
#include "platform/ui/Combo.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QProcess>
#include <QPainter>
#include <QStyleOption>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

#include <functional>
#include <memory>

#include "TestMain.h"

static void InitPictures()
{
    // The pictures are built into a static library; make sure they are registered.
    Q_INIT_RESOURCE(resources);
}

Q_DECLARE_METATYPE(std::function<QWidget *(QStyle *)>)

// What draw makes under the desktop style, and twice under the program's
// style over it: the first drawing, and the one from what the style kept.
struct DrawnByBothStyles {
    QImage desktop, first, again;
};
static DrawnByBothStyles drawnByBothStyles(const std::function<QImage(QStyle *)> &draw)
{
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::TWidgetStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    DrawnByBothStyles drawn;
    drawn.desktop = draw(plain.get());
    drawn.first = draw(&ours);
    drawn.again = draw(&ours);
    return drawn;
}

class TestUiHelpers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitPictures(); }

    void cp932Length_data();
    void cp932Length();
    void cp932Bytes_data();
    void cp932Bytes();
    void cp932RoundTrip();

    void fontSubstitutions_data();
    void fontSubstitutions();
    void defaultFaceIsTheProportionalGothic_data();
    void defaultFaceIsTheProportionalGothic();

    void jpegRoundTrip_data();
    void jpegRoundTrip();
    void jpegRejectsGarbage_data();
    void jpegRejectsGarbage();
    void jpegTruncated();
    void jpegPictures_data();
    void jpegPictures();

    void resizeScalesAndRestores();
    void resizeLeavesLayoutsAlone();

    void userChangeOnly();
    void cp932LimitOnTyping();

    void clockFixedAndHandedBack();

    void scrollBarsDrawnAsTheDesktopStyleDrawsThem_data();
    void scrollBarsDrawnAsTheDesktopStyleDrawsThem();
    void partsAwayFromTheirWidgetDrawnByTheStyle();
};

void TestUiHelpers::cp932Length_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("ascii") << QStringLiteral("ABC") << 3;
    QTest::newRow("hiragana") << QStringLiteral("あいう") << 6;
    QTest::newRow("half-width kana") << QStringLiteral("ｱｲｳ") << 3;
    QTest::newRow("half-width voiced kana") << QStringLiteral("ｶﾞ") << 2;
    QTest::newRow("mixed") << QStringLiteral("A子ｱ1") << 5;
    QTest::newRow("full-width limit text") << QStringLiteral("１０文字以内厳守！！") << 20;
    QTest::newRow("windows rows") << QStringLiteral("①髙～－") << 8;
    QTest::newRow("input method wave dash") << QStringLiteral("9時〜17時") << 9;
    // Written as "?", so it takes one byte of a limit.
    QTest::newRow("not in the code page") << QStringLiteral("A\U0001F600") << 2;
}

void TestUiHelpers::cp932Length()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(ui::Cp932Length(text), length);
    QCOMPARE(ui::ToCp932(text).size(), length);
}

void TestUiHelpers::cp932Bytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("hiragana") << QStringLiteral("あ") << QByteArray::fromHex("82a0") << QStringLiteral("あ");
    QTest::newRow("half-width kana") << QStringLiteral("ｱ") << QByteArray::fromHex("b1") << QStringLiteral("ｱ");
    QTest::newRow("full-width tilde") << QStringLiteral("～") << QByteArray::fromHex("8160") << QStringLiteral("～");
    QTest::newRow("full-width minus") << QStringLiteral("－") << QByteArray::fromHex("817c") << QStringLiteral("－");
    QTest::newRow("circled one") << QStringLiteral("①") << QByteArray::fromHex("8740") << QStringLiteral("①");
    QTest::newRow("IBM kanji") << QStringLiteral("髙") << QByteArray::fromHex("fbfc") << QStringLiteral("髙");
    // JIS-flavoured code points from the input method land on the Windows bytes.
    QTest::newRow("wave dash") << QStringLiteral("〜") << QByteArray::fromHex("8160") << QStringLiteral("～");
    QTest::newRow("minus sign") << QStringLiteral("\u2212") << QByteArray::fromHex("817c") << QStringLiteral("－");
    QTest::newRow("unmappable") << QStringLiteral("a\U0001F600b") << QByteArray("a?b") << QStringLiteral("a?b");
}

void TestUiHelpers::cp932Bytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    QCOMPARE(ui::ToCp932(text), bytes);
    QCOMPARE(ui::FromCp932(bytes), readBack);
}

void TestUiHelpers::cp932RoundTrip()
{
    const QString text = QStringLiteral("勤務表 ABC ｱｲｳ １２３ ①② 髙橋 ～ (備考)\\");
    QCOMPARE(ui::FromCp932(ui::ToCp932(text)), text);
    // A stray lead byte at the end must not swallow the text before it.
    QVERIFY(ui::FromCp932(ui::ToCp932(QStringLiteral("あい")) + '\x82').startsWith(QStringLiteral("あい")));
}

void TestUiHelpers::fontSubstitutions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("used");
    // A Japanese session lists the families by their Japanese names.
    for (const QString &language : {QStringLiteral("C"), QStringLiteral("ja_JP.UTF-8")}) {
        const QByteArray l = language.toLatin1();
        QTest::addRow("%s full-width gothic", l.constData()) << language << QStringLiteral("ＭＳ Ｐゴシック") << QStringLiteral("IPAPGothic");
        QTest::addRow("%s english gothic", l.constData()) << language << QStringLiteral("MS Gothic") << QStringLiteral("IPAPGothic");
        QTest::addRow("%s full-width mincho", l.constData()) << language << QStringLiteral("ＭＳ 明朝") << QStringLiteral("IPAPMincho");
        QTest::addRow("%s english mincho", l.constData()) << language << QStringLiteral("MS PMincho") << QStringLiteral("IPAPMincho");
    }
}

// The font names a session lists are fixed when it starts: a row of another
// language runs in a program of its own, this test binary again with the row
// named. Returns false when the row ran there (the child's verdict is checked).
static bool RunsHere(const QString &language)
{
    if (qEnvironmentVariable("LANG") == language)
        return true;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), language);
    env.remove(QStringLiteral("LC_ALL"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromUtf8(QTest::currentTestFunction()) + QLatin1Char(':') +
                 QString::fromUtf8(QTest::currentDataTag())});
    [&] {
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAll().constData());
    }();
    return false;
}

void TestUiHelpers::fontSubstitutions()
{
    QFETCH(QString, language);
    QFETCH(QString, asked);
    QFETCH(QString, used);
    if (!QFontDatabase::hasFamily(used))
        QSKIP("the IPA fonts are not installed");
    if (!RunsHere(language))
        return;
    host::InstallFontSubstitutions();
    // The same face, under whatever name the session gives it.
    QCOMPARE(QFontInfo(QFont(asked)).family(), QFontInfo(QFont(used)).family());
}

void TestUiHelpers::defaultFaceIsTheProportionalGothic_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("C") << QStringLiteral("C");
    // Its desktop default is IPAGothic, every glyph a full or half cell wide.
    QTest::newRow("ja_JP") << QStringLiteral("ja_JP.UTF-8");
}

void TestUiHelpers::defaultFaceIsTheProportionalGothic()
{
    QFETCH(QString, language);
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAPGothic")))
        QSKIP("the IPA fonts are not installed");
    if (!RunsHere(language))
        return;
    // The test's main has set the application up as the program's does.
    const QFont texts = QApplication::font();
    QCOMPARE(QFontInfo(texts).family(), QFontInfo(QFont(QStringLiteral("ＭＳ Ｐゴシック"))).family());
    const QFontMetrics metrics(texts);
    QVERIFY2(metrics.horizontalAdvance(QStringLiteral("iiii")) * 2 < metrics.horizontalAdvance(QStringLiteral("WWWW")),
             qPrintable(QFontInfo(texts).family()));
    // A message box's text, as a label draws it.
    QLabel label(QStringLiteral("▼ このデータフォルダでは既に本ソフトウェアが実行中です．．．（起動中止）"));
    QCOMPARE(QFontInfo(label.font()).family(), QFontInfo(texts).family());
}

void TestUiHelpers::jpegRoundTrip_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("rgb") << QImage::Format_RGB32 << QColor(200, 40, 90);
    QTest::newRow("argb") << QImage::Format_ARGB32 << QColor(30, 140, 220);
    QTest::newRow("grayscale") << QImage::Format_Grayscale8 << QColor(128, 128, 128);
}

void TestUiHelpers::jpegRoundTrip()
{
    QFETCH(QImage::Format, format);
    QFETCH(QColor, colour);
    QImage image(37, 21, format);  // sizes that are not whole 8x8 blocks
    image.fill(colour);
    const QByteArray data = ui::EncodeJpeg(image, 90);
    QVERIFY(data.startsWith("\xFF\xD8"));
    const QImage decoded = ui::DecodeJpeg(data);
    QCOMPARE(decoded.size(), image.size());
    const QColor middle = decoded.pixelColor(18, 10);
    QVERIFY2(qAbs(middle.red() - colour.red()) <= 4 && qAbs(middle.green() - colour.green()) <= 4 &&
                 qAbs(middle.blue() - colour.blue()) <= 4,
             qPrintable(middle.name()));
}

void TestUiHelpers::jpegRejectsGarbage_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("this is not a picture at all");
    QTest::newRow("marker then junk") << (QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(200, '\x5A'));
    QTest::newRow("marker only") << QByteArray("\xFF\xD8\xFF\xD9", 4);
}

void TestUiHelpers::jpegRejectsGarbage()
{
    QFETCH(QByteArray, data);
    QVERIFY(ui::DecodeJpeg(data).isNull());
}

void TestUiHelpers::jpegTruncated()
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) & 0xff));
    const QByteArray data = ui::EncodeJpeg(image);
    const qsizetype scan = data.indexOf("\xFF\xDA");
    QVERIFY(scan > 0);
    // Cut inside the header: nothing to show.
    QVERIFY(ui::DecodeJpeg(data.left(scan / 2)).isNull());
    // Cut inside the picture data: what arrived is shown at full size.
    QCOMPARE(ui::DecodeJpeg(data.left(scan + (data.size() - scan) / 2)).size(), image.size());
}

void TestUiHelpers::jpegPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("splash") << QStringLiteral(":/pictures/splash.jpg") << QSize(449, 305);
    QTest::newRow("main") << QStringLiteral(":/pictures/main.jpg") << QSize(688, 465);
}

void TestUiHelpers::jpegPictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QCOMPARE(ui::LoadJpeg(path).size(), size);
}

void TestUiHelpers::resizeScalesAndRestores()
{
    QWidget form;
    form.resize(200, 100);
    auto *panel = new QWidget(&form);
    panel->setGeometry(100, 50, 80, 40);
    auto *label = new QLabel(QStringLiteral("氏名"), &form);
    label->setGeometry(10, 10, 50, 20);
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    auto *nested = new QLabel(panel);  // a control inside a panel
    nested->setGeometry(5, 5, 30, 10);
    QFont points = nested->font();
    points.setPointSizeF(9);
    nested->setFont(points);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ui::TResizeKit::Attach(&form);

    form.resize(400, 200);
    QTRY_COMPARE(label->geometry(), QRect(20, 20, 100, 40));
    QCOMPARE(label->font().pixelSize(), 24);
    QCOMPARE(panel->geometry(), QRect(200, 100, 160, 80));
    QCOMPARE(nested->geometry(), QRect(10, 10, 60, 20));
    QCOMPARE(nested->font().pointSizeF(), 18.0);

    // Uneven factors and a few steps in between must still find the way back.
    for (const QSize &step : {QSize(333, 77), QSize(151, 263), QSize(200, 100)}) {
        form.resize(step);
        QTRY_COMPARE(form.size(), step);
    }
    QTRY_COMPARE(label->geometry(), QRect(10, 10, 50, 20));
    QCOMPARE(label->font().pixelSize(), 12);
    QCOMPARE(panel->geometry(), QRect(100, 50, 80, 40));
    QCOMPARE(nested->geometry(), QRect(5, 5, 30, 10));
    QCOMPARE(nested->font().pointSizeF(), 9.0);
}

void TestUiHelpers::resizeLeavesLayoutsAlone()
{
    QWidget form;
    form.resize(200, 100);
    auto *box = new QWidget(&form);
    box->setGeometry(0, 0, 100, 50);
    auto *layout = new QVBoxLayout(box);
    auto *inLayout = new QLabel(QStringLiteral("a"));
    layout->addWidget(inLayout);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ui::TResizeKit::Attach(&form);

    // Only wider, so no font changes and the layout is not asked to redo its work.
    form.resize(400, 100);
    QTRY_COMPARE(box->geometry(), QRect(0, 0, 200, 50));
    // Placed by the layout (fixed margins), not scaled from its design geometry.
    QTRY_COMPARE(inLayout->geometry(), layout->contentsRect());
}

TEST_MAIN(TestUiHelpers)
// The handler hears the user, not the program setting the combo.
void TestUiHelpers::userChangeOnly()
{
    struct Counter : QObject {
        int changes = 0;
        void Change() { ++changes; }
    } counter;
    QComboBox *combo = ui::NewTypableChoice(nullptr, QStringLiteral("Combo"), {QStringLiteral("甲"), QStringLiteral("乙")},
                                            QString());
    ui::OnUserChange(combo, &counter, &Counter::Change);
    combo->setCurrentIndex(1);
    combo->setCurrentIndex(-1);
    combo->setEditText(QStringLiteral("丙"));
    ui::SetComboItems(combo, {QStringLiteral("丁")});
    QCOMPARE(counter.changes, 0);
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("ab"));
    QCOMPARE(counter.changes, 2);
    emit combo->activated(0);
    QCOMPARE(counter.changes, 3);
    delete combo;
}

// Characters outside ASCII arrive as the input method commits them.
static void commit(QLineEdit *edit, const QString &text)
{
    for (const QChar c : text) {
        QInputMethodEvent e;
        e.setCommitString(QString(c));
        QCoreApplication::sendEvent(edit, &e);
    }
}

void TestUiHelpers::cp932LimitOnTyping()
{
    QLineEdit edit;
    ui::DropLineBreaks(&edit, {4, ui::TextCount::Cp932Bytes});
    QTest::keyClicks(&edit, QStringLiteral("abcde"));
    QCOMPARE(edit.text(), QStringLiteral("abcd"));
    edit.clear();
    commit(&edit, QStringLiteral("あいう"));
    QCOMPARE(edit.text(), QStringLiteral("あい"));
    edit.clear();
    commit(&edit, QStringLiteral("aｱい"));  // half-width katakana takes one byte
    QCOMPARE(edit.text(), QStringLiteral("aｱい"));
    edit.setText(QStringLiteral("長い長い長い"));  // the program's own text
    QCOMPARE(edit.text(), QStringLiteral("長い長い長い"));
}

// A fixed moment is what both readings give, up to the last second of a day;
// an invalid one hands the clock back to the system.
void TestUiHelpers::clockFixedAndHandedBack()
{
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 59));
    host::SetNow(moment);
    QCOMPARE(host::Now(), moment);
    QCOMPARE(host::Today(), QDate(2024, 2, 29));

    host::SetNow(QDateTime());
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = host::Now();
    const QDate today = host::Today();
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(before <= now && now <= after);
    QVERIFY(before.date() <= today && today <= after.date());
}

void TestUiHelpers::scrollBarsDrawnAsTheDesktopStyleDrawsThem_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("button");  // invalid: the style's own colours
    QTest::newRow("list of thousands") << Qt::Vertical << QSize(16, 502) << 0 << true << QColor();
    QTest::newRow("at its end") << Qt::Vertical << QSize(16, 502) << 3000 << true << QColor();
    QTest::newRow("disabled") << Qt::Vertical << QSize(16, 502) << 10 << false << QColor();
    QTest::newRow("under a grid") << Qt::Horizontal << QSize(640, 16) << 200 << true << QColor();
    QTest::newRow("shorter than its arrows") << Qt::Vertical << QSize(16, 20) << 0 << true << QColor();
    QTest::newRow("own colours") << Qt::Vertical << QSize(16, 300) << 5 << true << QColor(0, 128, 128);
    QTest::newRow("see-through colours") << Qt::Vertical << QSize(16, 300) << 5 << true << QColor(0, 128, 128, 90);
}

// The groove is copied from a drawing kept for its size and colours: a bar
// looks exactly as the desktop style draws it, the first time and again.
void TestUiHelpers::scrollBarsDrawnAsTheDesktopStyleDrawsThem()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSize, size);
    QFETCH(int, value);
    QFETCH(bool, enabled);
    QFETCH(QColor, button);
    auto draw = [&](QStyle *style) {
        QScrollBar bar(orientation);
        bar.setStyle(style);
        bar.setRange(0, 3000);
        bar.setPageStep(38);
        bar.setValue(value);
        bar.setEnabled(enabled);
        if (button.isValid()) {
            QPalette p = bar.palette();
            p.setColor(QPalette::Button, button);
            bar.setPalette(p);
        }
        bar.resize(size);
        return bar.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const DrawnByBothStyles drawn = drawnByBothStyles(draw);
    QCOMPARE(drawn.first, drawn.desktop);
    QCOMPARE(drawn.again, drawn.desktop);
}

// A part drawn at another place than its whole widget (as a style sheet may
// ask), or by a scaled painter, is drawn by the style itself.
void TestUiHelpers::partsAwayFromTheirWidgetDrawnByTheStyle()
{
    QScrollBar widget(Qt::Vertical);
    widget.setRange(0, 3000);
    widget.resize(16, 90);
    for (const auto &[place, scale] : {std::pair{QRect(30, 20, 16, 90), 1.0}, std::pair{QRect(0, 0, 16, 90), 1.5}}) {
        auto draw = [&](QStyle *style) {
            QImage image(200, 160, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.scale(scale, scale);
            QStyleOptionSlider bar;
            bar.initFrom(&widget);
            bar.rect = place;
            bar.orientation = Qt::Vertical;
            bar.minimum = 0;
            bar.maximum = 3000;
            bar.pageStep = 38;
            bar.subControls = QStyle::SC_All;
            style->drawComplexControl(QStyle::CC_ScrollBar, &bar, &p, &widget);
            return image;
        };
        const DrawnByBothStyles drawn = drawnByBothStyles(draw);
        QCOMPARE(drawn.first, drawn.desktop);
        QCOMPARE(drawn.again, drawn.desktop);
    }
}

#include "tst_ui_helpers.moc"
