/*
 * Drives the product picture dialog through its real buttons against a test database, checking
 * what is shown, what ends up in PRODIMG and what Executa hands back. A fake register supplies the
 * mode and product code, and the modal loop is replaced by a script that the test passes to
 * executar. The file picker is replaced too: arquivoEscolhido writes a file and makes the next
 * load click pick it. Both replacements sit in shared registries, so they must be set before the
 * click or call that uses them and cleared when the test ends. Warnings the dialog raises are
 * collected in dialogos and compared as text.
 */
#include "model/produto/cadastro/screens/prod_fot.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/imagem_exibida_teste.h"
#include "support/imagens_teste.h"

#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_cadastro_screens_prod_fot_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Plays the register that opened the dialog. Tests change the fields after the dialog is built and
// before executar, which works because the dialog reads them through the interface when it runs.
// The code may be short: "1" is shown as 000001.
struct CadastroFalso : ICadastroProdutoFoto {
    QString modo = QStringLiteral("A");
    QString codigo = QStringLiteral("1");
    QString ModoCadastro() const override { return modo; }
    QString CodigoProduto() const override { return codigo; }
};

// Products 000001 (a red JPEG picture) and 000002 (none); the default
// picture is a blue bitmap. The dialog runs on the main window's connection.
class FotoProduto : public TesteComBanco {
protected:
    // The connection comes first because gravar writes through it and the dialog finds it in the
    // registry. The dialog itself is a fixture member, so it is already constructed when this runs
    // and must not need the connection before Executa.
    void SetUp() override
    {
        conexao = banco.novaConexao();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(conexao.get());
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'PARAFUSO')"));
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'PORCA')"));
        gravar(QStringLiteral("000001"), imagemDeTeste(Qt::red, "JPEG"));
        gravar(QStringLiteral("ZZZZZZ"), imagemDeTeste(Qt::blue, "BMP"));
    }
    // The registered functions refer to the fixture and to locals of the test, and the registry
    // holds a plain pointer to conexao. All three are reset here, while the fixture still exists,
    // so that a later test cannot reach them.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<dialogoArquivo::Abridor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
    }

    // The picture is bound as a blob parameter, so its bytes reach the table unchanged and can
    // later be compared byte for byte. No PRODUTO row is needed, which lets tests store the
    // default picture and a picture without a product.
    void gravar(const QString& codigo, const QByteArray& foto)
    {
        TSQLQuery q(conexao.get());
        q.SQL() << QStringLiteral("INSERT INTO PRODIMG (CODPROD, FOTO) VALUES (:C, :F)");
        q.ParamByName(QStringLiteral("C")).SetAsString(codigo);
        q.ParamByName(QStringLiteral("F")).SetAsBlob(foto);
        q.ExecSQL();
    }
    // A null result can mean a missing row as well as a null FOTO, so a test that must tell them
    // apart also counts the rows.
    QVariant guardada(const char* codigo) const
    {
        return banco.valor(QStringLiteral("SELECT FOTO FROM PRODIMG WHERE CODPROD = '%1'").arg(QLatin1String(codigo)));
    }
    // The dialog run by Executa, driven by the test while it is open.
    QByteArray executar(const QByteArray& imagem, const std::function<void(TFProdFot&)>& roteiro)
    {
        // The script runs inside Executa, before it returns, so it may use the test's locals by
        // reference. Accepted is returned whatever the script clicked; the picture handed back
        // therefore follows from what was stored in the dialog, not from this code.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            roteiro(static_cast<TFProdFot&>(d));
            return int(QDialog::Accepted);
        });
        return tela.Executa(imagem);
    }
    // The open-picture dialog answers with a file of that name and content.
    void arquivoEscolhido(const QString& nome, const QByteArray& conteudo)
    {
        // The file goes into the test's own folder. Name and content are independent, so a test
        // can pair a valid picture with an unsuitable name.
        const QString caminho = banco.pasta().caminho() + QLatin1Char('/') + nome;
        QFile f(caminho);
        // In a helper, ASSERT leaves just the helper: the test goes on with the previously
        // registered picker.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        // The path is captured by value because the function is called later, at the click, when
        // this local is gone. The filter is kept for the test to check afterwards.
        Registro<dialogoArquivo::Abridor>::registrar([caminho, this](const dialogoArquivo::PedidoAbrir& p) {
            filtro = p.Filtro;
            return caminho;
        });
    }

    std::unique_ptr<TSQLConnection> conexao;
    DialogosRoteirizados dialogos;
    // Must stay declared before tela, whose initializer takes its address; members are destroyed
    // in reverse order, so the dialog also goes first.
    CadastroFalso cadastro;
    TFProdFot tela{&cadastro};
    QString filtro;
};

