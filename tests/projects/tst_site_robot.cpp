/*
 * Checks the site robot's disk work: building three skeleton sites from a program folder's sample
 * pages and pictures, removing them, reading seven-line project descriptions and copying library
 * projects into a target folder. A skeleton goes through skeletonPlan, then skeletonExists, then
 * makeSkeleton, and removeSkeleton clears the way before a rebuild. A description goes through
 * readDescription and then makeLibraryProject. Errors come back as message text, with an empty
 * string meaning success. The tests also check that links are not followed and that names holding
 * separators or '..' are refused both on reading and when handed straight to the disk work.
 */
#include "../support/test_files.h"
#include "core/projects/site_robot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Tagomat::SiteRobot;

namespace {

// A program folder with the eight sample pages and three pictures, each saying its name.
void fillProgramFolder(const QString& folder)
{
    // Each sample holds "sample N", so every copied file shows which sample it came from; for
    // example, web111/index.htm must hold "sample 1".
    for (int i = 1; i <= 8; ++i)
        TestFiles::write(folder + QStringLiteral("/src/hz/%1.htm").arg(i),
                         QByteArray("sample ") + QByteArray::number(i));
    for (const char* picture : {"horz.jpg", "levz.jpg", "levm.jpg"})
        TestFiles::write(folder + "/src/obr/" + picture, picture);
}

} // namespace

