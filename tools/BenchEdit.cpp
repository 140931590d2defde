#include "BenchEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <malloc.h>

#include <cstdio>
#include <functional>

#include "BenchRun.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Typing.h"

namespace {

constexpr int kPasted = 30000;
constexpr int kKeys = 2000;
// What an edit remembers grows no faster than Qt's own undo history: the
// stored edit's heap at most this many times the plain edit's.
constexpr double kMostTimesPlain = 2.0;

// Bytes the heap holds in use: small blocks and mapped ones.
size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void sendKey(QLineEdit *edit, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(edit, &release);
}

// The heap the edit holds on to after the paste and the keys, in bytes;
// -1 when the edit did not take them.
long long grownBy(const std::function<void(QLineEdit *)> &setUp)
{
    QLineEdit edit;
    setUp(&edit);
    const size_t before = heapInUse();
    sendKey(&edit, Qt::Key_V, Qt::ControlModifier, QString());
    for (int i = 0; i < kKeys; ++i)
        sendKey(&edit, Qt::Key_A, Qt::NoModifier, QString(QChar(u'a' + i % 26)));
    const size_t after = heapInUse();
    if (edit.text().size() != kPasted + kKeys)
        return -1;
    return static_cast<long long>(after) - static_cast<long long>(before);
}

}  // namespace

bool BenchEditMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's heap is not the one mallinfo2 reports on.
    std::printf("bench edit memory: skipped under the sanitizers (mallinfo2 does not see their heap)\n");
    return true;
#else
    QString pasted(kPasted, QChar());
    for (int i = 0; i < kPasted; ++i)
        pasted[i] = QChar(u'あ' + i % 80);
    QGuiApplication::clipboard()->setText(pasted);
    const long long plain = grownBy([](QLineEdit *) {});
    const long long stored = grownBy(
        [](QLineEdit *edit) { ui::RefuseUnstorableTyping(edit, [](const QString &) { ui::ShowMessage(QString()); }); });
    if (plain <= 0 || stored < 0) {
        BenchFailure("the edits did not take the paste and the keys");
        return false;
    }
    const double ratio = double(stored) / double(plain);
    std::printf("bench edit memory: stored edit +%.1f KB, plain QLineEdit +%.1f KB (heap in use after a %d-character "
                "paste then %d keys), ratio %.2f (at most %.2f)\n",
                stored / 1024.0, plain / 1024.0, kPasted, kKeys, ratio, kMostTimesPlain);
    std::fflush(stdout);
    if (ratio > kMostTimesPlain) {
        BenchFailure("the stored edit holds %.2f times the heap of a plain QLineEdit after the same paste and keys "
                     "(at most %.2f)",
                     ratio, kMostTimesPlain);
        return false;
    }
    return true;
#endif
}
