// Qt's own texts follow the system's language (LANG, set by CTest for each
// run of this program): in Italian where it is Italian, as the window's
// captions are; the program's own error texts stay as they are in every
// language.
#include <QLineEdit>
#include <QMenu>
#include <cstdlib>
#include <memory>
#include <string>

#include "WindowFixture.h"
#include "qt/QtAccess.h"

TEST_F(WindowTest, QtsOwnTextsAreInTheSystemsLanguageAndTheErrorTextsStay)
{
    const char* language = std::getenv("LANG");
    const bool italian = language != nullptr && std::string(language).rfind("it", 0) == 0;
    OpenWindow();
    auto* field = static_cast<QLineEdit*>(WidgetOf(*form->Edit3));
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QStringList texts;  // without their shortcuts
    for (const QAction* action : menu->actions())
        texts << action->text().section(QLatin1Char('\t'), 0, 0);
    SCOPED_TRACE(texts.join(QStringLiteral(" | ")).toStdString());
    EXPECT_EQ(texts.contains(QStringLiteral("&Copia")), italian);
    EXPECT_EQ(texts.contains(QStringLiteral("&Copy")), !italian);

    Type(form->Edit3, "abc");
    Click(form->Button1);
    EXPECT_EQ(errors, std::vector<std::string>{"'abc' is not a valid integer value."});
}