TEST_F(FotoProduto, MostraAImagemJpegDoProdutoSemMensagem)
{
    // No picture is passed in, so the red one can only come from PRODIMG. With nothing changed
    // yet, store and cancel are both disabled.
    executar({}, [&](TFProdFot& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Inclusão de Imagens de Produtos"));
        EXPECT_EQ(t.CodProd->text(), QStringLiteral("000001"));
        EXPECT_FALSE(t.CodProd->isEnabled());
        EXPECT_EQ(t.DescProd->text(), QStringLiteral("PARAFUSO"));
        EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("vermelho"));
        EXPECT_TRUE(t.BtSelecImg->isEnabled());
        EXPECT_TRUE(t.BtRemover->isEnabled());
        EXPECT_FALSE(t.BtGravar->isEnabled());
        EXPECT_FALSE(t.BtCancelar->isEnabled());
    });
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(FotoProduto, EmConsultaSoMostra)
{
    // The same dialog object is run twice, so the mode has to be applied again at each Executa
    // rather than once at construction.
    for (const char* modo : {"C", "P"}) {
        cadastro.modo = QLatin1String(modo);
        executar({}, [&](TFProdFot& t) {
            EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("vermelho"));
            EXPECT_FALSE(t.BtSelecImg->isEnabled()) << modo;
            EXPECT_FALSE(t.BtRemover->isEnabled()) << modo;
            EXPECT_FALSE(t.BtFigPadrao->isEnabled()) << modo;
        });
    }
}

TEST_F(FotoProduto, GravarDepoisDeRemoverApagaAImagem)
{
    // A non-empty picture is passed in so that the empty result is telling: after a stored removal
    // Executa returns nothing, not the picture it was given.
    const QByteArray devolvida = executar(QByteArray("anterior"), [&](TFProdFot& t) {
        QTest::mouseClick(t.BtRemover, Qt::LeftButton);
        EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("nada"));
        EXPECT_FALSE(t.BtRemover->isEnabled());
        // Removing counts as a change waiting to be stored, which is why the store button comes
        // alive with an empty picture.
        EXPECT_TRUE(t.BtGravar->isEnabled());
        QTest::mouseClick(t.BtGravar, Qt::LeftButton);
        EXPECT_FALSE(t.BtGravar->isEnabled());
        EXPECT_FALSE(t.BtCancelar->isEnabled());
    });
    EXPECT_TRUE(guardada("000001").isNull());
    // Shows that the row itself is gone, not merely its FOTO set to null.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PRODIMG WHERE CODPROD = '000001'")).toInt(), 0);
    EXPECT_TRUE(devolvida.isEmpty());
}

