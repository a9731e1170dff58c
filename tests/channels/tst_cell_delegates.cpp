// The shared cell editors: name byte limit, the rule of the radio's text fields, regular-expression
// cells and the decimal validator.
#include <QLineEdit>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

#include "image/Name_Text.h"
#include "widgets/Cell_Delegates.h"

// Each private slot is one QtTest case, and a slot whose name ends in _data fills the rows that
// QFETCH reads in the slot of the same name, so every row runs its test once.
class Tst_Cell_Delegates : public QObject
{
    Q_OBJECT
private slots:
    // A name that comes in longer than its bytes keeps what fits of its start.
    void nameValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        // An ASCII letter is one UTF-8 byte, so 24 fit the 24-byte limit and a 25th is cut.
        QTest::newRow("24 ascii") << QString(24, QChar('A')) << QString(24, QChar('A'));
        QTest::newRow("25 ascii") << QString(25, QChar('A')) << QString(24, QChar('A'));
        // U+4E2D takes three UTF-8 bytes, so 8 of them make exactly 24 bytes, while 9 would make
        // 27 and lose the last.
        QTest::newRow("8 chinese") << QString(8, QChar(0x4E2D)) << QString(8, QChar(0x4E2D));
        QTest::newRow("9 chinese") << QString(9, QChar(0x4E2D)) << QString(8, QChar(0x4E2D));
        QTest::newRow("empty") << QString() << QString();
    }
    void nameValidator()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        // The cursor starts at the end, as after typing. The result must still be Acceptable, with
        // the text cut in place and the cursor moved to the end of what was kept.
        Utf8ByteLimitValidator validator(24);
        int pos = int(text.size());
        QCOMPARE(int(validator.validate(text, pos)), int(QValidator::Acceptable));
        QCOMPARE(text, kept);
        QCOMPARE(pos, int(kept.size()));
    }

    // Typed, pasted and imported names lose their control characters, and only those; the
    // name editor drops them as they arrive.
    void controlCharactersLeaveNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        // These rows cover a tab, CR and LF, other C0 codes, DEL, C1 codes and the Unicode line
        // and paragraph separators. The last row checks that punctuation, quotes, accents and CJK
        // survive.
        QTest::newRow("tab") << QStringLiteral("Rep\tA") << QStringLiteral("RepA");
        QTest::newRow("line breaks") << QStringLiteral("line\r\nbreak\n") << QStringLiteral("linebreak");
        // The literal is split after \x01 because a C++ hex escape takes every hex digit that
        // follows, so "\x01b" would become one character.
        QTest::newRow("C0 and DEL") << QStringLiteral("a\x01" "b\x1f\x7f") << QStringLiteral("ab");
        QTest::newRow("C1") << QString::fromUtf16(u"x\u0085y\u009f") << QStringLiteral("xy");
        QTest::newRow("separators") << QString::fromUtf16(u"\u2028上\u2029海") << QString::fromUtf16(u"上海");
        QTest::newRow("kept") << QString::fromUtf16(u"Home, base & \"区域\" é") << QString::fromUtf16(u"Home, base & \"区域\" é");
    }
    void controlCharactersLeaveNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, clean);
        // The free function and the validator must give the same text. The 64-byte limit is large
        // enough for every row that only the stripping shows.
        QCOMPARE(Strip_Name_Control_Chars(text), clean);
        Utf8ByteLimitValidator validator(64);
        int pos = int(text.size());
        QCOMPARE(int(validator.validate(text, pos)), int(QValidator::Acceptable));
        QCOMPARE(text, clean);
        QCOMPARE(pos, int(clean.size()));
    }

    // Ten U+4E2D are 30 bytes, over the 24-byte limit, so the cell begins with a name the editor
    // would not let a user type.
    void nameDelegateCutsOnlyWhenStoring()
    {
        QStandardItemModel model(1, 1);
        const QString longName(10, QChar(0x4E2D));
        model.setData(model.index(0, 0), longName);
        Utf8ByteLimitNameDelegate delegate(24);
        QWidget parent;
        // The editor is declared after the parent widget, so the scoped pointer deletes it before
        // the parent is destroyed.
        QScopedPointer<QWidget> editor(delegate.createEditor(&parent, {}, model.index(0, 0)));
        auto *edit = qobject_cast<QLineEdit *>(editor.data());
        QVERIFY(edit);
        delegate.setEditorData(edit, model.index(0, 0));
        QCOMPARE(edit->text(), longName);  // shown whole
        delegate.setModelData(edit, &model, model.index(0, 0));
        // Committing an editor that still holds the loaded text writes the 30-byte name back
        // unchanged.
        QCOMPARE(model.data(model.index(0, 0)).toString(), longName);  // not edited: left as it is
        // The backspace removes one character, leaving 9 of them (27 bytes). The commit then cuts
        // that to 8, which is 24 bytes.
        QTest::keyClick(edit, Qt::Key_Backspace);
        delegate.setModelData(edit, &model, model.index(0, 0));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString(8, QChar(0x4E2D)));
        edit->setText(QStringLiteral("ABC"));
        delegate.setModelData(edit, &model, model.index(0, 0));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("ABC"));

        // A loaded tab stays in the editor while the user edits around it, and an edited name
        // goes to the cell without it.
        model.setData(model.index(0, 0), QStringLiteral("A\tB"));
        // setEditorData reloads the cell, including its tab, into the same editor, and the typed C
        // goes to the end.
        delegate.setEditorData(edit, model.index(0, 0));
        QTest::keyClicks(edit, QStringLiteral("C"));
        QCOMPARE(edit->text(), QStringLiteral("A\tBC"));
        delegate.setModelData(edit, &model, model.index(0, 0));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("ABC"));
    }

    void truncateKeepsCharactersWhole()
    {
        // U+00E9 is two UTF-8 bytes, so eleven make 22. The first U+4E2D would make 25, which is
        // over 24, so both are dropped rather than split.
        QString text = QString(11, QChar(0x00E9)) + QChar(0x4E2D) + QChar(0x4E2D);  // 22 + 3 + 3 bytes
        Truncate_To_Utf8_Bytes(text, 24);
        QCOMPARE(text, QString(11, QChar(0x00E9)));
    }

    void truncateNeverSplitsATwoUnitCharacter()
    {
        // U+1F600 is two UTF-16 units and four UTF-8 bytes. With the "a" it makes 5 bytes, and a
        // second one would make 9, which is over 8.
        const QString emoji = QString::fromUtf16(u"\U0001F600");
        QString text = QStringLiteral("a") + emoji + emoji;
        Truncate_To_Utf8_Bytes(text, 8);
        QCOMPARE(text, QStringLiteral("a") + emoji);
        text = QStringLiteral("a") + emoji + emoji;
        // fixup must cut at the same whole-character boundary as Truncate_To_Utf8_Bytes.
        Utf8ByteLimitValidator(8).fixup(text);
        QCOMPARE(text, QStringLiteral("a") + emoji);
    }

    // The rule of a text field the radio keeps in a number of bytes, with and without a
    // character pattern: what is dropped, what becomes a capital, what is refused.
    void fieldValidator_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("pattern");  // empty: every character
        // With upper true, letters are raised to capitals before the pattern is checked.
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("resultPos");
        QTest::addColumn<int>("state");
        const QString emoji = QString::fromUtf16(u"\U0001F600");
        // This is only the first UTF-16 unit of the emoji, a lone high surrogate that no UTF-8
        // byte count can encode.
        const QString high = emoji.left(1);
        const int ok = QValidator::Acceptable, no = QValidator::Invalid, maybe = QValidator::Intermediate;
        const QString call = QStringLiteral("[A-Z0-9]+"), code = QStringLiteral("^\\s*$|^[0-9]+$");
        // The lone surrogate is removed, and the cursor after it moves back one unit, from 4 to 3.
        QTest::newRow("half a character dropped") << 24 << "" << false << "ABC" + high << 4 << "ABC" << 3 << ok;
        // With the surrogate before the cursor at 2, removing it moves the cursor to 1.
        QTest::newRow("half a character inside") << 24 << "" << false << "A" + high + "BC" << 2 << "ABC" << 1 << ok;
        // A limit of 5 is exactly "A" plus the four bytes of the emoji. Position 3 lies after both
        // of its units, so both are kept.
        QTest::newRow("whole emoji kept") << 5 << "" << false << "A" + emoji << 3 << "A" + emoji << 3 << ok;
        // 21 bytes plus 4 make 25, which is over 24, so the emoji goes and the cursor falls from
        // 23 to 21.
        QTest::newRow("emoji beyond the bytes") << 24 << "" << false << QString(21, QChar('A')) + emoji << 23
                                                << QString(21, QChar('A')) << 21 << ok;
        // 21 × 3 + 1 makes exactly 64 bytes, which fits.
        QTest::newRow("Chinese up to the bytes") << 64 << "" << false << QString(21, QChar(0x4E2D)) + "a" << 22
                                                 << QString(21, QChar(0x4E2D)) + "a" << 22 << ok;
        // 22 × 3 makes 66 bytes, and cutting a whole character gives 63.
        QTest::newRow("Chinese beyond the bytes") << 64 << "" << false << QString(22, QChar(0x4E2D)) << 22
                                                  << QString(21, QChar(0x4E2D)) << 21 << ok;
        QTest::newRow("line break before the cursor") << 24 << "" << false << "ab\ncd" << 3 << "abcd" << 2 << ok;
        QTest::newRow("capitals as typed") << 6 << call << true << "bg7abc" << 6 << "BG7ABC" << 6 << ok;
        // The hyphen is outside [A-Z0-9], so the whole text is refused.
        QTest::newRow("capitals, other characters refused") << 6 << call << true << "bg-7" << 4 << "BG-7" << 4 << no;
        // The + in the pattern needs at least one character, so an empty field is Intermediate
        // rather than Acceptable.
        QTest::newRow("pattern: empty may still become a callsign") << 6 << call << true << "" << 0 << "" << 0 << maybe;
        // Seven letters are one byte over 6, so the last one is cut after the capitals are made.
        QTest::newRow("pattern: beyond the bytes") << 6 << call << true << "n0calls" << 7 << "N0CALL" << 6 << ok;
        QTest::newRow("code: tab dropped") << 8 << code << false << "1\t2" << 3 << "12" << 2 << ok;
        // The tab is dropped even though \s would match it, because control characters are removed
        // whatever the pattern is. The two blanks left still match ^\s*$.
        QTest::newRow("code: blanks and tab") << 24 << code << false << " \t " << 3 << "  " << 2 << ok;
        QTest::newRow("code: letters refused") << 8 << code << false << "1a" << 2 << "1a" << 2 << no;
    }
    void fieldValidator()
    {
        QFETCH(int, limit);
        QFETCH(QString, pattern);
        QFETCH(bool, upper);
        QFETCH(QString, text);
        QFETCH(int, pos);
        QFETCH(QString, result);
        QFETCH(int, resultPos);
        QFETCH(int, state);
        using Letters = Utf8ByteLimitValidator::Letters;
        const Letters letters = upper ? Letters::Upper_Case : Letters::As_Typed;
        // Only a row with no pattern and no capitals takes the byte-only constructor. Every other
        // row passes its pattern and letter mode.
        std::unique_ptr<Utf8ByteLimitValidator> validator(
            pattern.isEmpty() && !upper ? new Utf8ByteLimitValidator(limit)
                                        : new Utf8ByteLimitValidator(limit, QRegularExpression(pattern), letters));
        QCOMPARE(int(validator->validate(text, pos)), state);
        // For a refused row only the state is checked. The text and cursor it leaves are not
        // compared, even though the row lists them.
        if (state != QValidator::Invalid) {
            QCOMPARE(text, result);
            QCOMPARE(pos, resultPos);
        }
    }

    // Text inserted by code goes past the input filter to the rule alone, which finds what came
    // in by comparing the texts: where the texts allow it, the run that ends at the cursor.
    void ruleCutsWhatCameIn_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("shown");
        // maxLength 3 but "ABAB" has 4 units. The inserted "BA" could be found at 0, 1 or 2, and
        // the cursor at 3 places it at 1. Dropping its A keeps "ABB".
        QTest::newRow("repeated letters, the cursor decides") << 3 << "AB" << 1 << 0 << "BA" << "ABB";
        // Inserting "XYZ" gives 7 units for 5. Only the inserted run is shortened, to "X", and
        // "CDEF" stays whole.
        QTest::newRow("at the start") << 5 << "CDEF" << 0 << 0 << "XYZ" << "XCDEF";
        // The selected "BC" is replaced by "WXYZ", which gives 8 units for 7, so the Z is dropped.
        QTest::newRow("over a selection") << 7 << "ABCDEF" << 1 << 2 << "WXYZ" << "AWXYDEF";
        // The inserted text is raised to capitals and loses its tab, leaving 4 units, which fit
        // within 5 without a cut.
        QTest::newRow("lower case and a tab") << 5 << "AB" << 2 << 0 << "c\td" << "ABCD";
    }
    void ruleCutsWhatCameIn()
    {
        QFETCH(int, units);
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, inserted);
        QFETCH(QString, shown);
        QLineEdit edit;
        edit.setMaxLength(units);
        // The rule is parented to the edit, and it raises letters to capitals and accepts only
        // A–Z.
        Set_Text_Rule(&edit, new Utf8ByteLimitValidator(24, QRegularExpression(QStringLiteral("[A-Z]*")),
                                                        Utf8ByteLimitValidator::Letters::Upper_Case, &edit));
        edit.setText(before);
        if (length > 0)
            edit.setSelection(from, length);
        else
            edit.setCursorPosition(from);
        // insert() goes through code rather than key events, so the cut seen in shown comes from
        // the rule.
        edit.insert(inserted);
        QCOMPARE(edit.text(), shown);
    }

    // A second rule on an edit keeps the length the edit gave the first one.
    void aSecondRuleKeepsTheLength()
    {
        QLineEdit edit;
        // The edit's length is set before either rule is installed, and Text_Field_Units must
        // still report it after the second one.
        edit.setMaxLength(4);
        Set_Text_Rule(&edit, new Utf8ByteLimitValidator(24, &edit));
        Set_Text_Rule(&edit, new Utf8ByteLimitValidator(24, &edit));
        QCOMPARE(Text_Field_Units(&edit), 4);
        edit.insert(QStringLiteral("ABCDEF"));
        // Six inserted letters are cut to the 4 units the edit allowed.
        QCOMPARE(edit.text(), QStringLiteral("ABCD"));
        // ignoreMessage must come before the call. QtTest then fails the test if this warning is
        // not printed.
        QTest::ignoreMessage(QtWarningMsg, "Set_Text_Rule: an edit and a rule are needed");
        Set_Text_Rule(nullptr, new Utf8ByteLimitValidator(24, &edit));  // refused, not a crash
    }

    // A text a page loads is shown as stored; only what the user types and pastes is shaped.
    void loadedTextPassesTheValidator()
    {
        QLineEdit edit;
        edit.setValidator(new Utf8ByteLimitValidator(6, QRegularExpression(QStringLiteral("[A-Z0-9]+")),
                                                     Utf8ByteLimitValidator::Letters::Upper_Case, &edit));
        // The tab and the lower-case letters of the loaded text are kept. The validator stays
        // installed, as the next check confirms.
        Set_Text_Past_Validator(&edit, QStringLiteral("ab\tc"));
        QCOMPARE(edit.text(), QStringLiteral("ab\tc"));
        QVERIFY(edit.validator());
        edit.setText(QStringLiteral("xy\tz"));  // the edit's own checks still run on any other text
        // "xy\tz" loses its tab and is raised to capitals, and the 3 units fit within the limit of
        // 6.
        QCOMPARE(edit.text(), QStringLiteral("XYZ"));
    }

    void patternDelegateCommitsOnlyAcceptedText()
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("145.500000"));
        // The delegate's pattern accepts only digits and points, with at least one character.
        CustomItemDelegrate delegate(QRegularExpression(QStringLiteral("^[0-9\\.]+$")));
        QWidget parent;
        QScopedPointer<QWidget> editor(delegate.createEditor(&parent, {}, model.index(0, 0)));
        auto *edit = qobject_cast<QLineEdit *>(editor.data());
        QVERIFY(edit && edit->validator());
        delegate.setEditorData(edit, model.index(0, 0));
        QCOMPARE(edit->text(), QStringLiteral("145.500000"));
        QString typed = QStringLiteral("14x");
        int pos = 0;
        // The x is outside the pattern, so the validator refuses the text outright.
        QCOMPARE(edit->validator()->validate(typed, pos), QValidator::Invalid);
        edit->setText(QString());  // empty: Intermediate, must not be committed
        delegate.setModelData(edit, &model, model.index(0, 0));
        // An empty text cannot be committed, so the cell keeps its earlier value.
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("145.500000"));
        edit->setText(QStringLiteral("438.5"));
        delegate.setModelData(edit, &model, model.index(0, 0));
        // An accepted text replaces the cell's value.
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("438.5"));
    }

    void doubleValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        // A trailing point may still become a number, so it is Intermediate. The empty text is
        // Intermediate too.
        QTest::newRow("0.") << "0." << int(QValidator::Intermediate);
        QTest::newRow("empty") << "" << int(QValidator::Intermediate);
        QTest::newRow("45.123456") << "45.123456" << int(QValidator::Acceptable);
        // Seven decimals are one more than the 6 set by setRange.
        QTest::newRow("seven decimals") << "45.1234567" << int(QValidator::Invalid);
        // A value above 90 is refused outright, and is not treated as Intermediate.
        QTest::newRow("above top") << "90.5" << int(QValidator::Invalid);
        QTest::newRow("below bottom") << "-1" << int(QValidator::Invalid);
        QTest::newRow("letters") << "abc" << int(QValidator::Invalid);
        QTest::newRow("leading point, seven decimals") << ".1234567" << int(QValidator::Invalid);
        QTest::newRow("lone point") << "." << int(QValidator::Intermediate);
        // Under StandardNotation, "nan", an exponent and a leading blank are all refused.
        QTest::newRow("not a number") << "nan" << int(QValidator::Invalid);
        QTest::newRow("exponent") << "1e1" << int(QValidator::Invalid);
        QTest::newRow("blank") << " 5" << int(QValidator::Invalid);
    }
    void doubleValidator()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        CustomDoubleValidator validator;
        // The bottom is 0, the top is 90 and 6 decimals are allowed. The notation is set on the
        // next line.
        validator.setRange(0, 90, 6);
        validator.setNotation(QDoubleValidator::StandardNotation);
        int pos = 0;
        QCOMPARE(int(validator.validate(text, pos)), state);
    }

    void mhzValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        // Every text made of ASCII digits with at most one point is Acceptable, including an empty
        // text and a lone point.
        QTest::newRow("empty") << "" << int(QValidator::Acceptable);
        QTest::newRow("whole") << "101" << int(QValidator::Acceptable);
        QTest::newRow("decimals") << "101.1" << int(QValidator::Acceptable);
        QTest::newRow("leading point") << ".5" << int(QValidator::Acceptable);
        QTest::newRow("trailing point") << "88." << int(QValidator::Acceptable);
        QTest::newRow("lone point") << "." << int(QValidator::Acceptable);
        // A second point, a comma, a sign, a blank or an exponent makes the text Invalid.
        QTest::newRow("second point") << "145.5.3" << int(QValidator::Invalid);
        QTest::newRow("comma") << "88,5" << int(QValidator::Invalid);
        QTest::newRow("letters") << "abc999" << int(QValidator::Invalid);
        QTest::newRow("sign") << "-5" << int(QValidator::Invalid);
        QTest::newRow("blank") << " 5" << int(QValidator::Invalid);
        QTest::newRow("exponent") << "1e2" << int(QValidator::Invalid);
        // Arabic-Indic digits are refused even though they are decimal digits in Unicode.
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("١٠١") << int(QValidator::Invalid);
    }
    void mhzValidator()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        MhzTextValidator validator;
        int pos = 0;
        QCOMPARE(int(validator.validate(text, pos)), state);
    }

    // A click that gives the edit the focus selects the value, so typing replaces it; a click
    // into the focused edit places the cursor.
    void clickFocusSelectsAll()
    {
        QWidget window;
        auto *other = new QLineEdit(&window);
        auto *edit = new QLineEdit(QStringLiteral("90.4"), &window);
        // The edit is moved down so that it does not overlap the first edit and the click lands on
        // it.
        edit->move(0, 40);
        Select_All_On_Click_Focus(edit);
        window.show();
        window.activateWindow();
        // Focus and the selection that follows it need the window to be active, so the test waits
        // for that.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts in the other edit, so the click below is the one that gives this edit the
        // focus.
        other->setFocus();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QStringLiteral("90.4"));
        // The typed text replaces the selected "90.4" instead of being added to it.
        QTest::keyClicks(edit, QStringLiteral("101.1"));
        QCOMPARE(edit->text(), QStringLiteral("101.1"));
        // The edit already has focus, so this click only places the cursor and clears the
        // selection.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        QVERIFY(!edit->hasSelectedText());
    }

    void doubleFixupRaisesOnlyToBottom()
    {
        // This validator has the same 0 to 90 range and 6 decimals as in doubleValidator.
        CustomDoubleValidator validator(0, 90, 6);
        QString low = QStringLiteral("-3");
        validator.fixup(low);
        // A value below the bottom is raised to the bottom, "0".
        QCOMPARE(low, QStringLiteral("0"));
        QString high = QStringLiteral("95");
        validator.fixup(high);
        // A value above the top is left for validate to refuse, since the doubleValidator rows
        // expect Invalid above 90.
        QCOMPARE(high, QStringLiteral("95"));
    }
};

// QTEST_MAIN builds the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(Tst_Cell_Delegates)
#include "tst_cell_delegates.moc"
