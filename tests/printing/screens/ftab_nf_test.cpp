/*
 * Drives the TFTabNF screen through its widgets against a test database, then checks what it shows
 * and what it leaves in TABULANF, PARAFAT and CDOPERC. A test seeds its rows first and calls
 * abrir() after them, since opening reads the fixed rows into the widgets and also inserts missing
 * ones. Widgets are reached by object name, and results are read back by SQL rather than from the
 * screen's own state. Dialog texts pile up in dialogos from the opening on, so tests that care
 * only about a later step clear it first.
 */
#include "printing/screens/ftab_nf.h"

#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "params/parametros_bo.h"
#include "printing/screens/ftab_serv.h"
#include "support/tela_tabulacao_teste.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_printing_screens_ftab_nf_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString kNF = QStringLiteral("TABULANF");

class FTabNF : public TesteTelaTabulacao {
protected:
    // UPDATE OR INSERT with MATCHING works whether or not branch '01' already exists, so the
    // fixture can run over a database that kept the row. The row goes in before the session is
    // told to use that branch.
    void SetUp() override
    {
        TesteTelaTabulacao::SetUp();
        // Dropped at both ends of a test, so that parameters held for one test's rows do not carry
        // over to the next.
        TParametrosBO::destruirInstancia();
        sql(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) "
                           "VALUES ('01', 'MATRIZ', 'SP') MATCHING (CODEMPRESA)"));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override
    {
        // BotaoDeServicosAbreATabulacaoDeServicos registers a lambda that captures its local
        // variables by reference. An empty executor takes its place here, because those variables
        // are gone once the test body ends.
        Registro<dialogoModal::Executor>::registrar({});
        TesteTelaTabulacao::TearDown();
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
    }
    void abrir() { mostrar(new TFTabNF(&bde)); }
    TFTabNF* nf() { return static_cast<TFTabNF*>(tela.data()); }
    QCheckBox* caixa(const char* nome) { return w<QCheckBox>(nome); }
    // The billing parameters (one row).
    void parafat(const QString& Valores)
    {
        // The UPDATE below has no WHERE and would change nothing in an empty table, so a blank row
        // is made first. Valores is pasted in as the SET list and must be valid SQL, quotes
        // included.
        if (valor(QStringLiteral("SELECT COUNT(*) FROM PARAFAT")).toInt() == 0)
            sql(QStringLiteral("INSERT INTO PARAFAT (CONTROLEGRADE) VALUES (NULL)"));
        sql(QStringLiteral("UPDATE PARAFAT SET ") + Valores);
    }
    // The row is for '01', the branch that SetUp selects; it is what makes the screen treat the
    // branch as one that issues NF-e.
    void emiteNFe() { sql(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')")); }
    // The invoice layout of the tests: two fields printed, one not.
    void leiaute()
    {
        campo({.posicao = 1, .nome = "Numero Nota Fiscal", .linha = 2, .coluna = 70}, kNF);
        campo({.posicao = 2, .nome = "Total Item", .linha = 10, .coluna = 60}, kNF);
        campo({.posicao = 3, .nome = "Serviços", .impresso = "N"}, kNF);
    }
    QString fixo(const char* nome)
    {
        // Gives "size|column|mark", as in "25|0|N". In SQL a NULL operand makes the whole
        // concatenation NULL, so the mark, which may be empty, goes through COALESCE; a missing
        // row gives an empty string. The name is decoded as UTF-8 because some fixed rows have
        // accents.
        return valor(QStringLiteral("SELECT TAMANHO || '|' || COLUNA || '|' || COALESCE(SELECIONADO_IMPRESSO, '') "
                                    "FROM TABULANF WHERE NOME = '%1'")
                         .arg(QString::fromUtf8(nome)))
            .toString();
    }
};

TEST_F(FTabNF, AbrirCriaAsLinhasFixasQueFaltam)
{
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Tabulação de Nota Fiscal"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Favor selecionar pelo menos um campo para ser impresso!"));
    // Each entry reads position:name:mark. Only the item count has an empty mark, and there is no
    // "Gera Nota Unica" row, which an ordinary opening does not create.
    EXPECT_EQ(posicoes(kNF), "1:Qtd. De Itens:, 2:Linhas Entre NF:N, 3:Qtd. Linhas Adic.:N, 4:Qtd. Colunas Adic.:N, "
                             "5:Linha Peso/Adic.:N, 6:Formulario Continuo:N, 7:Ordem de Impressão:N, "
                             "8:Valor Unitario Desc:N, 9:Total Item Desc:N");
    // The nine rows just created are settings, not fields, so neither list shows them. That is
    // also why the opening complains that nothing is selected for printing.
    EXPECT_THAT(itens(w<QListWidget>("LbImpressos")), IsEmpty());
    EXPECT_THAT(itens(w<QListWidget>("LbNaoImpressos")), IsEmpty());
    EXPECT_TRUE(caixa("ckNotaUnica")->isEnabled());
    EXPECT_FALSE(caixa("ckNotaUnica")->isChecked());
    EXPECT_TRUE(caixa("CkOpcaoExtra")->isHidden());  // asterisks only for a single invoice
    EXPECT_TRUE(caixa("CkAgrupaGrades")->isHidden());
    // Enter on an empty name offers the invoice's memory fields
    aba(2);
    clicar("BtInc");
    w<QLineEdit>("Nome")->setFocus();
    QTest::keyClick(w<QLineEdit>("Nome"), Qt::Key_Return);
    EXPECT_EQ(w<QListWidget>("MostraCamposMemoria")->count(), 84);

    // opening again creates nothing more
    delete tela.data();
    abrir();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TABULANF")).toInt(), 9);
}

