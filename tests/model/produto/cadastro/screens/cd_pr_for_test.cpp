// The product and supplier codes register driven headless: a product's
// suppliers typed in the grid, checked and saved, alteration, exclusion,
// the B2B rule on supplier codes and the grade column.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/screens/dialogo_modal.h"
#include "model/produto/cadastro/screens/cd_pr_for.h"
#include "params/parametros_bo.h"
#include "support/banco_dbmovanta.h"
#include "support/conexao_parametros.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_model_produto_cadastro_screens_cd_pr_for_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Seeds products, suppliers and relations, registers the connection and session the screen works
// with, and opens the screen as the active window. Tests choose a mode, enter a product, type into
// the grid and then compare three things: the cells, the dialogs raised in order, and the rows
// left in RELPRFO.
class CdPrFor : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        // Each product stands for one case: 000012 is active with main supplier 000055 but no
        // relation yet, 000020 has GRADE 1, 000030 receives two relation rows below, and 000040 is
        // inactive.
        const char* produtos[] = {
            "('000012', 'PORCA', 'S', 'N', '000055', 0)",   "('000020', 'CAMISA', 'S', 'N', NULL, 1)",
            "('000030', 'OUTRO', 'S', 'N', NULL, 0)",       "('000040', 'PARADO', 'N', 'N', NULL, 0)",
        };
        for (const char* p : produtos)
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, PRODBLOQUEADO, PRINCIPALFORNEC, GRADE) "
                                          "VALUES ") + QLatin1String(p));
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000055', 'ACME', 'S')");
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000066', 'BETA', 'S')");
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000077', 'VELHO', 'N')");
        // Both rows of 000030 carry '.' instead of 'S', so neither is the main supplier and either
        // may be deleted. Its pair of supplier 000055 and code X-1 is also what the B2B test
        // collides with.
        banco.executar("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) VALUES ('000030', '000055', '.', 'X-1')");
        banco.executar("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) VALUES ('000030', '000066', '.', 'Y-2')");
        banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0007', 'AZUL')");
        // Only grade 0007 is tied to 000020, which lets the grade test type one code that is
        // refused and one that is accepted.
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000020', '0007', 'S')");
        banco.executar("UPDATE PARACAD SET CODEMPRESAPROD = 'N'");
        banco.executar("UPDATE PARAPESQ SET CHAVE1 = 'Código Produto', CHAVE2 = 'Referência', CHAVE3 = ''");
        cn = banco.novaConexao();
        // The registry receives a raw pointer while cn keeps ownership, so it is registered before
        // the screen is built and cleared in TearDown before cn dies with the fixture.
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        tela = new TFCdPrFor;
        mostrarAtiva(*tela);
    }
    void TearDown() override
    {
        // The screen goes first, while its connection and session still exist. If it has already
        // been destroyed, the QPointer is null and the delete does nothing.
        delete tela.data();
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        TSessao::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }

    // Setting the text alone is not the user's confirmation; Enter is what makes the screen check
    // the code, so "12" comes back as "000012".
    void entrarProduto(const QString& Codigo)
    {
        tela->CodProd->setFocus();
        tela->CodProd->setText(Codigo);
        QTest::keyClick(tela->CodProd, Qt::Key_Return);
    }
    // Types into a cell of the grid and confirms it with Enter.
    void digitar(int Linha, int Coluna, const QString& Texto)
    {
        QTableWidget* g = tela->GridFornecedor;
        g->setFocus();
        g->setCurrentCell(Linha, Coluna);
        // A cell that was never filled has no item and item() returns null, so one is created
        // before its text is set.
        if (!g->item(Linha, Coluna))
            g->setItem(Linha, Coluna, new QTableWidgetItem);
        g->item(Linha, Coluna)->setText(Texto);
        QTest::keyClick(g, Qt::Key_Return);
    }
    // A missing item reads as an empty string, so an isEmpty check holds for a cleared cell and
    // for one never filled.
    QString celula(int Linha, int Coluna) const
    {
        auto* item = tela->GridFornecedor->item(Linha, Coluna);
        return item ? item->text() : QString();
    }
    // Returns one string per stored row, as supplier, main flag, reference and grade joined by
    // bars: "000066|.|G-1|0007". COALESCE is needed because a null CODGRADE would turn the whole
    // concatenation null; without a grade the string just ends in a bar. The ORDER BY gives
    // ElementsAre a fixed sequence.
    QStringList gravadas(const char* CodProd) const
    {
        QStringList linhas;
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT CODFORNEC || '|' || PRINCIPAL || '|' || CODPRODFORNEC || '|' || "
                                  "COALESCE(CODGRADE, '') FROM RELPRFO WHERE CODPROD = '%1' ORDER BY CODFORNEC, CODPRODFORNEC")
                       .arg(QLatin1String(CodProd));
        for (q.Open(); !q.Eof(); q.Next())
            linhas << q.Fields(0).AsString();
        return linhas;
    }

    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
    QPointer<TFCdPrFor> tela;
};

}  // namespace

