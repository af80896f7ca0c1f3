// The minimum and maximum stock per branch of a product, driven through the
// dialog's widgets over a real database, with a fake product register.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/produto/cadastro/screens/estoque_por_filial.h"
#include "params/parametros_bo.h"
#include "model/produto/screens/sessao_produto_teste.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_cadastro_screens_estoque_por_filial_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Stands in for the register behind the dialog. The mode is a plain field, so a test can change it
// before opening; the limits stay empty until the dialog hands them over, then hold the last
// call's four values in argument order.
struct CadastroEstoqueFalso : ICadastroProdutoEstoque {
    QString modo = QStringLiteral("A");
    QList<double> limites;
    QString ModoCadastro() const override { return modo; }
    void DefineLimitesEstoque(double EstMinimo, double EstMaximo, double DiasEstMinimo, double DiasEstMaximo) override
    {
        limites = {EstMinimo, EstMaximo, DiasEstMinimo, DiasEstMaximo};
    }
};

// Product 000001 with grades 0001 and 0002 in branch 01 (same limits) and in
// branch 02 (minimum 3 on 0001, 4 on 0002: two rows); branch 01 is logged.
class EstoquePorFilial : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'CAMISA')");
        // The four values fill branch, grade, minimum and maximum; days and safety coefficient
        // start at 0 on every row.
        for (const char* c : {"'01', '0001', 2, 10", "'01', '0002', 2, 10", "'02', '0001', 3, 10", "'02', '0002', 4, 10"})
            banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTMINIMO, ESTMAXIMO, "
                                          "DIASESTMINIMO, DIASESTMAXIMO, COEFICIENTESEGURANCA) "
                                          "VALUES ('000001', %1, 0, 0, 0)")
                               .arg(QLatin1String(c)));
        // The stock is a witness: limites() prints it last, so a save that disturbed it would no
        // longer end in 7.
        banco.executar("UPDATE COMPPROD SET ESTOQUE = 7");
    }
    // Loads and prepares the dialog without running it modally, so tests press its buttons by
    // calling the handlers. The mode must be set in cadastro before this call. The dialog keeps
    // using cadastro, which outlives it as a fixture member.
    std::unique_ptr<TFEstoquePorFilial> abrir()
    {
        auto t = std::make_unique<TFEstoquePorFilial>(&cadastro, TConexao::getInstancia()->GetConexao());
        EXPECT_TRUE(t->Carregar(QStringLiteral("000001")));
        t->Preparar();
        return t;
    }
    // Gives one text per COMPPROD row, read from the database and not from the grid. "01/0001 2-10
    // 0/0 0 7" means branch 01, grade 0001, minimum 2, maximum 10, both days 0, coefficient 0 and
    // stock 7. The casts hide any decimals.
    QStringList limites() const
    {
        QStringList r;
        const QString sql = QStringLiteral("SELECT CODEMPRESA || '/' || CODGRADE || ' ' || CAST(ESTMINIMO AS INTEGER) || "
                                           "'-' || CAST(ESTMAXIMO AS INTEGER) || ' ' || CAST(DIASESTMINIMO AS INTEGER) "
                                           "|| '/' || CAST(DIASESTMAXIMO AS INTEGER) || ' ' || "
                                           "CAST(COEFICIENTESEGURANCA AS INTEGER) || ' ' || CAST(ESTOQUE AS INTEGER) "
                                           "FROM COMPPROD ORDER BY CODEMPRESA, CODGRADE ROWS %1 TO %1");
        // Both %1 markers take the same number, so ROWS 3 TO 3 returns just the third row; the
        // fixed ORDER BY keeps that numbering stable. The bound of 4 matches the rows inserted in
        // SetUp.
        for (int i = 1; i <= 4; ++i)
            r << banco.valor(sql.arg(i)).toString();
        return r;
    }
    // Sets the cell's text directly, with no cell editor involved; the item must already exist.
    static void digitar(TFEstoquePorFilial& t, int Linha, int Coluna, const char* Valor)
    {
        t.DBGrid1->item(Linha, Coluna)->setText(QString::fromLatin1(Valor));
    }

    ConexaoDosParametros conexaoParametros;
    SessaoProdutoTeste sessao;
    DialogosRoteirizados dialogos;
    CadastroEstoqueFalso cadastro;
};

}  // namespace

