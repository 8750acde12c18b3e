// A file's path put in a message by the core reads on the screen as the window itself
// shows the file's name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <string>

#include "objcomuns/cp1252.h"
#include "qt_app.h"
#include "shell/qt_user_interface.h"

namespace shelltest {
namespace {

using objcomuns::cp1252::FromSystemText;

TEST(ScreenText, APathThroughTheCoreReadsAsTheWindowShowsIt) {
    const std::string caminhos[] = {
        "/home/contador/remessa.txt",
        "/home/contador/Prestação de Contas/Março/execução fevereiro.txt",
        "/mnt/Kőszeg/Łódź 😀/€ – “x”.txt",
        "/tmp/A & B <b>1</b> &#337; &amp;.txt",
        // Bytes that are not UTF-8: a lone one, a cut sequence, an overlong form, another
        // system's code page.
        "/tmp/a\xC3" "b/\xE2\x82x/\xC0\xAF/Mar\xE7o.txt",
    };
    for (const std::string& caminho : caminhos) {
        EXPECT_EQ(shell::FromCore(FromSystemText(caminho)), QFile::decodeName(caminho.c_str())) << caminho;
    }
}

// The box of a file that cannot be opened shows its path as it is: the letters outside
// Windows-1252 as themselves and the markup characters as text, not markup.
TEST(ScreenText, ABoxShowsThePathItNamesAsItIs) {
    EnsureApplication();
    const std::string caminho = "/home/contador/Prestação ő/<b>remessa</b> & cia.txt";
    QString texto;
    Qt::TextFormat formato = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        QWidget* caixa = QApplication::activeModalWidget();
        ASSERT_NE(caixa, nullptr);
        if (const auto* rotulo = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            texto = rotulo->text();
            formato = rotulo->textFormat();
        }
        caixa->close();
    });
    shell::QtUserInterface tela;
    tela.ShowMessage(database::MessageKind::Error, "Não foi possível abrir o arquivo "_cp + FromSystemText(caminho));
    EXPECT_EQ(texto, QStringLiteral("Não foi possível abrir o arquivo /home/contador/Prestação ő/<b>remessa</b> & cia.txt"));
    EXPECT_EQ(formato, Qt::PlainText);
}

}  // namespace
}  // namespace shelltest
