// The application object hands Qt nothing of the command line but the program's name: none
// of Qt's own options takes effect, and nothing named on the command line is read.

#include "gui/anwendung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QStyle>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

/// Shown as text where a check fails.
void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }

namespace {

/// A command line as main receives it.
class TKommandozeile {
public:
    explicit TKommandozeile(std::vector<std::string> teile) : teile(std::move(teile))
    {
        for (std::string& t : this->teile)
            zeiger.push_back(t.data());
        zeiger.push_back(nullptr);
    }
    int& argc()
    {
        anzahl = int(zeiger.size()) - 1;
        return anzahl;
    }
    char** argv() { return zeiger.data(); }

private:
    std::vector<std::string> teile;
    std::vector<char*> zeiger;
    int anzahl = 0;
};

} // namespace

TEST(ApplicationTest, QtOptionsTakeNoEffect)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString stil = ordner.filePath("stil.qss");
    {
        QFile datei(stil);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("QWidget { background: red; font-size: 40px; }");
    }
    // Each of these would change the program if Qt saw it; -platform would even stop it
    // from starting.
    TKommandozeile zeile({"/usr/bin/quorbel", "-reverse", "-stylesheet", stil.toStdString(),
                          "-qwindowtitle", "Fremder Titel", "-style", "windows", "-qwindowgeometry",
                          "100x100+0+0", "-platform", "gibtesnicht", "--", "weiteres"});
    TApplication anwendung(zeile.argc(), zeile.argv());

    EXPECT_EQ(QCoreApplication::arguments(), QStringList{"/usr/bin/quorbel"});
    EXPECT_EQ(TApplication::Title(), "quorbel");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(qApp->styleSheet(), QString());
    EXPECT_NE(QApplication::style()->name(), QStringLiteral("windows"));

    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Suchbaum-Demonstration"));
    fenster.resize(500, 400);
    fenster.show();
    ASSERT_NE(fenster.windowHandle(), nullptr);
    EXPECT_EQ(fenster.windowHandle()->title(), QStringLiteral("Suchbaum-Demonstration"));
    EXPECT_EQ(fenster.size(), QSize(500, 400));
    EXPECT_EQ(fenster.layoutDirection(), Qt::LeftToRight);
}

// The desktop finds the program's launcher by the desktop file name the application sets.
TEST(ApplicationTest, NamesItsLauncher)
{
    TKommandozeile zeile({"quorbel"});
    TApplication anwendung(zeile.argc(), zeile.argv());
    const QString launcher = QStringLiteral(QUORBEL_QUELLEN "/packaging/") +
                             QGuiApplication::desktopFileName() + ".desktop";
    EXPECT_TRUE(QFile::exists(launcher)) << launcher.toStdString();
}

// Started with no command line at all, the program still has its name as its title.
TEST(ApplicationTest, WithoutAnyArgument)
{
    int keine = 0;
    TApplication anwendung(keine, nullptr);
    EXPECT_EQ(TApplication::Title(), "quorbel");
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{"quorbel"});
}