TEST_F(FTabNF, FilialQueEmiteNFeImprimeSempreNotaUnica)
{
    emiteNFe();
    // Set together with the NF-e row: CkAgrupaGrades, hidden in the previous test, is expected to
    // show with both in place.
    parafat(QStringLiteral("CONTROLEGRADE = 'S'"));
    abrir();
    // These 45 characters are enough to see that the single invoice row comes first and moves the
    // others down one place. The maximum of 10 below is that row plus the usual nine.
    EXPECT_EQ(posicoes(kNF).substr(0, 45), "1:Gera Nota Unica:S, 2:Qtd. De Itens:, 3:Linh");
    EXPECT_EQ(valor(QStringLiteral("SELECT MAX(POSICAO) FROM TABULANF")).toInt(), 10);
    EXPECT_TRUE(caixa("ckNotaUnica")->isChecked());
    // Ticked and disabled: the user cannot turn the single invoice off for such a branch.
    EXPECT_FALSE(caixa("ckNotaUnica")->isEnabled());
    EXPECT_FALSE(caixa("CkOpcaoExtra")->isHidden());
    EXPECT_FALSE(caixa("CkAgrupaGrades")->isHidden());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Favor selecionar pelo menos um campo para ser impresso!"));
}

// Accepts twice with the same edits on screen, first answering no and then yes, so the difference
// between the two readings of the database comes from the answer alone.
TEST_F(FTabNF, AceiteGravaOsAjustesEDesligaABaseReduzida)
{
    leiaute();
    campo({.posicao = 4, .nome = "SubTotalizar ICMS", .impresso = "S", .fixo = "S", .coluna = 30}, kNF);
    // The print order is kept in TAMANHO: 2 ticks CkAlfa on opening, and choosing CkCodigo instead
    // is saved as 1.
    campo({.posicao = 5, .nome = "Ordem de Impressão", .impresso = "N", .fixo = "S", .tamanho = 2}, kNF);
    campo({.posicao = 6, .nome = "Qtd. De Itens", .impresso = "", .fixo = "S", .tamanho = 20}, kNF);
    parafat(QStringLiteral("ICMSBASEREDUZIDA = 'S'"));
    sql(QStringLiteral("INSERT INTO CDOPERC (CODOPER, ICMSBASEREDUZIDA) VALUES ('501', 'S')"));
    // One operation with the parameter on and one with it off: the first gives the question its
    // reason, and both must read 'N' after the yes.
    sql(QStringLiteral("INSERT INTO CDOPERC (CODOPER, ICMSBASEREDUZIDA) VALUES ('502', 'N')"));
    abrir();
    EXPECT_EQ(w<TNumEdit>("EdQtdItens")->Value(), 20);
    EXPECT_TRUE(caixa("CkAlfa")->isChecked());
    aba(1);
    EXPECT_TRUE(caixa("CbSubtotalICMS")->isChecked());
    EXPECT_EQ(w<TNumEdit>("EdColunaSubtotal")->Value(), 30);

    w<TNumEdit>("EdQtdItens")->SetValue(25);
    w<TNumEdit>("EdLinhasEntreNF")->SetValue(3);
    caixa("CkFormContinuo")->click();
    caixa("CkCodigo")->click();  // unticks "Alfabética"
    EXPECT_FALSE(caixa("CkAlfa")->isChecked());
    caixa("CkTotalItemDesc")->click();
    // The column loaded as 30 is cleared along with the tick, so the row is later expected as
    // "0|0|N" and not with a leftover column.
    caixa("CbSubtotalICMS")->click();  // unticked: column 0
    EXPECT_EQ(w<TNumEdit>("EdColunaSubtotal")->Value(), 0);
    EXPECT_FALSE(w<TNumEdit>("EdColunaSubtotal")->isEnabled());
    // Entry 2 of the grid is Total Item, the second printed field; its line goes from 10 to 12.
    grade("Linha", 2)->SetValue(12);

    // No saves nothing
    dialogos.limpar();
    dialogos.responder(false);
    clicar("BtAceita");
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(dialogos.textos().first(),
              QStringLiteral("Existem operações com o parâmetro \"Gerar desconto na redução da base de ICMS\" "
                             "habilitado.\rPara prosseguir com a alteração o sistema terá que  desabilitar este "
                             "parâmetro em todas as operações.\rDeseja continuar?"));
    // The value is still 20 and the mark still empty, so a no stops the fixed rows as well as the
    // grid's fields from being written.
    EXPECT_EQ(fixo("Qtd. De Itens"), "20|0|");
    EXPECT_EQ(valor(QStringLiteral("SELECT LINHA FROM TABULANF WHERE NOME = 'Total Item'")).toInt(), 10);

    dialogos.limpar();
    dialogos.responder(true);
    clicar("BtAceita");
    EXPECT_THAT(dialogos.textos().last(), QStringLiteral("As alterações foram gravadas com sucesso!"));
    EXPECT_EQ(valor(QStringLiteral("SELECT LINHA FROM TABULANF WHERE NOME = 'Total Item'")).toInt(), 12);
    // The existing row is updated from 20 to 25 and its empty mark becomes N. Rows that were not
    // seeded, such as "Linhas Entre NF", are created by this same accept.
    EXPECT_EQ(fixo("Qtd. De Itens"), "25|0|N");
    EXPECT_EQ(fixo("Linhas Entre NF"), "3|0|N");
    EXPECT_EQ(fixo("Formulario Continuo"), "0|0|S");
    EXPECT_EQ(fixo("Ordem de Impressão"), "1|0|N");
    EXPECT_EQ(fixo("Total Item Desc"), "0|0|S");
    EXPECT_EQ(fixo("Valor Unitario Desc"), "0|0|N");
    EXPECT_EQ(fixo("Agrupa Grades"), "0|0|N");
    EXPECT_EQ(fixo("SubTotalizar ICMS"), "0|0|N");
    EXPECT_EQ(fixo("Gera Nota Unica"), "0|0|N");
    // A yes turns the parameter off in two places: the general billing row and every operation
    // that had it on.
    EXPECT_EQ(valor(QStringLiteral("SELECT ICMSBASEREDUZIDA FROM PARAFAT")).toString(), "N");
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CDOPERC WHERE ICMSBASEREDUZIDA <> 'N'")).toInt(), 0);
    // the printed fields first, the new fixed rows after every row
    EXPECT_EQ(posicoes(kNF).substr(0, 42), "1:Numero Nota Fiscal:S, 2:Total Item:S, 3:");
}

