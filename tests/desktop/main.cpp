#include <gtest/gtest.h>

#include <QApplication>

// The dialogs are widgets, so this program has an application of widgets in place of the one the other tests share.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
