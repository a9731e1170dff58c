// Every Chinese text that the program's code and forms hand to the translator has an English
// translation in one of the resources/translations/English_*.ts files.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace
{
// One message entry read from a .ts file. Finished is true only when the translation element
// carries no type attribute, so entries marked with a type such as unfinished count as not done.
struct Message
{
    QString Context;
    QString Source;
    QString Translation;
    bool Finished = false;
};

// Returns an empty list when the file cannot be opened. A message is appended only once its
// translation element is reached, so a message with no translation element is left out.
QList<Message> Read_Ts(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Any name element sets the context that later messages take, so each message gets the
        // most recent context name.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Resets the entry at each message start, so a source or translation from the previous
            // message never carries over.
            message = Message{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            message.Source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural texts keep their forms in child elements, and IncludeChildElements joins
            // their text instead of failing on them.
            message.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            message.Finished = type.isEmpty();
            messages.append(message);
        }
    }
    return messages;
}

bool Has_Chinese(const QString &text)
{
    // Matches CJK punctuation such as the corner brackets, the common ideographs and the fullwidth
    // forms. For example, "「设置」" matches on its first character. The static pattern is compiled
    // only once.
    static const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{303F}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(cjk);
}
}

class Tst_Translations : public QObject
{
    Q_OBJECT
private slots:
    void every_chinese_text_has_english();
    void one_english_text_per_source();
    void english_texts_hold_no_chinese();
};

void Tst_Translations::every_chinese_text_has_english()
{
    const QDir root(QStringLiteral(CPS_SOURCE_DIR));
    // The program's own sources: every top-level folder except build output, tests and tools.
    const QSet<QString> skipped = {"tests", "tools", "dist", "scripts", "resources", "fuzz", "cmake"};
    QStringList inputs;
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Folder names starting with "build", such as "build-release", and hidden folders such as
        // ".git" are skipped as well.
        if (skipped.contains(folder) || folder.startsWith(QLatin1String("build")) || folder.startsWith(QLatin1Char('.')))
            continue;
        inputs.append(root.filePath(folder));
    }
    QTemporaryDir temp;
    const QString extracted = temp.filePath(QStringLiteral("extracted.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(root.path());
    // Extracts into a temporary file so the checked-in .ts files stay untouched. "-locations none"
    // leaves out line references, and "-no-obsolete" drops texts the code no longer uses.
    lupdate.start(QStringLiteral(CPS_LUPDATE),
                  QStringList{"-silent", "-I", root.path(), "-locations", "none", "-no-obsolete",
                              "-source-language", "zh_CN"}
                      + inputs + QStringList{"-ts", extracted});
    // 120000 ms is two minutes. waitForFinished also returns false if the program never started.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QCOMPARE(lupdate.exitCode(), 0);

    // Keys join context and source with the unit separator \x1F, so that context "A" with source
    // "BC" and context "AB" with source "C" stay distinct. Only finished, non-empty translations
    // go in, so unfinished ones are reported as missing.
    QHash<QString, QString> english;
    const QDir translations(root.filePath(QStringLiteral("resources/translations")));
    for (const QString &name : translations.entryList({"English_*.ts"}, QDir::Files))
        for (const Message &message : Read_Ts(translations.filePath(name)))
            if (message.Finished && !message.Translation.isEmpty())
                english.insert(message.Context + QLatin1Char('\x1F') + message.Source, message.Translation);

    QStringList missing;
    const QList<Message> used = Read_Ts(extracted);
    // Without this check, an extraction that found nothing would pass.
    QVERIFY2(!used.isEmpty(), "no texts were extracted");
    for (const Message &message : used)
        if (Has_Chinese(message.Source) && !english.contains(message.Context + QLatin1Char('\x1F') + message.Source))
            missing.append(message.Context + QStringLiteral(": ") + message.Source);
    // Each context and source pair is reported only once.
    missing.removeDuplicates();
    for (const QString &text : missing)
        qWarning().noquote() << "no English translation for" << text;
    QVERIFY2(missing.isEmpty(), qPrintable(QString::number(missing.size()) + QStringLiteral(" texts lack an English translation")));
}

// The areas keep their own translation files, merged into one English.qm; a text translated
// differently in two files would silently show whichever the merge keeps.
void Tst_Translations::one_english_text_per_source()
{
    const QDir translations(QStringLiteral(CPS_SOURCE_DIR "/resources/translations"));
    // Files are read in entryList order. The first translation seen for a key is kept, and each
    // later file is compared against it.
    QHash<QString, QPair<QString, QString>> seen;  // context + source -> file, translation
    QStringList clashes;
    for (const QString &name : translations.entryList({"English_*.ts"}, QDir::Files)) {
        for (const Message &message : Read_Ts(translations.filePath(name))) {
            const QString key = message.Context + QLatin1Char('\x1F') + message.Source;
            const auto it = seen.constFind(key);
            // Unfinished entries are compared too, because this loop applies no Finished filter.
            if (it == seen.cend())
                seen.insert(key, {name, message.Translation});
            else if (it->second != message.Translation)
                clashes.append(QStringLiteral("%1: %2 (%3 \"%4\", %5 \"%6\")")
                                   .arg(message.Context, message.Source, it->first, it->second, name,
                                        message.Translation));
        }
    }
    for (const QString &clash : clashes)
        qWarning().noquote() << "translated twice:" << clash;
    QVERIFY2(clashes.isEmpty(), qPrintable(QString::number(clashes.size()) + QStringLiteral(" texts have two translations")));
}

// An English screen shows no Chinese writing, not even the section headers' corner brackets.
void Tst_Translations::english_texts_hold_no_chinese()
{
    const QDir translations(QStringLiteral(CPS_SOURCE_DIR "/resources/translations"));
    QStringList chinese;
    for (const QString &name : translations.entryList({"English_*.ts"}, QDir::Files))
        for (const Message &message : Read_Ts(translations.filePath(name)))
            if (Has_Chinese(message.Translation))
                chinese.append(message.Context + QStringLiteral(": ") + message.Translation);
    for (const QString &text : chinese)
        qWarning().noquote() << "Chinese in an English text:" << text;
    QVERIFY2(chinese.isEmpty(), qPrintable(QString::number(chinese.size()) + QStringLiteral(" English texts hold Chinese")));
}

// Runs the slots in declaration order under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(Tst_Translations)
#include "tst_translations.moc"
