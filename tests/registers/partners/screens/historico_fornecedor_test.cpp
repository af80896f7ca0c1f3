// The supplier register's "Histórico" page through its real widgets: the
// control table against the page, the summaries shown in the numeric
// edits, the items sheet loaded when it comes forward, the credit sheet
// with its branch list, green rows and the swallowed Ctrl+Delete.
#include "core/db/sql_connection.h"
#include "registers/partners/contatos_linhas_fornecedor_teste.h"
#include "registers/partners/controles_historico_fornecedor.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/historico_fornecedor.h"
#include "registers/partners/screens/aba_historico_fornecedor.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tabela_controles_tela.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_historico_fornecedor_test {

using ::testing::ElementsAre;

namespace {

// Exercises the supplier history engine and its page together on a real database. Mostrar loads a
// supplier and the engine puts the results on the page, where the tests read them by control name.
// Ligar joins the two, so that bringing a sheet forward on the page makes the engine read what
// that sheet shows. Rows must be inserted before the step that reads them, and the page is
// detached before the engine is destroyed.
class TelaHistoricoFornecedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // This text stays at 000001 even when a test calls Mostrar with another supplier.
        cadastro.textos["CodFornec"] = "000001";
        motor = std::make_unique<THistoricoFornecedor>(cn.get(), estado, cadastro, aba);
        aba.Ligar(motor.get());
        aba.resize(1300, 600);
        aba.show();
    }
    void TearDown() override
    {
        // The page outlives the engine: nothing it does while it goes may
        // reach the engine.
        aba.Ligar(nullptr);
        // The engine was given the raw cn pointer, so it is destroyed before the base class tears
        // down.
        motor.reset();
        TesteComConexao::TearDown();
    }
    template <class W>
    W* controle(const char* Nome)
    {
        auto* w = aba.findChild<W*>(QLatin1String(Nome));
        // ASSERT_NE cannot be used in a function that returns a value, so a missing control is
        // reported by name and null is returned.
        EXPECT_NE(w, nullptr) << Nome;
        return w;
    }
    QTabWidget* paginas(const char* Nome) { return controle<QTabWidget>(Nome); }
    // Collects one column from top to bottom as displayed text, so numbers arrive formatted, such
    // as "1.000,00".
    QStringList coluna(const char* Grade, int Coluna)
    {
        QStringList r;
        for (int l = 0; l < aba.Linhas(QLatin1String(Grade)); ++l)
            r << aba.TextoCelula(QLatin1String(Grade), l, Coluna);
        return r;
    }

    TEstadoCadForne estado;
    VisaoCadForneFalsaTopicos cadastro;
    TAbaHistoricoFornecedor aba;
    // Declared last, so that even without TearDown it would be destroyed before the page, state
    // and register screen it was built with.
    std::unique_ptr<THistoricoFornecedor> motor;
};

TEST_F(TelaHistoricoFornecedor, ThePageHasEveryControlItsEngineNames)
{
    EXPECT_EQ(controlesAusentes(aba.ControlesNomeados(), controlesHistoricoFornecedor::Nomes), "");
    EXPECT_EQ(aba.objectName(), "Historico");
    EXPECT_LE(aba.minimumSizeHint().width(), 1366);
    EXPECT_LE(aba.minimumSizeHint().height(), 700);
}

TEST_F(TelaHistoricoFornecedor, SummaryAndItemsOfTheChosenOrder)
{
    // This order has freight and no items, so its total is the freight alone, 1000.
    banco.executar("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO, VLRFRETE) VALUES ('000001', '000001', "
                   "'2024-01-05', 1000)");
    banco.executar("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO) VALUES ('000002', '000001', '2024-02-05')");
    // Order 000002 has no freight and one item: 2 x 10 with no discount gives 20.
    banco.executar("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, QUANTIDADE, PRECOUNIT, DESCONTO) VALUES "
                   "('000002', '01', '000123', 2, 10, 0)");
    motor->Mostrar("000001");

    // The largest order is 000001, as 1000 beats 20, while the latest is 000002, issued on 5
    // February and shown day first.
    EXPECT_EQ(controle<QLineEdit>("PedidoMaiorOC")->text(), "000001");
    EXPECT_EQ(controle<QLineEdit>("Dt_UltOC")->text(), "05/02/2024");
    // 1000 + 20 = 1020 over two orders gives the mean of 510.
    EXPECT_DOUBLE_EQ(aba.Valor("TotalGeralOCs"), 1020);
    EXPECT_DOUBLE_EQ(aba.Valor("MediaDeOC"), 510);
    EXPECT_DOUBLE_EQ(aba.Valor("TotalDeOCs"), 2);
    EXPECT_THAT(coluna("GridOCs", 8), ElementsAre("1.000,00", "20,00"));

    paginas("PageHistorico")->setCurrentWidget(controle<QWidget>("OrdensCompra"));
    // The order is selected before its items sheet comes forward, because that is when the items
    // are read. Row 1 is order 000002; row 0 would give an empty sheet, as order 000001 has no
    // items.
    controle<QTableView>("GridOCs")->setCurrentIndex(controle<QTableView>("GridOCs")->model()->index(1, 0));
    paginas("PageOC")->setCurrentWidget(controle<QWidget>("TabOCItens"));
    EXPECT_THAT(coluna("GridOCItens", 1), ElementsAre("000123"));

    // Another supplier brings the first sheets back and empties the figures.
    motor->Mostrar("000002");
    EXPECT_EQ(paginas("PageHistorico")->currentWidget()->objectName(), "HistoricoForn");
    EXPECT_EQ(paginas("PageOC")->currentWidget()->objectName(), "TabOCCabec");
    // With no orders the edits are blank rather than showing a formatted zero.
    EXPECT_EQ(controle<QLineEdit>("PedidoMaiorOC")->text(), "");
    EXPECT_EQ(controle<QLineEdit>("TotalGeralOCs")->text(), "");
    EXPECT_EQ(aba.Linhas("GridOCItens"), 0);
}

