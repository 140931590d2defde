// The flat caption button on its coloured panel: a disabled one shows a grey
// ground of its own, not the panel's colour, so that it reads as out of use.
#include <QHash>
#include <QToolButton>
#include <QtTest>

#include "TestMain.h"
#include "TestHelpers.h"
#include "platform/ui/FlatButton.h"

namespace {

// The colour a button shows most in its middle, drawn on its panel.
QColor groundOf(QAbstractButton *button) { return QColor::fromRgb(ButtonMiddle(button).ground); }

}  // namespace

class TestFlatButton : public QObject {
    Q_OBJECT
private slots:
    void disabledReadsAsDisabled_data()
    {
        QTest::addColumn<QColor>("panel");
        QTest::addColumn<QColor>("rest");
        QTest::newRow("panel shows through") << QColor(0, 128, 192) << QColor();
        QTest::newRow("ground of its own") << QColor(143, 166, 214) << QColor(0, 64, 128);
    }
    void disabledReadsAsDisabled()
    {
        QFETCH(QColor, panel);
        QFETCH(QColor, rest);
        QWidget window;
        window.resize(200, 80);
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, panel);
        window.setPalette(p);
        QToolButton on(&window), off(&window);
        for (QToolButton *b : {&on, &off}) {
            b->setText(QStringLiteral("印刷実行"));
            b->setAutoRaise(true);
            ui::SetFlatButtonLook(b, {Qt::white, QColor(148, 165, 194), rest, QColor(), QColor(112, 132, 172),
                                      QColor(88, 106, 146), Qt::white});
        }
        on.setGeometry(10, 10, 160, 26);
        off.setGeometry(10, 44, 160, 26);
        off.setEnabled(false);
        window.show();
        QCOMPARE(groundOf(&on), rest.isValid() ? rest : panel);
        const QColor ground = groundOf(&off);
        QCOMPARE(ground, ui::DisabledGround());
        QVERIFY(ground.hsvSaturation() < 16);
    }
};

TEST_MAIN(TestFlatButton)
#include "tst_flat_button.moc"
