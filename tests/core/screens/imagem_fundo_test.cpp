/*
 * Checks how a background picture is loaded, saved and deleted in the IMAGEMFUNDO table, for the
 * logged user and branch. Tests either insert rows directly or choose a file through a replaced
 * open dialog, call the function, then compare the colour shown on the label, the loaded flag, the
 * stored bytes and the row count. Solid-coloured pictures tell which row was picked. The login
 * values and the dialog are process-wide, so the fixture sets and resets them around each test.
 */
#include "core/screens/imagem_fundo.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/imagem_exibida_teste.h"
#include "support/imagens_teste.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace teste_core_screens_imagem_fundo_test {

namespace {

class ImagemFundo : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The functions receive no user or branch as arguments; the rows they pick follow these
        // login values.
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        ValoresLogin().FilialLogada = QStringLiteral("02");
    }
    void TearDown() override
    {
        // Removes the canned file choice, which would otherwise answer the dialogs of later tests.
        Registro<dialogoArquivo::Abridor>::registrar({});
        ValoresLogin() = TValoresLogin();
    }

    TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }

    // Bypasses the save function, so a test can place rows that saving would not produce, such as
    // an old BMP or another branch's picture.
    void gravarLinha(const QString& usuario, const QString& filial, const QByteArray& dados)
    {
        TSQLQuery q(conexao());
        q.SQL() << QStringLiteral("INSERT INTO IMAGEMFUNDO (USUARIO, CODEMPRESA, IMAGEM) VALUES (:U, :E, :I)");
        q.ParamByName(QStringLiteral("U")).SetAsString(usuario);
        q.ParamByName(QStringLiteral("E")).SetAsString(filial);
        q.ParamByName(QStringLiteral("I")).SetAsBlob(dados);
        q.ExecSQL();
    }

    QByteArray guardada(const QString& usuario, const QString& filial)
    {
        return banco
            .valor(QStringLiteral("SELECT IMAGEM FROM IMAGEMFUNDO WHERE USUARIO = '%1' AND CODEMPRESA = '%2'")
                       .arg(usuario, filial))
            .toByteArray();
    }

    int linhas() { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM IMAGEMFUNDO")).toInt(); }

    // The path is captured by value because the opener runs later, after the caller's string may
    // be gone. Whatever the request asks for, it gets this file.
    void escolher(const QString& arquivo)
    {
        Registro<dialogoArquivo::Abridor>::registrar([arquivo](const dialogoArquivo::PedidoAbrir&) { return arquivo; });
    }

    QLabel tela;
    bool carregada = false;
    DialogosRoteirizados dialogos;
    QTemporaryDir pasta;
};