TEST_F(CdPrFor, InclusaoDosFornecedoresDeUmProduto)
{
    // focusWidget() may be null when nothing in the window has focus, and the key then goes to the
    // window itself.
    QWidget* foco = tela->focusWidget();
    QTest::keyClick(foco ? foco : tela.data(), Qt::Key_F2);
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    entrarProduto(QStringLiteral("12"));
    EXPECT_EQ(tela->CodProd->text(), QStringLiteral("000012"));
    EXPECT_EQ(tela->MostraProduto->text(), QStringLiteral("PORCA"));
    EXPECT_EQ(tela->focusWidget(), tela->GridFornecedor);

    digitar(0, TFCdPrFor::ColFornecedor, QStringLiteral("55"));
    EXPECT_EQ(celula(0, TFCdPrFor::ColFornecedor), QStringLiteral("000055"));
    EXPECT_EQ(celula(0, TFCdPrFor::ColNome), QStringLiteral("ACME"));
    // 000055 is the PRINCIPALFORNEC seeded for this product, hence the S; supplier 000066, added
    // further down, is saved with '.'.
    EXPECT_EQ(celula(0, TFCdPrFor::ColPrincipal), QStringLiteral("S"));
    EXPECT_EQ(tela->GridFornecedor->currentColumn(), TFCdPrFor::ColReferencia);
    digitar(0, TFCdPrFor::ColReferencia, QStringLiteral("ABC"));
    // Enter on the reference completes the row here, so a second row opens and becomes the current
    // one.
    EXPECT_EQ(tela->GridFornecedor->rowCount(), 2);
    EXPECT_EQ(tela->GridFornecedor->currentRow(), 1);

    // The same supplier and reference again; then an inactive supplier.
    digitar(1, TFCdPrFor::ColFornecedor, QStringLiteral("55"));
    // The duplicate is judged on supplier and reference together, so it shows only once the
    // reference is confirmed, and it is the reference that gets cleared.
    digitar(1, TFCdPrFor::ColReferencia, QStringLiteral("ABC"));
    EXPECT_TRUE(celula(1, TFCdPrFor::ColReferencia).isEmpty());
    digitar(1, TFCdPrFor::ColFornecedor, QStringLiteral("77"));
    EXPECT_TRUE(celula(1, TFCdPrFor::ColFornecedor).isEmpty());
    // ElementsAre requires exactly these dialogs in this order, which also proves that the valid
    // entries before them raised none.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Fornecedor e referência já cadastrados para este produto."),
                                               QStringLiteral("Fornecedor desativado.")));
    digitar(1, TFCdPrFor::ColFornecedor, QStringLiteral("66"));
    digitar(1, TFCdPrFor::ColReferencia, QStringLiteral("B-9"));

    QTest::mouseClick(tela->BtOk, Qt::LeftButton);
    EXPECT_THAT(gravadas("000012"), ElementsAre(QStringLiteral("000055|S|ABC|"), QStringLiteral("000066|.|B-9|")));
    // The mode stays for the next product.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_TRUE(tela->CodProd->text().isEmpty());

    // A product that has its relation already is refused in inclusion.
    dialogos.limpar();
    entrarProduto(QStringLiteral("30"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Já existe uma relação de fornecedores cadastrada para este produto.")));
    EXPECT_TRUE(tela->CodProd->text().isEmpty());

    // Nothing in the grid: nothing to save.
    dialogos.limpar();
    // Product 000020 has no relation, so inclusion accepts it without a message; the refusal comes
    // only from Ok with an empty grid.
    entrarProduto(QStringLiteral("20"));
    QTest::mouseClick(tela->BtOk, Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("É necessário incluir pelo menos um fornecedor para gravar a relação.")));
    EXPECT_THAT(gravadas("000020"), IsEmpty());
}

