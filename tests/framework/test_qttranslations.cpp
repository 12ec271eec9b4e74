// Qt's own texts come out German through the real widgets once the program
// has installed Qt's translations, whatever the system's language (this test
// runs with an English locale).

#include "framework/qttranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A caption as the user reads it: without the mnemonic's "&" and without a
// shortcut shown after a tab.
QString Shown(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// Every caption a window shows: its title, buttons, labels, group titles and
// menu entries.
QStringList Captions(QWidget* w)
{
    QStringList texts{Shown(w->windowTitle())};
    for (auto* b : w->findChildren<QAbstractButton*>()) texts << Shown(b->text());
    for (auto* l : w->findChildren<QLabel*>()) texts << Shown(l->text());
    for (auto* g : w->findChildren<QGroupBox*>()) texts << Shown(g->title());
    for (auto* a : w->actions()) texts << Shown(a->text());
    return texts;
}

// The context menu a right click on a text field opens, read while it is open.
QStringList LineEditContextMenu()
{
    QLineEdit edit(QStringLiteral("Text"));
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit)) return {};
    QStringList texts;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            texts = Captions(menu);
            menu->close();
        }
    });
    // Through the window, as the window system delivers it: a right-button
    // press there becomes the context menu event.
    QTest::mouseClick(edit.windowHandle(), Qt::RightButton, {}, edit.rect().center());
    return texts;
}

QStringList Texts(const QString& where)
{
    if (where == QLatin1String("message box")) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Plenzo"), QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        return Captions(&box);
    }
    if (where == QLatin1String("text field")) return LineEditContextMenu();
    QPrinter printer;
    std::unique_ptr<QDialog> dialog;
    if (where == QLatin1String("page setup")) dialog = std::make_unique<QPageSetupDialog>(&printer);
    else dialog = std::make_unique<QPrintDialog>(&printer);
    dialog->show();  // the print dialog builds its page on showing
    QStringList texts = Captions(dialog.get());
    dialog->hide();
    return texts;
}

}  // namespace

class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QLocale().language() != QLocale::German, "the test must run in a non-German locale");
        QVERIFY(fw::InstallQtTranslations());
    }

    void germanCaptions_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("message box buttons")
            << QStringLiteral("message box") << QStringList{"Abbrechen", "Ja", "Nein"};
        QTest::newRow("text field context menu")
            << QStringLiteral("text field")
            << QStringList{"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen", "Löschen",
                           "Alles auswählen"};
        QTest::newRow("page setup dialog")
            << QStringLiteral("page setup")
            << QStringList{"Seite einrichten", "Hochformat", "Querformat", "Seitengröße:", "Abbrechen"};
        QTest::newRow("print dialog")
            << QStringLiteral("print")
            << QStringList{"Drucken", "Eigenschaften", "Einstellungen >>", "Alles drucken", "Abbrechen"};
    }

    void germanCaptions()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, expected);
        const QStringList texts = Texts(where);
        for (const QString& text : expected)
            QVERIFY2(texts.contains(text), qPrintable(QStringLiteral("„%1“ fehlt in: %2").arg(text, texts.join(" | "))));
        for (const char* english : {"Cancel", "Print", "Page Setup", "Options >>", "Undo", "Paste", "Select All"})
            QVERIFY2(!texts.contains(QLatin1String(english)), english);
    }
};

QTEST_MAIN(TestQtTranslations)
#include "test_qttranslations.moc"
