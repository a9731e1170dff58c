#include <QtTest>
class Tst_Clone_Transfer : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(Tst_Clone_Transfer)
#include "tst_clone_transfer.moc"