TEST_F(ImagemFundo, SemImagemPropriaMostraADeTodosEApagarNaoRemoveNada)
{
    // A row of user "ALL" with no branch serves as the fallback for a user without a picture.
    gravarLinha(QStringLiteral("ALL"), QString(), imagemDeTeste(Qt::red, "JPEG"));
    PCarregaImagemFundo(conexao(), &tela, carregada);
    EXPECT_EQ(corExibida(tela), QStringLiteral("vermelho"));
    EXPECT_TRUE(carregada);
    // Deleting clears the label and the flag, but the shared row stays, as the count of 1 shows.
    PApagaImagemFundo(conexao(), &tela, carregada);
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(corExibida(tela), QStringLiteral("nada"));
    EXPECT_FALSE(carregada);
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

TEST_F(ImagemFundo, PorFilialMostraApagaESubstituiAImagemDaFilialLogada)
{
    // Red for branch 01 and green for branch 02: seeing green proves the logged branch was
    // preferred over the user's other row.
    gravarLinha(QStringLiteral("JOAO"), QStringLiteral("01"), imagemDeTeste(Qt::red, "JPEG"));
    gravarLinha(QStringLiteral("JOAO"), QStringLiteral("02"), imagemDeTeste(Qt::green, "JPEG"));
    PCarregaImagemFundo(conexao(), &tela, carregada);
    EXPECT_EQ(corExibida(tela), QStringLiteral("verde"));

    const QString bmp = pasta.filePath(QStringLiteral("fundo.bmp"));
    QFile f(bmp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(imagemDeTeste(Qt::blue, "BMP"));
    f.close();
    escolher(bmp);
    PGravaImagemFundo(conexao(), &tela, carregada);
    EXPECT_EQ(corExibida(tela), QStringLiteral("azul"));
    // Still two rows: the save replaced the picture of branch 02 instead of adding one.
    EXPECT_EQ(linhas(), 2);
    // FF D8 are the opening bytes of a JPEG, so the chosen BMP was converted before being stored.
    EXPECT_TRUE(guardada(QStringLiteral("JOAO"), QStringLiteral("02")).startsWith("\xFF\xD8"));  // a JPEG
    EXPECT_EQ(corExibida(tela), QStringLiteral("azul"));

    PApagaImagemFundo(conexao(), &tela, carregada);
    EXPECT_EQ(linhas(), 1);
    // The delete is limited to the logged branch; the picture of branch 01 must survive it.
    EXPECT_FALSE(guardada(QStringLiteral("JOAO"), QStringLiteral("01")).isEmpty());
    PCarregaImagemFundo(conexao(), &tela, carregada);  // no row of branch 02: the user's other picture
    EXPECT_EQ(corExibida(tela), QStringLiteral("vermelho"));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

TEST_F(ImagemFundo, JpegGuardaOsBytesDoArquivoENovaLinhaDaFilial)
{
    const QByteArray jpeg = imagemDeTeste(Qt::green, "JPEG");
    const QString arquivo = pasta.filePath(QStringLiteral("fundo.jpg"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(jpeg);
    f.close();
    escolher(arquivo);
    PGravaImagemFundo(conexao(), &tela, carregada);
    // Unlike a BMP, a JPEG is stored byte for byte, without the loss of encoding it again.
    EXPECT_EQ(guardada(QStringLiteral("JOAO"), QStringLiteral("02")), jpeg);
    EXPECT_TRUE(carregada);

    // Cancelled, or a file that is no picture: nothing stored.
    escolher(QStringLiteral("  "));
    PGravaImagemFundo(conexao(), &tela, carregada);
    // Opening for writing truncates the file, so the same .jpg name now holds plain text and the
    // content, not the extension, decides.
    f.open(QIODevice::WriteOnly);
    f.write("isto nao e imagem");
    f.close();
    escolher(arquivo);
    // The earlier save left the flag true; it is lowered so that a failed save raising it would be
    // noticed.
    carregada = false;
    PGravaImagemFundo(conexao(), &tela, carregada);
    // Exactly one text: the cancelled choice before it was silent.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Atenção: Ocorreu um erro ao tentar carregar a imagem de fundo!")});
    EXPECT_FALSE(carregada);
    EXPECT_EQ(guardada(QStringLiteral("JOAO"), QStringLiteral("02")), jpeg);
    EXPECT_EQ(linhas(), 1);
}

TEST_F(ImagemFundo, BitmapAntigoEMostradoComAviso)
{
    // Saving converts to JPEG, so a BMP row has to be inserted directly. It is still shown,
    // together with an information message.
    gravarLinha(QStringLiteral("JOAO"), QStringLiteral("02"), imagemDeTeste(Qt::blue, "BMP"));
    PCarregaImagemFundo(conexao(), &tela, carregada);
    EXPECT_EQ(corExibida(tela), QStringLiteral("azul"));
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(QStringLiteral("Você está usando um plano de fundo com formato antigo.")));
}

TEST_F(ImagemFundo, SemAColunaDaFilial)
{
    // Without the branch column the functions must work by user alone.
    banco.executar(QStringLiteral("ALTER TABLE IMAGEMFUNDO DROP CODEMPRESA"));
    const QString arquivo = pasta.filePath(QStringLiteral("fundo.jpg"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(imagemDeTeste(Qt::red, "JPEG"));
    f.close();
    escolher(arquivo);
    PGravaImagemFundo(conexao(), &tela, carregada);
    // A second save has to update the user's row; inserting again would make the count 2.
    PGravaImagemFundo(conexao(), &tela, carregada);  // the same row again
    EXPECT_EQ(linhas(), 1);
    // Empties the label so the red seen next comes from the load and not from the save.
    tela.clear();
    PCarregaImagemFundo(conexao(), &tela, carregada);
    EXPECT_EQ(corExibida(tela), QStringLiteral("vermelho"));
    PApagaImagemFundo(conexao(), &tela, carregada);
    EXPECT_EQ(linhas(), 0);
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

TEST(ImagemFundoAjuste, AlternaEsticada)
{
    QLabel tela;
    QAction item(QStringLiteral("Ampliar Imagem"));
    // One call flips both the menu item's check mark and the label's scaling; a second call undoes
    // it.
    PAlternaAjusteImagemFundo(&tela, &item);
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(tela.hasScaledContents());
    PAlternaAjusteImagemFundo(&tela, &item);
    EXPECT_FALSE(tela.hasScaledContents());
}

}  // namespace

}  // namespace teste_core_screens_imagem_fundo_test