TEST_F(EstoquePorFilial, OkGravaOsLimitesEmTodasAsGradesDaFilial)
{
    banco.executar("UPDATE PARACAD SET USARLOG = 'S'");
    SessaoProdutoTeste::usuarioLogado(banco);
    // Dropped after the UPDATE, so that parameters loaded earlier cannot hide the log setting from
    // the dialog.
    TParametrosBO::destruirInstancia();
    auto t = abrir();
    // Four COMPPROD rows make three grid lines: branch 01 has equal limits on both grades and
    // needs one line, branch 02 differs in the minimum and needs two.
    ASSERT_EQ(t->DBGrid1->rowCount(), 3);
    EXPECT_EQ(t->DBGrid1->item(0, TFEstoquePorFilial::ColEstMinimo)->text(), QStringLiteral("2,00"));
    EXPECT_TRUE(t->BtReplicar->isEnabled());
    digitar(*t, 0, TFEstoquePorFilial::ColEstMinimo, "5");
    digitar(*t, 0, TFEstoquePorFilial::ColDiasMinimo, "15");
    digitar(*t, 0, TFEstoquePorFilial::ColCoeficiente, "100");
    // Branch 02's two rows: the later one's limits remain on every grade.
    digitar(*t, 1, TFEstoquePorFilial::ColEstMaximo, "20");
    digitar(*t, 2, TFEstoquePorFilial::ColEstMaximo, "30");
    dialogos.responder(true);
    t->BtOkClick();
    EXPECT_THAT(limites(), ElementsAre("01/0001 5-10 15/0 100 7", "01/0002 5-10 15/0 100 7", "02/0001 4-30 0/0 0 7",
                                       "02/0002 4-30 0/0 0 7"));
    // The register receives the limits of the logged branch 01 only: minimum 5, maximum 10, days
    // 15 and 0. The coefficient is not among them.
    EXPECT_THAT(cadastro.limites, ElementsAre(5, 10, 15, 0));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja confirmar as alterações?", "Informações gravadas com sucesso!"));
    // Three records match the three edited grid lines, not the four COMPPROD rows written.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'COMPPROD'").toInt(), 3);
}

TEST_F(EstoquePorFilial, CoeficienteForaDeZeroACemRecusadoEReplicarCopiaAFilial)
{
    auto t = abrir();
    // One value just above the range and one below it. The ends themselves are accepted: 100 is
    // saved in the previous test and 0 passes further down.
    for (const char* v : {"100,01", "-1"}) {
        SCOPED_TRACE(v);
        dialogos.limpar();
        digitar(*t, 1, TFEstoquePorFilial::ColCoeficiente, v);
        t->BtOkClick();
        // The warning is the only dialog, so the check comes before the confirmation question.
        EXPECT_THAT(dialogos.textos(), ElementsAre("Coeficiente de segurança inválido para a filial 02.\rO valor deve "
                                                   "ser entre 0 e 100."));
    }
    // A valid coefficient is needed again, or Ok would stop at the warning and never ask.
    digitar(*t, 1, TFEstoquePorFilial::ColCoeficiente, "0");
    // Refused confirmation: nothing written.
    dialogos.limpar();
    dialogos.responder(false);
    t->BtOkClick();
    EXPECT_THAT(limites().first(), QStringLiteral("01/0001 2-10 0/0 0 7"));

    digitar(*t, 0, TFEstoquePorFilial::ColEstMaximo, "50");
    t->DBGrid1->setCurrentCell(0, 0);
    dialogos.limpar();
    dialogos.responder(true);
    t->BtReplicarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja replicar todos os dados da filial 01 para as demais filiais?"));
    // The copy takes the cell texts as they stand: the typed "50" arrives unformatted, the
    // untouched minimum as "2,00".
    EXPECT_EQ(t->DBGrid1->item(2, TFEstoquePorFilial::ColEstMaximo)->text(), QStringLiteral("50"));
    EXPECT_EQ(t->DBGrid1->item(2, TFEstoquePorFilial::ColEstMinimo)->text(), QStringLiteral("2,00"));
    // Replicating changes the grid alone. The database still has 4-10 for this row until Ok saves.
    EXPECT_THAT(limites().last(), QStringLiteral("02/0002 4-10 0/0 0 7"));
}

TEST_F(EstoquePorFilial, SemLinhasAvisaEConsultaSoMostra)
{
    bool aberto = false;
    // Takes the place of running a modal dialog, so the test can tell whether Executa got as far
    // as opening one.
    Registro<dialogoModal::Executor>::registrar([&](QDialog&) {
        aberto = true;
        return int(QDialog::Rejected);
    });
    TFEstoquePorFilial semLinhas(&cadastro, TConexao::getInstancia()->GetConexao());
    semLinhas.Executa(QStringLiteral("000009"));
    EXPECT_FALSE(aberto);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Dados do produto por filial não foram encontrados."));

    // Same product and data as the other tests, so the mode alone accounts for the disabled grid
    // and buttons.
    cadastro.modo = QStringLiteral("C");
    auto t = abrir();
    EXPECT_FALSE(t->BtOk->isEnabled());
    EXPECT_FALSE(t->BtReplicar->isEnabled());
    EXPECT_FALSE(t->DBGrid1->isEnabled());
    EXPECT_TRUE(t->BtCancelar->isEnabled());
}

}  // namespace teste_model_produto_cadastro_screens_estoque_por_filial_test
