// Shared main of every Qt Quick Test program; the program's name and its
// folder of tst_*.qml files come from tamsel_add_qml_test_program.
#include "QmlTestSupport.h"

#include <QApplication>
#include <QtQuickTest>

#ifdef __SANITIZE_ADDRESS__
// Qt's libraries keep no frame pointers: full unwinding names the Qt frames
// of an allocation, which the list of third-party leaks is matched against.
extern "C" const char *__asan_default_options() {
  return "fast_unwind_on_malloc=0";
}
#endif

#define TAMSEL_STRING(text) #text
#define TAMSEL_NAME(name) TAMSEL_STRING(name)

int main(int argc, char **argv) {
  QTEST_SET_MAIN_SOURCE_PATH
  tamsel::test::QmlTestSetup setup;
  // The program's application is a widget one: its plots draw through an
  // unseen widget. The test runner uses an application that already exists.
  QApplication application(argc, argv);
  return quick_test_main_with_setup(argc, argv, TAMSEL_NAME(TAMSEL_QML_TEST_NAME),
                                    QUICK_TEST_SOURCE_DIR, &setup);
}
