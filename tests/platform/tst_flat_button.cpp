// The flat caption button on its coloured panel: a disabled one shows a grey
// ground of its own, not the panel's colour, so that it reads as out of use.
#include <QHash>
#include <QToolButton>
#include <QtTest>

#include "platform/ui/FlatButton.h"

namespace {

// The colour a button shows most in its middle, drawn on its panel.
QColor groundOf(QAbstractButton *button)
{
    const QImage drawn = button->parentWidget()->grab(button->geometry()).toImage();
    const QRect middle = drawn.rect().adjusted(4, 3, -4, -3);
    QHash<QRgb, int> counts;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            ++counts[drawn.pixel(x, y)];
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(ground))
            ground = it.key();
    return QColor::fromRgb(ground);
}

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

QTEST_MAIN(TestFlatButton)
#include "tst_flat_button.moc"