// Alteration needs an active product that already has a relation. The three codes fail one
// condition each: 999 does not exist, 40 is inactive, and 12 has no suppliers. Product 12 is the
// very one that inclusion accepts.
TEST_F(CdPrFor, ProdutoRecusado)
{
    tela->BtAltClick();
    entrarProduto(QStringLiteral("999"));
    entrarProduto(QStringLiteral("40"));
    entrarProduto(QStringLiteral("12"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Código não cadastrado."), QStringLiteral("Produto desativado."),
                            QStringLiteral("Não existe relação de fornecedores cadastrada para este produto.")));
}

// Deletes the first of two grid rows and saves. Only the Y-2 row may remain in the table, so
// saving must drop a stored row that is no longer in the grid.
TEST_F(CdPrFor, AlteracaoRegravaSemALinhaExcluida)
{
    tela->BtAltClick();
    entrarProduto(QStringLiteral("30"));
    ASSERT_EQ(tela->GridFornecedor->rowCount(), 2);
    EXPECT_EQ(celula(1, TFCdPrFor::ColNome), QStringLiteral("BETA"));
    tela->GridFornecedor->setFocus();
    tela->GridFornecedor->setCurrentCell(0, TFCdPrFor::ColFornecedor);
    // The answer has to be in place before the key, because the confirmation is raised while
    // Delete is being handled.
    dialogos.responder(true);
    QTest::keyClick(tela->GridFornecedor, Qt::Key_Delete);
    ASSERT_EQ(tela->GridFornecedor->rowCount(), 1);
    tela->BtOkClick();
    EXPECT_THAT(gravadas("000030"), ElementsAre(QStringLiteral("000066|.|Y-2|")));
}

TEST_F(CdPrFor, PrincipalNaoSeExclui)
{
    banco.executar("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) VALUES ('000012', '000055', 'S', 'P-1')");
    tela->BtAltClick();
    entrarProduto(QStringLiteral("12"));
    tela->GridFornecedor->setFocus();
    tela->GridFornecedor->setCurrentCell(0, TFCdPrFor::ColFornecedor);
    // The user answers yes, so it is the rule on the main supplier, and not a refused
    // confirmation, that keeps the row.
    dialogos.responder(true);
    QTest::keyClick(tela->GridFornecedor, Qt::Key_Delete);
    EXPECT_EQ(celula(0, TFCdPrFor::ColFornecedor), QStringLiteral("000055"));
    // The order shows that the question comes first and the main supplier check runs only after a
    // yes.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Tem certeza que deseja excluir este registro?"),
                                               QStringLiteral("Principal fornecedor não pode ser excluído.")));
}

TEST_F(CdPrFor, CodigoDoFornecedorComIntegracaoB2B)
{
    // Without the integration another product may use the same code.
    tela->BtIncClick();
    entrarProduto(QStringLiteral("12"));
    digitar(0, TFCdPrFor::ColFornecedor, QStringLiteral("55"));
    // Product 000030 already uses X-1 with this same supplier, yet no dialog appears while PARADIV
    // has no integration switch.
    digitar(0, TFCdPrFor::ColReferencia, QStringLiteral("X-1"));
    EXPECT_EQ(celula(0, TFCdPrFor::ColReferencia), QStringLiteral("X-1"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // The switch is turned on with the screen already open. Confirming the same cell again must
    // now fail, so the setting has to be consulted at each check and not kept from the opening.
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('UTILIZAINTEGRACAOB2B', 'I', 1)");
    digitar(0, TFCdPrFor::ColReferencia, QStringLiteral("X-1"));
    EXPECT_TRUE(celula(0, TFCdPrFor::ColReferencia).isEmpty());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O produto 000030 - OUTRO já possui essa referência "
                                                              "associada ao fornececor 000055 - ACME.")));
}

