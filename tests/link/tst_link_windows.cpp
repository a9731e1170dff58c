// The link's windows: progress window, password prompt and radio-information page, with whole
// transfers run through the progress window against the simulated radio.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "link/PASSWORD_INPUT_DIALOG.h"
#include "link/RADIO_INFO_FORM.h"
#include "link/SP_READ_WRITE_PROCESS_FORM.h"
#include "link/core/Radio_Identification.h"
#include "link/core/Serial.h"
#include "tests/link/Link_Test_Rig.h"

namespace
{
// Tests the link's windows: the progress window's placement, texts and bar, the password prompt's
// field and answers, version text formatting and the radio-information page. Notice_For builds an
// identification notice string the way the transfer passes it to the page. Page_Fields reads back
// the page's six fields. Scripted_Password answers password questions in place of the real prompt.
// Whole transfers run through SP_READ_WRITE_PROCESS_FORM against the simulated radio of
// Link_Test_Rig, once with the real prompt answered by keystrokes and once cancelled by the
// scripted one.
QString Notice_For(const SimRadio::Identity &id)
{
    const QString payload = QString::fromLatin1(SimRadio::Build_Identification_Payload(id).toHex().toUpper());
    return "RX_Frame:FEEFEEE1" + payload + Serial::Calc_Frame_Lrc(0, payload) + "FD";
}

// Field order is model, serial, hardware, software, picture, language; lineEdit_5 is not read.
QStringList Page_Fields(RADIO_INFO_FORM &page)
{
    QStringList fields;
    for (const char *name : {"lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_6", "lineEdit_7"})
        fields << page.findChild<QLineEdit *>(name)->text();
    return fields;
}

// Replaces the password prompt while the object lives and records the direction of every question
// it answers.
struct Scripted_Password : Password_Asker
{
    QString Answer;
    QList<bool> Asked;
    // Installs itself on construction and removes itself on destruction, so only a test that
    // creates one is affected.
    Scripted_Password() { Password_Asker::Install(this); }
    ~Scripted_Password() override { Password_Asker::Install(nullptr); }
    QString Ask_Password(QWidget *, bool write) override
    {
        // Records true for a write question and false for a read question; test 434 checks this
        // list.
        Asked << write;
        return Answer;
    }
};
}

class Tst_Link_Windows : public QObject
{
    Q_OBJECT
private slots:
    void progressWindowLayoutAndTexts()
    {
        Test_Run_Folder folder;
        QWidget parent;
        parent.resize(1000, 600);
        SP_READ_WRITE_PROCESS_FORM read(&parent, Clone_Direction::Read);
        // With the parent at 1000 × 600, the window is placed at (150, 275).
        QCOMPARE(read.pos(), QPoint(150, 275));
        QCOMPARE(read.windowTitle(), QString("读频"));
        QCOMPARE(read.findChild<QLabel *>("label")->text(), QString("查找设备中:"));
        SP_READ_WRITE_PROCESS_FORM write(&parent, Clone_Direction::Write);
        QCOMPARE(write.windowTitle(), QString("写频"));
        QCOMPARE(write.findChild<QLabel *>("label")->text(), QString("数据处理中:"));
    }