TEST_F(FotoProduto, CarregarEGravarGuardaOArquivoComoEle)
{
    // Kept as bytes because both the table and the result must match the file exactly; a
    // re-encoded picture could look the same and still fail.
    const QByteArray bmp = imagemDeTeste(Qt::green, "BMP");
    cadastro.codigo = QStringLiteral("2");
    const QByteArray devolvida = executar(QByteArray("anterior"), [&](TFProdFot& t) {
        EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("nada"));
        EXPECT_FALSE(t.BtRemover->isEnabled());
        // The content is a genuine JPEG, so the refusal comes from the name: the mixed-case "Jpg"
        // is rejected, while ".jpg" and ".JPG" are accepted in other tests.
        arquivoEscolhido(QStringLiteral("foto.Jpg"), imagemDeTeste(Qt::red, "JPEG"));
        QTest::mouseClick(t.BtSelecImg, Qt::LeftButton);
        EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("nada"));
        arquivoEscolhido(QStringLiteral("foto.bmp"), bmp);
        QTest::mouseClick(t.BtSelecImg, Qt::LeftButton);
        EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("verde"));
        EXPECT_TRUE(t.BtGravar->isEnabled());
        EXPECT_TRUE(t.BtCancelar->isEnabled());
        EXPECT_TRUE(t.BtRemover->isEnabled());
        QTest::mouseClick(t.BtGravar, Qt::LeftButton);
    });
    EXPECT_EQ(filtro, QStringLiteral("All (*.jpg;*.bmp)|*.jpg;*.bmp|Jpeg|*.jpg|Bmp|*.bmp"));
    // A single message for two loads and one store: the bmp was loaded and stored silently.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O arquivo selecionado não é uma imagem do tipo jpg ou bmp.")));
    EXPECT_EQ(guardada("000002").toByteArray(), bmp);
    EXPECT_EQ(devolvida, bmp);

    // Loaded again but not stored: the register keeps its own picture, and
    // Cancelar brings the stored one back.
    const QByteArray semGravar = executar(QByteArray("anterior"), [&](TFProdFot& t) {
        arquivoEscolhido(QStringLiteral("outra.jpg"), imagemDeTeste(Qt::red, "JPEG"));
        QTest::mouseClick(t.BtSelecImg, Qt::LeftButton);
        EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("vermelho"));
        QTest::mouseClick(t.BtCancelar, Qt::LeftButton);
        EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("verde"));
        EXPECT_FALSE(t.BtCancelar->isEnabled());
    });
    EXPECT_EQ(semGravar, QByteArray("anterior"));
    EXPECT_EQ(guardada("000002").toByteArray(), bmp);
}

TEST_F(FotoProduto, ImagemPadraoSubstituidaDeQualquerProduto)
{
    const QByteArray jpeg = imagemDeTeste(Qt::green, "JPEG");
    executar({}, [&](TFProdFot& t) {
        // Switches the open dialog from product 000001 to the default picture. ZZZZZZ has no
        // PRODUTO row, so its description is a fixed text and no "not found" message may appear.
        QTest::mouseClick(t.BtFigPadrao, Qt::LeftButton);
        EXPECT_EQ(t.CodProd->text(), QStringLiteral("ZZZZZZ"));
        EXPECT_EQ(t.DescProd->text(), QStringLiteral("Imagem Padrão"));
        EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("azul"));
        EXPECT_EQ(t.BtFigPadrao->toolTip(), QStringLiteral("Seleciona uma Imagem padrão para os produtos sem imagens"));
        arquivoEscolhido(QStringLiteral("padrao.JPG"), jpeg);
        QTest::mouseClick(t.BtSelecImg, Qt::LeftButton);
        QTest::mouseClick(t.BtGravar, Qt::LeftButton);
    });
    EXPECT_EQ(guardada("ZZZZZZ").toByteArray(), jpeg);
    // The product from which the default was reached keeps its own picture.
    EXPECT_EQ(guardada("000001").toByteArray(), imagemDeTeste(Qt::red, "JPEG"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(FotoProduto, CodigoSemProdutoPerdeAImagem)
{
    gravar(QStringLiteral("000009"), imagemDeTeste(Qt::red, "JPEG"));
    cadastro.codigo = QStringLiteral("9");
    executar({}, [&](TFProdFot& t) { EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("nada")); });
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código não encontrado na tabela de produtos!")));
    // The script clicked nothing, so merely opening the dialog for a code missing from PRODUTO
    // deletes its stray picture.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PRODIMG WHERE CODPROD = '000009'")).toInt(), 0);
}

TEST_F(FotoProduto, ImagemQueNaoSeLeEhAvisada)
{
    gravar(QStringLiteral("000002"), QByteArray("isto nao e uma imagem"));
    cadastro.codigo = QStringLiteral("000002");
    executar({}, [&](TFProdFot& t) { EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("nada")); });
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não foi possível carregar a imagem!")));
}

