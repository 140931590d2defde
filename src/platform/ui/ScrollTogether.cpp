#include "platform/ui/ScrollTogether.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace ui {

namespace {

// The other list follows; a value beyond its range stands at its end.
void follow(QScrollBar *from, QScrollBar *to)
{
    QObject::connect(from, &QScrollBar::valueChanged, to, [to](int value) {
        if (to->value() != value)
            to->setValue(value);
    });
    // A list filled or emptied later gets its range then: it takes the
    // other's place again.
    QObject::connect(to, &QScrollBar::rangeChanged, from, [from, to] {
        if (to->value() != from->value())
            to->setValue(from->value());
    });
}

}  // namespace

void ScrollTogether(QAbstractItemView *a, QAbstractItemView *b)
{
    for (QAbstractItemView *v : {a, b}) {
        // A bar under one list alone would show a row fewer there, and the
        // lists would part at their ends.
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollMode(a->verticalScrollMode());
    }
    follow(a->verticalScrollBar(), b->verticalScrollBar());
    follow(b->verticalScrollBar(), a->verticalScrollBar());
}

}  // namespace ui