TEST_F(CdPrFor, ColunaDaGradeOndeGradesSaoControladas)
{
    banco.executar("UPDATE PARAFAT SET CONTROLEGRADE = 'S'");
    // The parameter object is a shared instance; destroying it after the UPDATE makes the next use
    // load CONTROLEGRADE again.
    TParametrosBO::destruirInstancia();
    tela->BtIncClick();
    entrarProduto(QStringLiteral("20"));
    EXPECT_EQ(tela->width(), TFCdPrFor::LarguraGrade);
    EXPECT_FALSE(tela->GridFornecedor->isColumnHidden(TFCdPrFor::ColGrade));
    digitar(0, TFCdPrFor::ColFornecedor, QStringLiteral("66"));
    digitar(0, TFCdPrFor::ColReferencia, QStringLiteral("G-1"));
    // With the grade column visible, Enter on the reference moves on to the grade instead of
    // opening a new row.
    EXPECT_EQ(tela->GridFornecedor->currentColumn(), TFCdPrFor::ColGrade);
    digitar(0, TFCdPrFor::ColGrade, QStringLiteral("9"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Grade informada não está amarrada ao produto!")));
    // The cell shows code and description, 0007-AZUL, but only the code 0007 may reach CODGRADE,
    // as the saved row below confirms.
    digitar(0, TFCdPrFor::ColGrade, QStringLiteral("7"));
    EXPECT_EQ(celula(0, TFCdPrFor::ColGrade), QStringLiteral("0007-AZUL"));
    tela->BtOkClick();
    EXPECT_THAT(gravadas("000020"), ElementsAre(QStringLiteral("000066|.|G-1|0007")));
    EXPECT_EQ(tela->width(), TFCdPrFor::LarguraNormal);
}

// In exclusion mode, entering the product is what raises the question. A no leaves both rows of
// 000030 stored; the mode is then chosen again, and a yes removes the whole relation and not a
// single supplier.
TEST_F(CdPrFor, ExclusaoApagaARelacao)
{
    tela->BtExclClick();
    dialogos.responder(false);
    entrarProduto(QStringLiteral("30"));
    EXPECT_EQ(gravadas("000030").size(), 2);
    tela->BtExclClick();
    dialogos.responder(true);
    entrarProduto(QStringLiteral("30"));
    EXPECT_THAT(gravadas("000030"), IsEmpty());
}

TEST_F(CdPrFor, ListaDePesquisaAbreOProdutoEmConsulta)
{
    tela->BtPesquisaClick();
    EXPECT_TRUE(tela->GridRelacao->isVisible());
    // The count equals the two seeded relation rows, both of product 000030, so opening row 0
    // leads to OUTRO.
    EXPECT_EQ(tela->GridRelacao->rowCount(), 2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Pesquisa"));
    tela->GridRelacaoDblClick(0);
    EXPECT_EQ(tela->Opcao, QStringLiteral("C"));
    EXPECT_EQ(tela->MostraProduto->text(), QStringLiteral("OUTRO"));
    // The consultation leaves an empty row after the stored ones.
    EXPECT_EQ(tela->GridFornecedor->rowCount(), 3);
    EXPECT_EQ(celula(1, TFCdPrFor::ColNome), QStringLiteral("BETA"));
    // The code is locked in consultation, so the product on display cannot be swapped by typing
    // another one.
    EXPECT_FALSE(tela->CodProd->isEnabled());
}

}  // namespace teste_model_produto_cadastro_screens_cd_pr_for_test
