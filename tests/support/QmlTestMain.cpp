// Shared main of every Qt Quick Test program; the program's name and its
// folder of tst_*.qml files come from tamsel_add_qml_test_program.
#include "QmlTestSupport.h"

#include <QtQuickTest>

#define TAMSEL_QML_TEST_MAIN(name) QUICK_TEST_MAIN_WITH_SETUP(name, tamsel::test::QmlTestSetup)

TAMSEL_QML_TEST_MAIN(TAMSEL_QML_TEST_NAME)
