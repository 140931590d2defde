#pragma once
// The main of a test that may show a window: the application set up as the
// program's main() sets it up (its style, font substitutions, the Japanese
// translator), so that windows are drawn and measured as users see them.
// Used in place of QTEST_MAIN; a test with a main of its own calls
// ui::SetUpApplication() right after making its QApplication.
#include <QApplication>
#include <QtTest>

#include "platform/ui/ApplicationSetUp.h"

#define TEST_MAIN(TestObject) QTEST_MAIN_WRAPPER(TestObject, QTEST_MAIN_SETUP() ui::SetUpApplication();)