// Same parameters as the previous test, but with the single invoice ticked. The accept must then
// go straight to the success message and leave the operation at 'S'.
TEST_F(FTabNF, AceiteComNotaUnicaNaoPerguntaNemMexeNosParametros)
{
    leiaute();
    parafat(QStringLiteral("ICMSBASEREDUZIDA = 'S'"));
    sql(QStringLiteral("INSERT INTO CDOPERC (CODOPER, ICMSBASEREDUZIDA) VALUES ('501', 'S')"));
    abrir();
    aba(1);
    caixa("ckNotaUnica")->click();
    EXPECT_FALSE(caixa("CkOpcaoExtra")->isHidden());
    dialogos.limpar();
    clicar("BtAceita");
    EXPECT_THAT(dialogos.textos(), ElementsAre("As alterações foram gravadas com sucesso!"));
    EXPECT_EQ(fixo("Gera Nota Unica"), "0|0|S");
    EXPECT_EQ(valor(QStringLiteral("SELECT ICMSBASEREDUZIDA FROM CDOPERC")).toString(), "S");
}

TEST_F(FTabNF, BotaoDeServicosAbreATabulacaoDeServicos)
{
    leiaute();
    abrir();
    EXPECT_TRUE(w<QPushButton>("btTabServicos")->isHidden());
    // Serviços is the only field left out of print, so it is row 0. The button shows only after
    // the field has moved to the printed list and BtGerarTab has rebuilt the layout.
    w<QListWidget>("LbNaoImpressos")->setCurrentRow(0);
    clicar("BtEsq");
    clicar("BtGerarTab");
    ASSERT_FALSE(w<QPushButton>("btTabServicos")->isHidden());
    caixa("ckNotaUnica")->click();

    QString titulo;
    bool notaUnica = false;
    int aberturas = 0;
    // Stands in for running the dialog, so the test does not block on a modal window. It inspects
    // the dialog and returns Rejected as its result; a dialog of another type is still counted but
    // leaves the title empty, which fails the check below.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* serv = qobject_cast<TFTabServ*>(&d);
        ++aberturas;
        if (serv) {
            titulo = serv->windowTitle();
            notaUnica = serv->NotaUnica();
        }
        return int(QDialog::Rejected);
    });
    clicar("btTabServicos");
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(titulo, QStringLiteral("Tabulação de Serviços"));
    // The tick was made on the invoice screen and never accepted, so the services screen gets the
    // widget's current state and not a saved one.
    EXPECT_TRUE(notaUnica);
}

TEST_F(FTabNF, FalhaNoAceiteMostraOMotivo)
{
    leiaute();
    abrir();
    sql(QStringLiteral("CREATE EXCEPTION E_SEM_NF 'leiaute bloqueado'"));
    // Created after abrir() so that the opening runs undisturbed. It blocks updates only, which
    // the accept needs for the fields already in the table.
    sql(QStringLiteral("CREATE TRIGGER T_SEM_NF FOR TABULANF BEFORE UPDATE AS BEGIN EXCEPTION E_SEM_NF; END"));
    dialogos.limpar();
    aba(1);
    caixa("ckNotaUnica")->click();
    clicar("BtAceita");
    // Exactly one dialog: the error must not be followed by the success message.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Erro ao gravar a tabulação: \rMotivo:")));
    EXPECT_EQ(dialogos.mensagens().first().tipo, TipoMensagem::Erro);
}

}  // namespace

}  // namespace teste_printing_screens_ftab_nf_test
