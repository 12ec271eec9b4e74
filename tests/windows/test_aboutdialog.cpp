// The about box: its design, its two links and how it closes.
#include "windows/aboutdialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <QtTest>

using dialogs::AboutDialog;

// Receives the links the box hands to the system.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // The URLs passed to the handler for the registered schemes, in the order they arrived.
    QList<QUrl> urls;
public slots:
    // setUrlHandler calls this slot by its name "open", so it must stay a slot that takes one
    // QUrl.
    void open(const QUrl& url) { urls << url; }
};

class TestAboutDialog : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test. It sends mailto, https and http links to the recorder so no real mail
    // program or browser opens, and it drops the URLs of the previous test.
    void init()
    {
        for (const char* scheme : {"mailto", "https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder_, "open");
        recorder_.urls.clear();
    }
    // Closes any box left open and flushes its deferred deletion, so each test starts by building
    // a fresh box.
    void cleanup()
    {
        for (const char* scheme : {"mailto", "https", "http"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        if (AboutDialog* open = fw::ImplicitInstance<AboutDialog>::Find()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fw::ImplicitInstance<AboutDialog>::Find());
    }

    void design()
    {
        AboutDialog* box = AboutDialog::Instance();
        // While a box exists, Instance returns that same box.
        QCOMPARE(AboutDialog::Instance(), box);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->windowTitle(), QStringLiteral("Plenzo"));
        QCOMPARE(box->size(), QSize(265, 159));
        QVERIFY(box->windowFlags().testFlag(Qt::Window));
        // A maximum size that differs from the minimum size leaves the box resizable.
        QVERIFY(box->maximumSize() != box->minimumSize());  // resizable

        const QStringList lines = box->StaticText1()->Text().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("Plenzo $Version$"));
        QVERIFY(lines[1].contains(QStringLiteral("2026")));
        QVERIFY(lines[1].contains(QStringLiteral("Plenzo-Team")));
        QCOMPARE(box->StaticText1()->geometry(), QRect(14, 26, 230, 34));
        QCOMPARE(box->PushButton1()->geometry(), QRect(175, 117, 69, 20));
        QCOMPARE(box->PushButton1()->Caption(), QStringLiteral("OK"));
        QVERIFY(box->PushButton1()->isDefault());

        // The link labels keep their places and are wide enough for their texts.
        const QRect web = box->StaticText2()->geometry();
        const QRect mail = box->StaticText3()->geometry();
        QCOMPARE(web.topLeft(), QPoint(15, 81));
        QCOMPARE(mail.topLeft(), QPoint(15, 59));
        QCOMPARE(web.height(), 20);
        QCOMPARE(mail.height(), 20);
        // Widths are lower bounds only, and each right edge must stay inside the 265-pixel-wide
        // box.
        QVERIFY(web.width() >= 162 && web.right() < 265);
        QVERIFY(mail.width() >= 138 && mail.right() < 265);
        // Each link text must fit its label's width, measured with the label's own font.
        for (fw::Label* l : {box->StaticText2(), box->StaticText3()})
            QVERIFY(l->fontMetrics().horizontalAdvance(l->Text()) <= l->width());
        QVERIFY(box->StaticText2()->Text().contains(QStringLiteral("example.org")));
        QVERIFY(box->StaticText3()->Text().startsWith(QStringLiteral("email: ")));
        QVERIFY(box->StaticText3()->Text().endsWith(QStringLiteral("@example.org")));
    }

    void pressOnALabelOpensItsLink_data()
    {
        QTest::addColumn<bool>("mailLabel");
        QTest::addColumn<int>("x");
        // x = 5 falls on the "email: " prefix and x = 80 on the address, and both must open the
        // mail link.
        QTest::newRow("mail, on \"email: \"") << true << 5;
        QTest::newRow("mail, on the address") << true << 80;
        QTest::newRow("web address") << false << 30;
    }
    void pressOnALabelOpensItsLink()
    {
        QFETCH(bool, mailLabel);
        QFETCH(int, x);
        AboutDialog* box = AboutDialog::Instance();
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        fw::Label* label = mailLabel ? box->StaticText3() : box->StaticText2();
        // The link opens on the press, before any release.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(x, 10));
        QCOMPARE(recorder_.urls.size(), 1);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(x, 10));
        // The release must not open the link a second time.
        QCOMPARE(recorder_.urls.size(), 1);
        const QUrl url = recorder_.urls.first();
        QVERIFY(url.isValid());
        if (mailLabel) {
            QCOMPARE(url.scheme(), QStringLiteral("mailto"));
            // The URL is "mailto:" followed by the address, and its path is the bare address.
            QCOMPARE(url.toString(), QStringLiteral("mailto:") + AboutDialog::MailAddress);
            QCOMPARE(url.path(), AboutDialog::MailAddress);
            QVERIFY(label->Text().endsWith(url.path()));
        } else {
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QCOMPARE(url.toString(), label->Text());  // the address the label shows
        }
        QVERIFY(box->isVisible());  // a link leaves the box open
    }

    void closing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Return presses OK") << 0;
        QTest::newRow("click on OK") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("title bar's close button") << 3;
    }
    // The step runs from a zero-delay timer once ShowModal's loop has started, and it records
    // first that the box was visible. The five-second failsafe keeps a broken close from hanging
    // the test. If the failsafe is still active, the step itself closed the box.
    void closing()
    {
        QFETCH(int, how);
        AboutDialog* box = AboutDialog::Instance();
        QPointer<AboutDialog> guard(box);
        bool shown = false;
        QTimer::singleShot(0, box, [&, box] {
            shown = box->isVisible();
            switch (how) {
            case 0: QTest::keyClick(box, Qt::Key_Return); break;
            case 1: QTest::mouseClick(box->PushButton1(), Qt::LeftButton); break;
            case 2: QTest::keyClick(box, Qt::Key_Escape); break;
            case 3: box->close(); break;
            }
        });
        QTimer failsafe;
        failsafe.setSingleShot(true);
        connect(&failsafe, &QTimer::timeout, box, &QWidget::close);
        failsafe.start(5000);
        // Blocks until the box closes.
        box->ShowModal();
        QVERIFY(failsafe.isActive());  // closed by the step, not by the failsafe
        QVERIFY(shown);
        QVERIFY(!fw::ImplicitInstance<AboutDialog>::Find());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A null QPointer means the box was deleted, not just hidden.
        QVERIFY(guard.isNull());
        // The next use builds a fresh box with the placeholder again.
        QCOMPARE(AboutDialog::Instance()->StaticText1()->Text().section(u'\n', 0, 0),
                 QStringLiteral("Plenzo $Version$"));
    }

private:
    // The recorder lives as long as the test object, so the registered handler target stays valid
    // across every test.
    UrlRecorder recorder_;
};

QTEST_MAIN(TestAboutDialog)
#include "test_aboutdialog.moc"