class TestSiteRobot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void skeletons_data()
    {
        QTest::addColumn<Skeleton>("skeleton");
        // An entry is a relative path, '=' and the expected content; section(…, 1) keeps
        // everything after the first '=' as content. The entries follow TestFiles::filesUnder's
        // order, because the whole list is compared.
        QTest::addColumn<QStringList>("files"); // file=content (samples as copied)
        QTest::addColumn<QStringList>("pages"); // opened in order
        // Three frames copies sample 1 to index, 2 to the list page and 3 to the head page, plus
        // two pictures, while the four str pages get headings from the robot instead of copied
        // samples. The index page is the last page opened.
        QTest::newRow("three frames")
            << Skeleton::ThreeFrames
            << QStringList{"web111/SRC/hlava.htm=sample 3",
                           "web111/SRC/horz.jpg=horz.jpg",
                           "web111/SRC/levz.jpg=levz.jpg",
                           "web111/SRC/seznam.htm=sample 2",
                           "web111/SRC/str1.htm=<H1>Jablka</H>",
                           "web111/SRC/str2.htm=<H1>Hrušky</H>",
                           "web111/SRC/str3.htm=<H1><center>Ceníky ovoce</center></H>",
                           "web111/SRC/str4.htm=<H1><center>Ceníky zeleniny<center></H>",
                           "web111/index.htm=sample 1"}
            << QStringList{"web111/SRC/seznam.htm", "web111/SRC/hlava.htm", "web111/SRC/str1.htm",
                           "web111/SRC/str2.htm",   "web111/SRC/str3.htm",  "web111/SRC/str4.htm",
                           "web111/index.htm"};
        QTest::newRow("two frames")
            << Skeleton::TwoFrames
            << QStringList{"web333/SRC/levm.jpg=levm.jpg",
                           "web333/SRC/seznam.htm=sample 6",
                           "web333/SRC/str1.htm=<H1>Propisky,plnící pera</H>",
                           "web333/SRC/str2.htm=<H1>Čtvrtky,papíry,fólie</H>",
                           "web333/SRC/str3.htm=<H1>Sponkovače,děrovačky</H>",
                           "web333/SRC/str4.htm=<H1>Občerstvení,kanceláře</H>",
                           "web333/index.htm=sample 5"}
            << QStringList{"web333/SRC/seznam.htm", "web333/SRC/str1.htm", "web333/SRC/str2.htm",
                           "web333/SRC/str3.htm",   "web333/SRC/str4.htm", "web333/index.htm"};
        // No frames copies only two samples into the folder root: there is no SRC folder and there
        // are no pictures.
        QTest::newRow("no frames")
            << Skeleton::NoFrames
            << QStringList{"web222/index.htm=sample 7", "web222/str2.htm=sample 8"}
            << QStringList{"web222/str2.htm", "web222/index.htm"};
    }
    void skeletons()
    {
        QFETCH(Skeleton, skeleton);
        QFETCH(QStringList, files);
        QFETCH(QStringList, pages);
        QTemporaryDir program, target;
        fillProgramFolder(program.path());
        const SkeletonPlan plan = skeletonPlan(skeleton);
        QCOMPARE(plan.pages, pages);
        QVERIFY(!skeletonExists(plan, target.path()));
        // An empty string is success; a failure would show here as its message text.
        QCOMPARE(makeSkeleton(plan, program.path(), target.path()), QString());

        QStringList expectedNames;
        for (const QString& file : files) {
            const QString name = file.section('=', 0, 0);
            expectedNames << name;
            QCOMPARE(QString::fromUtf8(TestFiles::read(target.path() + '/' + name)),
                     file.section('=', 1));
        }
        // The full list is compared, so a stray extra file fails as surely as a missing one.
        QCOMPARE(TestFiles::filesUnder(target.path()), expectedNames);

        // A second run finds the folder and writes nothing into it.
        QVERIFY(skeletonExists(plan, target.path()));
        // A file that is not part of the skeleton is planted so the refused second run can be seen
        // to leave foreign files alone.
        TestFiles::write(target.path() + '/' + plan.folder + "/mine.htm", "kept");
        // A non-empty return is the refusal; the file count then shows only mine.htm beyond the
        // skeleton, so nothing was added or removed.
        QVERIFY(!makeSkeleton(plan, program.path(), target.path()).isEmpty());
        QCOMPARE(TestFiles::read(target.path() + '/' + plan.folder + "/mine.htm"), "kept");
        QCOMPARE(TestFiles::filesUnder(target.path()).size(), expectedNames.size() + 1);

        // Answered Yes: the old folder goes and the skeleton is made anew.
        QCOMPARE(removeSkeleton(plan, target.path()), QString());
        QVERIFY(!skeletonExists(plan, target.path()));
        QCOMPARE(makeSkeleton(plan, program.path(), target.path()), QString());
        QCOMPARE(TestFiles::filesUnder(target.path()), expectedNames);
    }

    // The skeleton folder is a symbolic link to a folder elsewhere: skeletonExists counts it,
    // makeSkeleton refuses, and removeSkeleton must drop the link while the file behind it
    // survives.
    void removeKeepsWhatALinkPointsTo()
    {
        QTemporaryDir program, target, outside;
        fillProgramFolder(program.path());
        const SkeletonPlan plan = skeletonPlan(Skeleton::NoFrames);
        TestFiles::write(outside.path() + "/precious.htm", "precious");
        QVERIFY(QFile::link(outside.path(), target.path() + "/web222"));
        QVERIFY(skeletonExists(plan, target.path()));
        QVERIFY(!makeSkeleton(plan, program.path(), target.path()).isEmpty());
        QCOMPARE(removeSkeleton(plan, target.path()), QString());
        QCOMPARE(TestFiles::read(outside.path() + "/precious.htm"), "precious");
        // Only the link's own entry is touched; afterwards the path is no longer a link.
        QVERIFY(!QFileInfo(target.path() + "/web222").isSymLink());
    }

    // A description has seven lines, in this order: name, folder, author, contact, preview file,
    // template folder and main page, as projectInfo and the LibraryProject rows below show.
    void descriptions_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        const QByteArray good = "Firma\r\nfirma\r\nJan\r\njan@example.org\r\nnahled.png\r\n"
                                "firma\r\nindex.htm\r\n";
        QTest::newRow("seven lines") << good << QString();
        // Lines after the seventh are ignored, and LF alone is accepted just like CRLF.
        QTest::newRow("more lines are ignored") << good + "extra\r\n" << QString();
        QTest::newRow("LF only") << QByteArray(good).replace("\r\n", "\n") << QString();
        QTest::newRow("six lines")
            << QByteArray("a\nb\nc\nd\ne\nf\n")
            << QStringLiteral("Popis projektu má jen 6 řádků, potřebuje sedm.");
        // The message gives the number of lines read: 6 for the six-line text and 0 for the empty
        // one.
        QTest::newRow("empty") << QByteArray()
                               << QStringLiteral("Popis projektu má jen 0 řádků, potřebuje sedm.");
        // Builds the refusal text for one field, with %1 the field's label and %2 the value as
        // written.
        const auto bad = [](const char* what, const char* name) {
            return QStringLiteral("Popis projektu uvádí nepřípustné jméno (%1): '%2'. Jméno "
                                  "nesmí obsahovat oddělovač ani být '..'.")
                .arg(QString::fromUtf8(what), QString::fromUtf8(name));
        };
        // The folder must be one plain name, so '..', an absolute path, backslashes and an empty
        // line are all refused.
        QTest::newRow("folder ..")
            << QByteArray("F\n..\nA\nK\nn.png\nf\ni.htm\n") << bad("adresář", "..");
        QTest::newRow("absolute folder")
            << QByteArray("F\n/etc\nA\nK\nn.png\nf\ni.htm\n") << bad("adresář", "/etc");
        QTest::newRow("backslash folder")
            << QByteArray("F\n\\Web\\\nA\nK\nn.png\nf\ni.htm\n") << bad("adresář", "\\Web\\");
        QTest::newRow("empty folder")
            << QByteArray("F\n\nA\nK\nn.png\nf\ni.htm\n") << bad("adresář", "");
        // The same rule holds for the preview, template and main page, so a relative or absolute
        // path fails even when it names a real file.
        QTest::newRow("preview path")
            << QByteArray("F\nf\nA\nK\n../n.png\nf\ni.htm\n") << bad("náhled", "../n.png");
        QTest::newRow("template ..")
            << QByteArray("F\nf\nA\nK\nn.png\n..\ni.htm\n") << bad("šablona", "..");
        QTest::newRow("main page path") << QByteArray("F\nf\nA\nK\nn.png\nf\n/etc/passwd\n")
                                        << bad("hlavní strana", "/etc/passwd");
    }
    void descriptions()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const DescriptionRead read = readDescription(text);
        QCOMPARE(read.error, error);
        // Field values are checked only for rows that read cleanly. projectInfo starts with CRLF
        // and leaves out the preview, template and main page.
        if (error.isEmpty()) {
            QCOMPARE(read.project.folder, "firma");
            QCOMPARE(read.project.mainPage, "index.htm");
            QCOMPARE(projectInfo(read.project),
                     "\r\nProjekt: Firma\r\nVytvoří adresář: firma\r\nAutor: Jan\r\n"
                     "Kontakt: jan@example.org");
        }
    }

    // The name line is not UTF-8, and reading it must still succeed and give the expected name.
    void windows1250Description()
    {
        const DescriptionRead read =
            readDescription(QByteArray("Zahrada \xe8\x65sky\nzahrada\nA\nK\nn.png\nz\ni.htm\n"));
        QVERIFY(read.ok());
        QCOMPARE(read.project.name, "Zahrada česky");
    }

    // The whole template folder is copied into target/folder, including the preview and nested
    // subfolders, and the main page comes back as a full path.
    void libraryProject()
    {
        QTemporaryDir library, target;
        TestFiles::write(library.path() + "/firma/index.htm", "<h1>Firma</h1>");
        TestFiles::write(library.path() + "/firma/nahled.png", "png");
        TestFiles::write(library.path() + "/firma/obr/logo.gif", "gif");
        TestFiles::write(library.path() + "/firma/obr/male/ikona.gif", "ico");
        const DescriptionRead read =
            readDescription("Firma\nfirma\nJan\njan@example.org\nnahled.png\nfirma\nindex.htm\n");
        QVERIFY(read.ok());
        const LibraryOutcome made = makeLibraryProject(read.project, library.path(), target.path());
        QCOMPARE(made.error, QString());
        QCOMPARE(made.mainPage, target.path() + "/firma/index.htm");
        QCOMPARE(TestFiles::filesUnder(target.path()),
                 QStringList({"firma/index.htm", "firma/nahled.png", "firma/obr/logo.gif",
                              "firma/obr/male/ikona.gif"}));
        QCOMPARE(TestFiles::read(target.path() + "/firma/obr/male/ikona.gif"), "ico");

        // A second time the folder exists: refused, nothing changed.
        TestFiles::write(target.path() + "/firma/index.htm", "edited");
        const LibraryOutcome again =
            makeLibraryProject(read.project, library.path(), target.path());
        // The refusal names the full target folder path.
        QCOMPARE(again.error,
                 "Cílový adresář: " + target.path() + "/firma již existuje a nemůže být přepsán.");
        QCOMPARE(TestFiles::read(target.path() + "/firma/index.htm"), "edited");
    }

    // The template lacks the main page, so the project is refused with the cannot-create message
    // for the target folder and no main page is returned.
    void libraryProjectWithoutMainPage()
    {
        QTemporaryDir library, target;
        TestFiles::write(library.path() + "/t/a.htm", "a");
        LibraryProject project{"T", "t", "", "", "n.png", "t", "index.htm"};
        const LibraryOutcome made = makeLibraryProject(project, library.path(), target.path());
        QCOMPARE(made.error, cannotCreateMessage(target.path() + "/t"));
        QVERIFY(made.mainPage.isEmpty());
    }

    // Both a file link and a folder link inside the template are skipped, so only the real
    // index.htm arrives in the target.
    void libraryLinksAreNotFollowed()
    {
        QTemporaryDir library, target, outside;
        TestFiles::write(outside.path() + "/secret.txt", "secret");
        TestFiles::write(library.path() + "/t/index.htm", "i");
        QVERIFY(QFile::link(outside.path() + "/secret.txt", library.path() + "/t/secret.txt"));
        QVERIFY(QFile::link(outside.path(), library.path() + "/t/sub"));
        LibraryProject project{"T", "t", "", "", "n.png", "t", "index.htm"};
        QCOMPARE(makeLibraryProject(project, library.path(), target.path()).error, QString());
        QCOMPARE(TestFiles::filesUnder(target.path()), QStringList({"t/index.htm"}));
    }

    // The shipped samples make every skeleton, and every shipped library project can be
    // read, shows its preview and is made.
    void shippedData()
    {
        // The data folder comes from the environment and must contain src/hz. All three skeletons
        // and every library project go into one target, so they must not clash over folders.
        const QString data = qEnvironmentVariable("TAGOMAT_DATA_DIR");
        QVERIFY(QFileInfo(data + "/src/hz").isDir());
        QTemporaryDir target;
        for (const Skeleton s : {Skeleton::ThreeFrames, Skeleton::TwoFrames, Skeleton::NoFrames})
            QCOMPARE(makeSkeleton(skeletonPlan(s), data, target.path()), QString());
        const QStringList descriptions =
            QDir(data + "/sabpak").entryList({"*.sbr"}, QDir::Files, QDir::Name);
        // Requiring at least two descriptions stops the loop from passing on an empty folder.
        QVERIFY(descriptions.size() >= 2);
        for (const QString& name : descriptions) {
            const DescriptionRead read = readDescription(TestFiles::read(data + "/sabpak/" + name));
            QVERIFY2(read.ok(), qPrintable(name + ": " + read.error));
            // The preview is looked up inside the project's template folder, not next to the .sbr
            // file.
            const QString folder = data + "/sabpak/" + read.project.templateFolder;
            QVERIFY2(!QImage(folder + "/" + read.project.preview).isNull(), qPrintable(name));
            const LibraryOutcome made =
                makeLibraryProject(read.project, data + "/sabpak", target.path());
            QCOMPARE(made.error, QString());
            QVERIFY(QFileInfo(made.mainPage).isFile());
            QVERIFY(!QDir(target.path() + "/" + read.project.folder)
                         .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                         .isEmpty());
        }
    }

    // Each row puts one path-like value into one field and keeps the other fields plain.
    void maliciousProjectWritesNothing_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("templateFolder");
        QTest::addColumn<QString>("mainPage");
        QTest::newRow("folder up") << ".."
                                   << "t"
                                   << "index.htm";
        QTest::newRow("folder absolute") << "/tmp/robot-escape"
                                         << "t"
                                         << "index.htm";
        QTest::newRow("folder nested") << "a/../../x"
                                       << "t"
                                       << "index.htm";
        QTest::newRow("template up") << "made"
                                     << "../t"
                                     << "index.htm";
        QTest::newRow("main page up") << "made"
                                      << "t"
                                      << "../index.htm";
    }
    void maliciousProjectWritesNothing()
    {
        QFETCH(QString, folder);
        QFETCH(QString, templateFolder);
        QFETCH(QString, mainPage);
        QTemporaryDir root;
        // The library sits two levels below root, and a second index.htm with "outside" sits in
        // lib/t, exactly where "../t" from the library leads, so an escaping copy would show in
        // the file list.
        const QString library = root.path() + "/lib/sabpak";
        const QString target = root.path() + "/home/target";
        TestFiles::write(library + "/t/index.htm", "i");
        TestFiles::write(root.path() + "/lib/t/index.htm", "outside");
        QDir().mkpath(target);
        // This snapshot of the whole root must be unchanged at the end.
        const QStringList before = TestFiles::filesUnder(root.path());
        const QString text =
            "X\n" + folder + "\nA\nK\nn.png\n" + templateFolder + "\n" + mainPage + "\n";
        const DescriptionRead read = readDescription(text.toUtf8());
        QVERIFY(!read.ok());
        // Even handed over unchecked, the disk work refuses it.
        const LibraryProject project{"X", folder, "A", "K", "n.png", templateFolder, mainPage};
        QVERIFY(!makeLibraryProject(project, library, target).error.isEmpty());
        QCOMPARE(TestFiles::filesUnder(root.path()), before);
        // The absolute row names a path outside root, so it is checked on its own.
        QVERIFY(!QFileInfo::exists("/tmp/robot-escape"));
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSiteRobot)
#include "tst_site_robot.moc"