TEST_F(TelaHistoricoFornecedor, CreditSheetTotalsPerBranchAndKeepsItsRows)
{
    // Makes 01 the active branch, which decides the rows painted green further down.
    SessaoDeTeste sessao("01");
    // Branch 01 is updated and not inserted, so the test database must already hold it.
    banco.executar("UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ' WHERE CODEMPRESA = '01'");
    banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'CENTRO')");
    banco.executar("INSERT INTO CREDITO_FORNECEDOR (ID, CODEMPRESA, CODFORNEC, DOCUMENTO, TIPOREGISTRO, "
                   "VALOR_MOVIMENTO, DATA_MOVIMENTO) VALUES (1, '01', '000001', 'A', 'C', 10, '2024-01-01')");
    banco.executar("INSERT INTO CREDITO_FORNECEDOR (ID, CODEMPRESA, CODFORNEC, DOCUMENTO, TIPOREGISTRO, "
                   "VALOR_MOVIMENTO, DATA_MOVIMENTO) VALUES (2, '02', '000001', 'B', 'M', 25.5, '2024-01-02')");
    motor->Mostrar("000001");
    auto* combo = controle<QComboBox>("cmbTotalizarPorFilial");
    // Two branches plus the "all branches" entry make three. The test stops here otherwise, since
    // index 1 is selected later.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "Todas as filiais");

    paginas("PageHistorico")->setCurrentWidget(controle<QWidget>("Credito"));
    EXPECT_EQ(aba.Linhas("GridCredito"), 2);
    // The C row adds and the M row subtracts: 10 - 25.5 = -15.5.
    EXPECT_DOUBLE_EQ(aba.Valor("edtCreditoDisponivel"), -15.5);
    auto* grade = controle<QTableView>("GridCredito");
    // Row 0 belongs to active branch 01 and has a background; row 1 belongs to 02 and has none.
    // Only the presence of a colour is checked, not its shade.
    EXPECT_TRUE(grade->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(grade->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(grade->toolTip(), "Os créditos de cor verde são da filial ativa no momento");

    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Delete, Qt::ControlModifier);
    // Both rows must still be in the grid after Ctrl+Delete.
    EXPECT_EQ(aba.Linhas("GridCredito"), 2);

    combo->setCurrentIndex(1);
    // Setting the index from code does not emit activated, so the signal is sent explicitly. Index
    // 1 is branch 01, which leaves only the credit of 10, with nothing to subtract.
    emit combo->activated(1);
    EXPECT_EQ(aba.Linhas("GridCredito"), 1);
    EXPECT_DOUBLE_EQ(aba.Valor("edtCreditoGerado"), 10);
    EXPECT_DOUBLE_EQ(aba.Valor("edtCreditoDisponivel"), 10);
}

TEST_F(TelaHistoricoFornecedor, AFailingReadReachesTheUserInTheErrorBox)
{
    // Created before the failing read so that the error box is captured instead of waiting for a
    // user.
    DialogosRoteirizados dialogos;
    motor->Mostrar("000001");
    // The table is dropped after Mostrar has succeeded, so the failure comes from the credit
    // sheet's own read when it is brought forward.
    banco.executar("DROP TABLE CREDITO_FORNECEDOR");
    paginas("PageHistorico")->setCurrentWidget(controle<QWidget>("Credito"));
    // Exactly one box is expected; the ASSERT also keeps first() from being called on an empty
    // list.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().first().tipo, TipoMensagem::Erro);
    EXPECT_TRUE(dialogos.mensagens().first().texto.contains("CREDITO_FORNECEDOR"));
}

}  // namespace
}  // namespace teste_registers_partners_screens_historico_fornecedor_test
