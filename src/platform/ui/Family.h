#pragma once
// A family of numbered controls (ComboBox1 .. ComboBox31): built in one loop,
// each named prefix + number, reached by its number, and wired to one handler
// that is told the number (and the family's tag, such as the month 1 or 2).
#include <QObject>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace ui {

template <class W>
class TFamily {
public:
    // Makes one member: gets the parent, the member's object name and its number.
    using Make = std::function<W *(QWidget *parent, const QString &name, int n)>;
    // Where member n lies within the parent.
    using Place = std::function<QRect(int n)>;

    TFamily() = default;
    TFamily(const QString &prefix, int first, int last, int tag = 0)
        : prefix_(prefix), first_(first), last_(last), tag_(tag)
    {
    }

    // Builds the members first..last in the parent, in number order (which is
    // also their tab order), each placed by place when it is given.
    void Build(QWidget *parent, const Place &place = {}, const Make &make = {})
    {
        members_.clear();
        for (int n = first_; n <= last_; ++n) {
            const QString name = prefix_ + QString::number(n);
            W *w = make ? make(parent, name, n) : MakeDefault(parent);
            w->setObjectName(name);
            if (place)
                w->setGeometry(place(n));
            members_ << w;
        }
    }

    QString Prefix() const { return prefix_; }
    int First() const { return first_; }
    int Last() const { return last_; }
    int Tag() const { return tag_; }
    int Size() const { return int(members_.size()); }
    bool Contains(int n) const { return n >= first_ && n <= last_ && n - first_ < members_.size(); }

    // Member n; a number outside the family is a programming error and throws.
    W *at(int n) const
    {
        if (!Contains(n))
            throw std::out_of_range(QStringLiteral("%1%2: no such member (%1%3 to %1%4)")
                                        .arg(prefix_)
                                        .arg(n)
                                        .arg(first_)
                                        .arg(last_)
                                        .toStdString());
        return members_[n - first_];
    }
    W *operator()(int n) const { return at(n); }

    // The number of a member, -1 for any other object.
    int NumberOf(const QObject *w) const
    {
        for (int i = 0; i < members_.size(); ++i)
            if (members_[i] == w)
                return first_ + i;
        return -1;
    }

    // Connects the signal of every member to one handler, called as
    // handler(n) or handler(tag, n); the signal's own arguments are dropped
    // (the handler reads its member through at(n)).
    template <class Signal, class Handler>
    void Connect(Signal signal, const QObject *context, Handler handler) const
    {
        for (int i = 0; i < members_.size(); ++i) {
            const int n = first_ + i;
            const int tag = tag_;
            QObject::connect(members_[i], signal, context, [handler, tag, n] {
                if constexpr (std::is_invocable_v<Handler, int, int>)
                    handler(tag, n);
                else
                    handler(n);
            });
        }
    }

    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    static W *MakeDefault(QWidget *parent)
    {
        if constexpr (std::is_constructible_v<W, QWidget *>)
            return new W(parent);
        else
            throw std::logic_error("this kind of control needs a make function");
    }

    QString prefix_;
    int first_ = 1;
    int last_ = 0;
    int tag_ = 0;
    QVector<W *> members_;
};

}  // namespace ui