    // The window it covers is disabled while it runs; the bar keeps its white ground and its
    // purple percentage all the same.
    void progressBarColoursOverADisabledWindow()
    {
        Test_Run_Folder folder;
        QWidget parent;
        parent.resize(1000, 600);
        SP_READ_WRITE_PROCESS_FORM form(&parent, Clone_Direction::Read);
        // The parent is disabled before the bar is painted, so the grab shows the colours a
        // disabled window would otherwise grey out.
        parent.setEnabled(false);
        parent.show();
        auto *bar = form.findChild<QProgressBar *>("progressBar");
        bar->setValue(10);
        const QImage image = bar->grab().toImage();
        int purple = 0;
        // Counts pixels in the right two-thirds only, away from the filled part at 10 %, where the
        // percentage text is drawn.
        for (int x = image.width() / 3; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 200 && c.red() < 140 && c.green() < 90)
                    ++purple;
            }
        QVERIFY2(purple > 10, qPrintable(QString::number(purple)));
        // At 90 % of the width the bar is unfilled and must show a white ground.
        QCOMPARE(image.pixelColor(image.width() * 9 / 10, image.height() / 2), QColor(Qt::white));
    }

    void progressTakesEightBitValuesOnce()
    {
        Test_Run_Folder folder;
        SP_READ_WRITE_PROCESS_FORM window(nullptr, Clone_Direction::Read);
        auto *bar = window.findChild<QProgressBar *>("progressBar");
        auto *label = window.findChild<QLabel *>("label");
        QSignalSpy values(bar, &QProgressBar::valueChanged);
        window.Set_Process_Status("a", 40);
        // The same value twice gives one valueChanged, but the label still takes the newer text.
        window.Set_Process_Status("b", 40);
        QCOMPARE(values.count(), 1);
        QCOMPARE(label->text(), QString("b"));
        window.Set_Process_Status("c", 300);
        // Values are cut to eight bits: 300 − 256 = 44.
        QCOMPARE(bar->value(), 44);
        window.Set_Process_Status("d", 256);
        // 256 wraps to 0.
        QCOMPARE(bar->value(), 0);
    }

    void passwordPromptTextsAndField()
    {
        QWidget progress;
        progress.show();
        PASSWORD_INPUT_DIALOG read(&progress, false);
        // Creating the prompt hides the window it is given as parent.
        QVERIFY(progress.isHidden());
        QCOMPARE(read.findChild<QLabel *>("label_14")->text(), QString("请输入读频密码"));
        PASSWORD_INPUT_DIALOG write(&progress, true);
        QCOMPARE(write.findChild<QLabel *>("label_14")->text(), QString("请输入写频密码"));

        auto *field = write.findChild<QLineEdit *>("lineEdit_3");
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        // The blank and the dot are dropped, as is the non-Latin letter sent next.
        QTest::keyClicks(field, "ab c.d");
        QKeyEvent non_latin(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("é"));
        QCoreApplication::sendEvent(field, &non_latin);
        QTest::keyClicks(field, "12345678");
        // Only letters and digits are kept, up to eight characters, so just 1234 of the digits fit
        // after abcd.
        QCOMPARE(field->text(), QString("abcd1234"));
    }

    void passwordPromptAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        QTest::newRow("ok") << "Abc9" << "ok" << "Abc9";
        // OK with an empty field returns the empty text, not the cancel answer.
        QTest::newRow("ok with empty field") << "" << "ok" << "";
        QTest::newRow("cancel") << "Abc9" << "cancel" << "USER CANCEL";
        QTest::newRow("escape") << "Abc9" << "escape" << "USER CANCEL";
        QTest::newRow("closed") << "Abc9" << "close" << "USER CANCEL";
    }
    void passwordPromptAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, answer);
        QWidget progress;
        progress.show();
        PASSWORD_INPUT_DIALOG prompt(&progress, false);
        prompt.show();
        QSignalSpy finished(&prompt, &PASSWORD_INPUT_DIALOG::Password_Set_Finish);
        QTest::keyClicks(prompt.findChild<QLineEdit *>("lineEdit_3"), typed);
        if (how == "ok")
            prompt.findChild<QPushButton *>("pushButton")->click();
        else if (how == "cancel")
            prompt.findChild<QPushButton *>("pushButton_2")->click();
        else if (how == "escape")
            QTest::keyClick(&prompt, Qt::Key_Escape);
        else
            prompt.close();
        // Every way of closing emits Password_Set_Finish exactly once, with either the typed text
        // or "USER CANCEL".
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), answer);
        QVERIFY(prompt.isHidden());
        // Closing the prompt shows the progress window it hid.
        QVERIFY(progress.isVisible());
    }

    void versionTexts_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("text");
        // The first byte is written without padding and the next two with two digits: 01 02 03 →
        // 1.02.03.
        QTest::newRow("01 02 03") << "010203" << "1.02.03";
        QTest::newRow("0A 0B 0C") << "0A0B0C" << "10.11.12";
        QTest::newRow("03 07 0F") << "03070F" << "3.07.15";
        // Anything other than six digits gives an empty text.
        QTest::newRow("4 digits") << "0307" << "";
        // Six digits that are not hex are passed through unchanged.
        QTest::newRow("not hex") << "ZZ0102" << "ZZ0102";
    }
    void versionTexts()
    {
        QFETCH(QString, hex);
        QFETCH(QString, text);
        QCOMPARE(Format_Version_Text(hex), text);
    }

    void infoPageFillsFromEachReplyForm_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("underscore");
        QTest::addColumn<QStringList>("fields");  // model, serial, hardware, software, picture, language
        // Length 0 stands for the full reply form, which fills all six fields.
        QTest::newRow("full form") << 0 << true
                                   << QStringList({"ZQ37KD", "SN0123456789AB", "HW-01.002", "V1.02.03", "1.02.03", "10.11.12"});
        QTest::newRow("86 bytes") << 86 << true
                                  << QStringList({"ZQ37KD", "SN0123456789AB", "HW-01.002", "V1.02.03", "", ""});
        // A 42-byte reply fills only model and software.
        QTest::newRow("42 bytes") << 42 << true << QStringList({"ZQ37KD", "", "", "V1.02.03", "", ""});
        // A 60-byte reply fits none of the known forms and leaves every field empty.
        QTest::newRow("60 bytes") << 60 << true << QStringList({"", "", "", "", "", ""});
        QTest::newRow("no underscore") << 0 << false
                                       << QStringList({"ZQ37KD ", "SN0123456789AB", "HW-01.002", "V1.02.03", "1.02.03", "10.11.12"});
    }
    void infoPageFillsFromEachReplyForm()
    {
        // The identification travels from the simulated radio through the transfer's notice.
        QFETCH(int, length);
        QFETCH(bool, underscore);
        QFETCH(QStringList, fields);
        Link_Test_Rig rig;
        // Ends the read range 31 above rig.Start, so the read covers only a few blocks.
        Link_Test_Rig::Set("SP_READ_WRITE_ADDR_STOP", int(rig.Start) + 31);
        rig.Radio.Id.Frame_Length = length;
        rig.Radio.Id.Underscore = underscore;
        RADIO_INFO_FORM page;
        // The picture field starts stale, so the 86-byte row also checks that fields missing from
        // a reply are cleared.
        page.findChild<QLineEdit *>("lineEdit_6")->setText("stale");
        SP_READ_WRITE_PROCESS_FORM window(nullptr, Clone_Direction::Read);
        connect(&window, &SP_READ_WRITE_PROCESS_FORM::Clone_Read_Write_Notice, &page,
                &RADIO_INFO_FORM::Clone_Read_Write_Notice_Get);
        QCOMPARE(window.Clone_Process_Run(rig.Port(), 921600), Clone_Process_Status::Success);
        QCOMPARE(Page_Fields(page), fields);
    }

    void infoPageIgnoresOtherNotices()
    {
        RADIO_INFO_FORM page;
        SimRadio::Identity id;
        page.Clone_Read_Write_Notice_Get(Notice_For(id));
        const QStringList filled = Page_Fields(page);
        QVERIFY(!filled.at(1).isEmpty());
        QString other = Notice_For(id);
        // Index 16 is the second digit of E1, just after the 9-character "RX_Frame:" prefix;
        // changing it turns the notice into one for an E4 frame.
        other.replace(16, 1, "4");  // an E4 frame
        page.Clone_Read_Write_Notice_Get(other);
        // The same frame without its "RX_Frame:" prefix must be ignored too.
        page.Clone_Read_Write_Notice_Get(Notice_For(id).mid(9));
        QCOMPARE(Page_Fields(page), filled);
        QVERIFY(page.findChild<QLineEdit *>("lineEdit")->isHidden());

        page.Language_Change();
        // A language change clears every field.
        QCOMPARE(Page_Fields(page), QStringList({"", "", "", "", "", ""}));
    }

    void transferThroughWindowWithPrompt()
    {
        // The real prompt, answered as a user would: type into the field and press 确定.
        Link_Test_Rig rig;
        // A read-protected radio makes the transfer ask for the read password through the real
        // prompt.
        rig.Radio.Id.Read_Protected = true;
        rig.Radio.Id.Read_Password = "K9x";
        SP_READ_WRITE_PROCESS_FORM window(nullptr, Clone_Direction::Read);
        window.show();
        bool answered = false;
        QTimer poll;
        // The prompt is modal inside Clone_Process_Run, so a timer firing every 10 ms finds it and
        // types the password.
        connect(&poll, &QTimer::timeout, [&] {
            auto *prompt = window.findChild<PASSWORD_INPUT_DIALOG *>();
            // The flag makes sure the prompt is answered only once, even if it stays visible for a
            // few more ticks.
            if (!prompt || !prompt->isVisible() || answered)
                return;
            answered = true;
            QTest::keyClicks(prompt->findChild<QLineEdit *>("lineEdit_3"), "K9x");
            prompt->findChild<QPushButton *>("pushButton")->click();
        });
        poll.start(10);
        QCOMPARE(window.Clone_Process_Run(rig.Port(), 921600), Clone_Process_Status::Success);
        QVERIFY(answered);
        // After a successful read the window stays open at 100 % with the completion text, and the
        // prompt has been deleted.
        QVERIFY(window.isVisible());
        QCOMPARE(window.findChild<QProgressBar *>("progressBar")->value(), 100);
        QCOMPARE(window.findChild<QLabel *>("label")->text(), QString("读频完成："));
        QVERIFY(!window.findChild<PASSWORD_INPUT_DIALOG *>());
    }

    void transferThroughWindowCancelled()
    {
        Link_Test_Rig rig;
        // Writes the radio's own memory to the working file, so the write has data to send.
        rig.Write_Working_File(Link_Test_Rig::Data_File_Text(rig.Radio.Memory, rig.Start));
        rig.Radio.Id.Write_Protected = true;
        Scripted_Password asker;
        asker.Answer = "USER CANCEL";
        SP_READ_WRITE_PROCESS_FORM window(nullptr, Clone_Direction::Write);
        QCOMPARE(window.Clone_Process_Run(rig.Port(), 921600), Clone_Process_Status::User_Cancel);
        // Exactly one question was asked, for the write direction.
        QCOMPARE(asker.Asked, QList<bool>({true}));
        // Cancelling ends the transfer before any frame with command E7 or E3 reaches the radio.
        QCOMPARE(rig.Radio.Request_Count(0xE7), 0);
        QCOMPARE(rig.Radio.Request_Count(0xE3), 0);
    }
};

QTEST_MAIN(Tst_Link_Windows)
#include "tst_link_windows.moc"