TEST_F(FotoProduto, ProdutoEmInclusaoRecebeAImagemSemGravarNada)
{
    // A product still being included has no code to store under, so the picture travels through
    // Executa's argument and result instead of the table.
    cadastro.modo = QStringLiteral("I");
    const QByteArray jpeg = imagemDeTeste(Qt::green, "JPEG");
    const QByteArray devolvida = executar(imagemDeTeste(Qt::red, "JPEG"), [&](TFProdFot& t) {
        EXPECT_EQ(t.CodProd->text(), QString());
        EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("vermelho"));
        arquivoEscolhido(QStringLiteral("nova.jpg"), jpeg);
        QTest::mouseClick(t.BtSelecImg, Qt::LeftButton);
        QTest::mouseClick(t.BtCancelar, Qt::LeftButton);
        EXPECT_EQ(corExibida(*t.Imagem), QStringLiteral("vermelho"));
        // The picker registered above is still in place, so this click loads the same file again
        // after the cancel.
        QTest::mouseClick(t.BtSelecImg, Qt::LeftButton);
        QTest::mouseClick(t.BtGravar, Qt::LeftButton);
    });
    EXPECT_EQ(devolvida, jpeg);
    // These are the two rows from SetUp, 000001 and ZZZZZZ; storing added none.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PRODIMG")).toInt(), 2);
}

// A write that fails keeps the stored picture and is told, instead of the
// dialog handing its picture on as stored.
TEST_F(FotoProduto, FalhaAoGravarEhAvisadaENadaSePerde)
{
    banco.executar(QStringLiteral("CREATE EXCEPTION E_SEM_FOTO 'sem foto'"));
    // Refuses inserts alone. Product 000001 already has a row, so the failure shows that replacing
    // a picture involves an insert; anything done to the old row before it must not persist.
    banco.executar(QStringLiteral("CREATE TRIGGER PRODIMG_RECUSA FOR PRODIMG BEFORE INSERT AS BEGIN "
                                  "EXCEPTION E_SEM_FOTO; END"));
    // The dialog runs here on a connection opened after the trigger was created, not on the one
    // from SetUp.
    auto outra = banco.novaConexao();
    Registro<TFrmBasico::TConexaoPrincipal>::registrar(outra.get());
    const QByteArray devolvida = executar(QByteArray("anterior"), [&](TFProdFot& t) {
        arquivoEscolhido(QStringLiteral("nova.jpg"), imagemDeTeste(Qt::green, "JPEG"));
        QTest::mouseClick(t.BtSelecImg, Qt::LeftButton);
        QTest::mouseClick(t.BtGravar, Qt::LeftButton);
        // The change is still pending after the failure, so the user can try again.
        EXPECT_TRUE(t.BtGravar->isEnabled());
    });
    EXPECT_EQ(devolvida, QByteArray("anterior"));
    // ASSERT rather than EXPECT, because the next line reads the first entry and needs it to
    // exist.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    // Just the start is compared; what follows the line break is left open.
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(QStringLiteral("Não foi possível gravar a imagem!\r")));
    EXPECT_EQ(guardada("000001").toByteArray(), imagemDeTeste(Qt::red, "JPEG"));
}

}  // namespace

}  // namespace teste_model_produto_cadastro_screens_prod_fot_test
