// The supplier register's "Histórico" page without its window, on a real
// database: the summaries of orders and invoices, the lists with their
// display texts, the items of the chosen document and the credits per
// branch with their totals.
#include "core/funcoes/excecao.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/historico_fornecedor.h"
#include "registers/partners/historico_fornecedor_teste.h"
#include "registers/partners/contatos_linhas_fornecedor_teste.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_historico_fornecedor_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The twelve figures of the orders summary, in the same order as those of the invoices below, so
// one expected list of twelve empty texts serves both.
const QStringList kFigurasOC = {
    "Dt_PriOC",   "PedidoPriOC", "ValorPriOC",    "Dt_UltOC",      "PedidoUltOC",  "ValorUltOC",
    "Dt_MaiorOC", "PedidoMaiorOC", "ValorMaiorOC", "TotalGeralOCs", "TotalDeOCs", "MediaDeOC",
};
const QStringList kFigurasNF = {
    "Dt_PriNF",   "PedidoPriNF", "ValorPriNF",    "Dt_UltNF",      "PedidoUltNF",  "ValorUltNF",
    "Dt_MaiorNF", "PedidoMaiorNF", "ValorMaiorNF", "TotalGeralNFs", "TotalDeNFs", "MediaDeNF",
};

// Runs the history on recording views: one stands for the register's own screen and holds the
// supplier code and the tab, the other for the history page with its grids, figures, sheets and
// combo.
class HistoricoFornecedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        cadastro.textos["CodFornec"] = "000001";
        // Built here and not as a member initializer because the connection exists only once the
        // base SetUp has run.
        historico = std::make_unique<THistoricoFornecedor>(cn.get(), estado, cadastro, visao);
    }
    // An order of the supplier: number, emission, freight, surcharge and
    // discount (SQL literals), then its items as (quantity, price, discount).
    void ordem(const QString& Numero, const QString& Emissao, const QString& Frete = "NULL",
               const QString& Acrescimo = "NULL", const QString& Desconto = "NULL",
               const QList<std::tuple<double, double, double>>& Itens = {}, const QString& Fornec = "000001")
    {
        // Freight, surcharge and discount are placed without quotes, so the text "NULL" becomes a
        // real SQL null and "50" a number. The date is quoted by the statement itself.
        banco.executar(QStringLiteral("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO, VLRFRETE, ACRESCIMO, "
                                      "DESCONTOVLR) VALUES ('%1', '%2', '%3', %4, %5, %6)")
                           .arg(Numero, Fornec, Emissao, Frete, Acrescimo, Desconto));
        // Items are numbered from 1 within each order and padded to six digits, so the second item
        // of an order gets the code 000002.
        int n = 0;
        for (const auto& [q, p, d] : Itens)
            banco.executar(QStringLiteral("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, QUANTIDADE, "
                                          "PRECOUNIT, DESCONTO) VALUES ('%1', '01', '%2', %3, %4, %5)")
                               .arg(Numero, QStringLiteral("%1").arg(++n, 6, 10, QLatin1Char('0')))
                               .arg(q)
                               .arg(p)
                               .arg(d));
    }
    // A figure that was not written reads as an empty text here, which is how the tests recognise
    // one left blank.
    QStringList figuras(const QStringList& Nomes) const
    {
        QStringList r;
        for (const QString& n : Nomes)
            r << visao.textos.value(n);
        return r;
    }
    // Reads one column of a recorded grid from top to bottom. A missing grid gives an empty list
    // and a missing column an empty text, so a wrong index fails the comparison instead of
    // crashing.
    QStringList coluna(const QString& Grade, int Coluna) const
    {
        QStringList r;
        for (const QStringList& l : visao.grades.value(Grade))
            r << l.value(Coluna);
        return r;
    }

    TEstadoCadForne estado;
    VisaoCadForneFalsaTopicos cadastro;
    VisaoHistoricoFalsa visao;
    std::unique_ptr<THistoricoFornecedor> historico;
};

TEST_F(HistoricoFornecedor, OrdersSummaryTakesTheEarlierOfEqualLargestAndNeverANonPositiveOne)
{
    // By emission: 100 (items), 0 (no items, nothing set), 250 (items plus
    // freight), -5 (discount only), 250 again (no items: 200 + 60 - 10), 40.
    ordem("000010", "2024-01-05", "NULL", "NULL", "NULL", {{2, 60, 10}});
    ordem("000011", "2024-01-06");
    // 1 × 100 plus 4 × (30 − 5) gives 200, and the freight of 50 is added on top, which makes 250.
    ordem("000012", "2024-02-01", "50", "NULL", "NULL", {{1, 100, 0}, {4, 30, 5}});
    ordem("000013", "2024-02-01", "NULL", "NULL", "5");
    // With no items, the value comes from the order's own columns: 200 + 60 − 10 = 250, equal to
    // that of 000012 so that the tie can be tested.
    ordem("000014", "2024-03-01", "200", "60", "10");
    ordem("000015", "2024-04-01", "NULL", "NULL", "NULL", {{1, 40, 0}});
    // Another supplier's order, with the earliest date and the highest value. If the supplier
    // filter were lost, it would show up both as the first and as the largest.
    ordem("000099", "2024-01-01", "NULL", "NULL", "NULL", {{1, 999, 0}}, "000002");

    historico->Mostrar("000001");

    // 000012 and 000013 have the same date, and the number then decides which comes first.
    EXPECT_THAT(coluna("GridOCs", 0), ElementsAre("000010", "000011", "000012", "000013", "000014", "000015"));
    EXPECT_THAT(coluna("GridOCs", 8), ElementsAre("100,00", "0,00", "250,00", "-5,00", "250,00", "40,00"));
    EXPECT_EQ(visao.titulos["GridOCs"].value(8), "Valor");
    // 000012 and 000014 are both worth 250. The largest is the one of 01/02/2024, so a later order
    // has to exceed the value, not just equal it, to take its place.
    EXPECT_THAT(figuras({"Dt_PriOC", "PedidoPriOC", "Dt_UltOC", "PedidoUltOC", "Dt_MaiorOC", "PedidoMaiorOC"}),
                ElementsAre("05/01/2024", "000010", "01/04/2024", "000015", "01/02/2024", "000012"));
    EXPECT_DOUBLE_EQ(visao.valores["ValorPriOC"], 100);
    EXPECT_DOUBLE_EQ(visao.valores["ValorUltOC"], 40);
    EXPECT_DOUBLE_EQ(visao.valores["ValorMaiorOC"], 250);
    // 100 + 0 + 250 − 5 + 250 + 40 = 635: the zero and the negative order enter the total, the
    // count of 6 and so the average.
    EXPECT_DOUBLE_EQ(visao.valores["TotalGeralOCs"], 635);
    EXPECT_DOUBLE_EQ(visao.valores["TotalDeOCs"], 6);
    // 635 / 6 has no exact binary form, so the average is compared with a tolerance.
    EXPECT_NEAR(visao.valores["MediaDeOC"], 635.0 / 6, 1e-9);
}

TEST_F(HistoricoFornecedor, OnlyNonPositiveOrdersLeaveTheLargestEmpty)
{
    ordem("000020", "2024-01-05");
    // A discount without items or other values makes the order worth −3; the one before it is
    // worth 0.
    ordem("000021", "2024-01-06", "NULL", "NULL", "3");
    historico->Mostrar("000001");
    // Zero does not count as a largest value either, so the three figures stay blank instead of
    // showing 000020.
    EXPECT_THAT(figuras({"Dt_MaiorOC", "PedidoMaiorOC", "ValorMaiorOC"}), ElementsAre("", "", ""));
    EXPECT_EQ(visao.textos["PedidoPriOC"], "000020");
    // The average still takes both orders: (0 − 3) / 2 = −1.5.
    EXPECT_DOUBLE_EQ(visao.valores["MediaDeOC"], -1.5);
}

TEST_F(HistoricoFornecedor, ASupplierWithoutDocumentsLeavesEveryFigureAndListEmpty)
{
    // The first supplier has an order, so its figures are on the page when the second one is
    // shown. Without this, blank fields would not prove that anything was cleared.
    ordem("000030", "2024-01-05", "10");
    historico->Mostrar("000001");
    ASSERT_EQ(visao.textos["PedidoPriOC"], "000030");
    // The user is left on inner sheets on purpose: showing another supplier has to bring the pages
    // back to their first sheets.
    visao.folhas["PageHistorico"] = "Credito";
    visao.folhas["PageOC"] = "TabOCItens";

    historico->Mostrar("000002");

    EXPECT_EQ(figuras(kFigurasOC), QStringList(12, QString()));
    EXPECT_EQ(figuras(kFigurasNF), QStringList(12, QString()));
    // Numeric figures have to be removed, not set to zero, as a supplier without documents shows
    // blanks.
    EXPECT_TRUE(visao.valores.isEmpty());
    for (const char* grade : {"GridOCs", "GridNFs", "GridDocuPags", "GridMoviPags", "GridOCItens", "GridNFEntrI"})
        EXPECT_THAT(visao.grades.value(grade), IsEmpty()) << grade;
    EXPECT_EQ(visao.folhas["PageHistorico"], "HistoricoForn");
    EXPECT_EQ(visao.folhas["PageOC"], "TabOCCabec");
    EXPECT_EQ(visao.folhas["PageNF"], "TabNFEntrC");
}

TEST_F(HistoricoFornecedor, InvoicesShowTheNfseNumberAndSummariseTheirTotals)
{
    // Only the first invoice refers to this operation, so one row of the grid gets a description
    // and the others an empty text.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('101', 'COMPRA PARA REVENDA')");
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFSE, NUMERONFORIGINAL, DT_EMISSAO, "
                   "TOTALNF, CODOPER) VALUES ('01', '00000001', '000001', '2024000123', '555', '2024-03-01', 300, "
                   "'101')");
    // The service invoice number holds only spaces. It counts as missing, and the grid shows the
    // original number 777 instead.
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFSE, NUMERONFORIGINAL, DT_EMISSAO, "
                   "TOTALNF) VALUES ('01', '00000002', '000001', '  ', '777', '2024-01-01', 300)");
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFORIGINAL, DT_EMISSAO, TOTALNF) "
                   "VALUES ('02', '00000003', '000001', '888', '2024-05-01', 50)");
    // The materials invoice lives in another table and is shown by its own NUMERONF, 000000009.
    banco.executar("INSERT INTO NFENTRCMAT (CODEMPRESA, NUMERONF, CODFORNEC, DT_EMISSAO, TOTALNF) "
                   "VALUES ('01', '000000009', '000001', '2024-02-01', 1234.5)");
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFORIGINAL, DT_EMISSAO, TOTALNF) "
                   "VALUES ('01', '00000004', '000002', '999', '2024-01-01', 10)");

    historico->Mostrar("000001");

    // Invoices of both tables are merged by emission date, January, February, March, May, and not
    // listed one table after the other. 888 belongs to branch 02, so the list is not limited to
    // one branch.
    EXPECT_THAT(coluna("GridNFs", 1), ElementsAre("777", "000000009", "2024000123", "888"));
    EXPECT_THAT(coluna("GridNFs", 8), ElementsAre("300,00", "1.234,50", "300,00", "50,00"));
    EXPECT_THAT(coluna("GridNFs", 5), ElementsAre("", "", "COMPRA PARA REVENDA", ""));
    // The materials invoice takes part in the summary too: with 1234.5 it is the largest one.
    EXPECT_THAT(figuras({"PedidoPriNF", "PedidoUltNF", "PedidoMaiorNF", "Dt_MaiorNF"}),
                ElementsAre("777", "888", "000000009", "01/02/2024"));
    // 300 + 1234.5 + 300 + 50 = 1884.5, without the 10 of the other supplier.
    EXPECT_DOUBLE_EQ(visao.valores["TotalGeralNFs"], 1884.5);
    EXPECT_DOUBLE_EQ(visao.valores["TotalDeNFs"], 4);
}

TEST_F(HistoricoFornecedor, SettledAndCancelledPayablesAreNotOpenButTheirMovementsAreListed)
{
    // One document per situation, with the digit used three times: situation 3 gives document D3,
    // due on 2024-06-03.
    for (const char* s : {"1", "2", "3", "4", "5", "7"})
        banco.executar(QStringLiteral("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, VALORDOCTO, "
                                      "VALORDESC, VALORPAGO, DT_VENCIMENTO, SITUACAO) VALUES ('01', 'DP', 'D%1', "
                                      "'000001', 100, 10, 25, '2024-06-0%1', '%1')")
                           .arg(QLatin1String(s)));
    banco.executar("INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, DT_MOVIMENTO, "
                   "VALORMOV) VALUES ('01', 'DP', 'D2', '000001', '1', '4', '2024-06-02', 65)");
    banco.executar("INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, DT_MOVIMENTO, "
                   "VALORMOV) VALUES ('01', 'DP', 'D4', '000001', '1', '7', '2024-06-04', 100)");

    historico->Mostrar("000001");

    // D2 is settled and D4 cancelled, so both are missing here, while their movements still appear
    // in the grid checked further down.
    EXPECT_THAT(coluna("GridDocuPags", 3), ElementsAre("D1", "D3", "D5", "D7"));
    // What is left to pay is the value less the discount and the amount paid: 100 − 10 − 25 = 65.
    EXPECT_THAT(coluna("GridDocuPags", 10), ElementsAre("65,00", "65,00", "65,00", "65,00"));
    // The texts are padded with blanks to 16 characters, 14 for the movement types below, and the
    // comparison includes those blanks.
    EXPECT_THAT(coluna("GridDocuPags", 11), ElementsAre("Aberto          ", "Parc. Liquidado ",
                                                        "Em Protesto     ", "Creditado       "));
    EXPECT_THAT(coluna("GridMoviPags", 3), ElementsAre("D2", "D4"));
    EXPECT_THAT(coluna("GridMoviPags", 5), ElementsAre("Liq. Total    ", "Cancelamento  "));
}

TEST_F(HistoricoFornecedor, DisplayTextsOfSituationsAndMovementTypes)
{
    // An unknown situation such as 8 and an empty one both give 16 blanks, unlike an unknown
    // movement type, which gets a visible text.
    const std::pair<const char*, const char*> situacoes[] = {
        {"1", "Aberto"},      {"2", "Liquidado"}, {"3", "Parc. Liquidado"}, {"4", "Cancelado"},
        {"5", "Em Protesto"}, {"6", "Devolvido"}, {"7", "Creditado"},       {"8", ""},
        {"", ""},
    };
    for (const auto& [s, t] : situacoes)
        EXPECT_EQ(THistoricoFornecedor::SituacaoDocuPagGetText(s), QString::fromUtf8(t).leftJustified(16)) << s;
    const std::pair<const char*, const char*> tipos[] = {
        {"0", "Devolucao"},    {"1", "Entrada Docto."}, {"2", "Transferencia"}, {"3", "Protesto"},
        {"4", "Liq. Total"},   {"5", "Liq. Parcial"},   {"6", "Prorrogacao"},   {"7", "Cancelamento"},
        {"8", "Estorno Liq."}, {"9", "Devolução"},      {"10", "Indefinido ???"}, {"", "Indefinido ???"},
    };
    // The text is converted from UTF-8 before it is padded, so an accented letter counts as one
    // character in the width of 14.
    for (const auto& [m, t] : tipos)
        EXPECT_EQ(THistoricoFornecedor::TipoMovMoviPagGetText(m), QString::fromUtf8(t).leftJustified(14)) << m;
}

TEST_F(HistoricoFornecedor, ItemsOfTheChosenOrderAndOfTheChosenInvoiceOutsideInclusion)
{
    ordem("000040", "2024-01-05", "NULL", "NULL", "NULL", {{2, 10, 0}});
    // Two items with different quantities, so that a list taken from order 000040, which has a
    // single item of 2, would be noticed.
    ordem("000041", "2024-01-06", "NULL", "NULL", "NULL", {{1.5, 4, 1}, {3, 1, 0}});
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFORIGINAL, DT_EMISSAO, TOTALNF) "
                   "VALUES ('01', '00000001', '000001', '1', '2024-03-01', 30)");
    banco.executar("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, QUANTIDADE, PRECONF) "
                   "VALUES ('01', '00000001', '000001', '000777', 2, 15)");
    estado.Opcao = "C";
    historico->Mostrar("000001");

    // Rows count from 0, so 1 chooses 000041. The sheet is set before the call because the handler
    // fills the items for the sheet that is open.
    visao.linhasAtuais["GridOCs"] = 1;
    visao.folhas["PageOC"] = "TabOCItens";
    historico->PageOCChange();
    EXPECT_THAT(coluna("GridOCItens", 1), ElementsAre("000001", "000002"));
    // Quantities are shown with three decimals, unlike the two of the money columns.
    EXPECT_THAT(coluna("GridOCItens", 5), ElementsAre("1,500", "3,000"));

    visao.folhas["PageNF"] = "TabNFEntrI";
    historico->PageNFChange();
    EXPECT_THAT(coluna("GridNFEntrI", 0), ElementsAre("000777"));

    // The recorded grid is taken away first, so its return would show that the handler filled it
    // again. In modes "I" and "E" it must stay absent, although the items sheet is still the open
    // one.
    visao.grades.remove("GridNFEntrI");
    for (const char* modo : {"I", "E"}) {
        estado.Opcao = modo;
        historico->PageNFChange();
        EXPECT_FALSE(visao.grades.contains("GridNFEntrI")) << modo;
    }
}

TEST_F(HistoricoFornecedor, HistoryWithoutASupplierGoesBackToTheDataTab)
{
    // The fixture starts with a supplier code, so it has to be emptied to get a register with
    // nobody chosen.
    cadastro.textos["CodFornec"] = "";
    cadastro.aba = "Histórico";
    historico->PanFornecChange();
    EXPECT_EQ(cadastro.aba, "Dados");

    ordem("000050", "2024-01-05", "10");
    cadastro.textos["CodFornec"] = "000001";
    cadastro.aba = "Histórico";
    historico->PanFornecChange();
    EXPECT_EQ(cadastro.aba, "Histórico");
    // With a code present the tab stays, and opening it also loads the history: the first order is
    // on the page without an explicit call to Mostrar.
    EXPECT_EQ(visao.textos["PedidoPriOC"], "000050");
}

// Adds two branches and five credit records, C for credit generated and M for credit used. Branch
// 01 has 100 and 30, branch 02 has 20 and 50, and the fifth record belongs to another supplier.
class HistoricoFornecedorCreditos : public HistoricoFornecedor {
protected:
    void SetUp() override
    {
        HistoricoFornecedor::SetUp();
        banco.executar("UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'CENTRO')");
        credito(1, "01", "C", 100, "2024-01-01");
        credito(2, "01", "M", 30, "2024-01-02");
        credito(3, "02", "C", 20, "2024-01-03");
        credito(4, "02", "M", 50, "2024-01-04");
        credito(5, "02", "M", 5, "2024-01-05", "000002");
    }
    void credito(int Id, const char* Filial, const char* Tipo, double Valor, const char* Data,
                 const char* Fornec = "000001")
    {
        // %1 appears twice, and the first arg fills both places, so record 3 is also document NF3.
        // The next arg fills branch, supplier and type in one go.
        banco.executar(QStringLiteral("INSERT INTO CREDITO_FORNECEDOR (ID, CODEMPRESA, CODFORNEC, DOCUMENTO, "
                                      "TIPOREGISTRO, VALOR_MOVIMENTO, DATA_MOVIMENTO) VALUES (%1, '%2', '%3', "
                                      "'NF%1', '%4', %5, '%6')")
                           .arg(Id)
                           .arg(QLatin1String(Filial), QLatin1String(Fornec), QLatin1String(Tipo))
                           .arg(Valor)
                           .arg(QLatin1String(Data)));
    }
    // The session runs in branch 02, not in the first branch, so results tied to the session can
    // be told from those tied to the first one.
    SessaoDeTeste sessao{"02"};
};

TEST_F(HistoricoFornecedorCreditos, AllBranchesFirstThenOneBranchWithANegativeAvailableCredit)
{
    historico->Mostrar("000001");
    EXPECT_THAT(visao.itens["cmbTotalizarPorFilial"], ElementsAre("Todas as filiais", "01-MATRIZ", "02-CENTRO"));

    historico->PageCreditoShow();
    // The page opens on the entry for all branches, although the session belongs to branch 02.
    EXPECT_EQ(visao.indices["cmbTotalizarPorFilial"], 0);
    EXPECT_THAT(coluna("GridCredito", 3), ElementsAre("NF1", "NF2", "NF3", "NF4"));
    // The same movement value goes to one of two columns according to its type: generated credit
    // in column 7, used credit in column 8, and the other stays blank.
    EXPECT_THAT(coluna("GridCredito", 7), ElementsAre("100,00", "", "20,00", ""));
    EXPECT_THAT(coluna("GridCredito", 8), ElementsAre("", "30,00", "", "50,00"));
    EXPECT_DOUBLE_EQ(visao.valores["edtCreditoGerado"], 120);
    EXPECT_DOUBLE_EQ(visao.valores["edtCreditoAproveitado"], 80);
    // 120 generated (100 + 20) less 80 used (30 + 50) leaves 40.
    EXPECT_DOUBLE_EQ(visao.valores["edtCreditoDisponivel"], 40);
    // Rows 2 and 3 are NF3 and NF4, the records of branch 02, which is also the session's branch.
    EXPECT_THAT(visao.destacadas["GridCredito"], ElementsAre(2, 3));

    // Index 2 is 02-CENTRO, because the entry for all branches takes index 0 and moves the
    // branches down by one.
    visao.indices["cmbTotalizarPorFilial"] = 2;
    historico->cmbTotalizarPorFilialClick();
    EXPECT_THAT(coluna("GridCredito", 0), ElementsAre("02", "02"));
    EXPECT_DOUBLE_EQ(visao.valores["edtCreditoGerado"], 20);
    EXPECT_DOUBLE_EQ(visao.valores["edtCreditoAproveitado"], 50);
    // 20 − 50 = −30. The negative balance of one branch is shown as it is, even though all
    // branches together have 40 available.
    EXPECT_DOUBLE_EQ(visao.valores["edtCreditoDisponivel"], -30);
    EXPECT_FALSE(visao.desabilitados.contains("edtCreditoDisponivel"));
}

TEST_F(HistoricoFornecedorCreditos, ASingleBranchIsTheOnlyItemAndNoCreditLeavesTotalsEmpty)
{
    // With one branch left there is nothing to add up, so the combo has no entry for all branches
    // and index 0 is the branch itself.
    banco.executar("DELETE FROM FILIAIS WHERE CODEMPRESA = '02'");
    cadastro.textos["CodFornec"] = "000003";
    historico->Mostrar("000003");
    EXPECT_THAT(visao.itens["cmbTotalizarPorFilial"], ElementsAre("01-MATRIZ"));
    // The totals are disabled beforehand; showing the page for a supplier without credit must
    // leave them disabled and blank, not filled with zeros.
    historico->PHabilitaTotaisCredito(false);
    historico->PageCreditoShow();
    EXPECT_THAT(visao.grades["GridCredito"], IsEmpty());
    EXPECT_EQ(visao.textos["edtCreditoGerado"], "");
    EXPECT_EQ(visao.textos["edtCreditoDisponivel"], "");
    EXPECT_TRUE(visao.desabilitados.contains("edtCreditoGerado"));
}

// The key handler is static and depends only on the key and the Ctrl flag, so a plain TEST without
// database is enough. Just the combination of both gives true; Delete alone and Ctrl with another
// key give false.
TEST(HistoricoFornecedorTeclas, CtrlDeleteIsSwallowedInTheCreditGrid)
{
    EXPECT_TRUE(THistoricoFornecedor::GridCreditoKeyDown(Qt::Key_Delete, true));
    EXPECT_FALSE(THistoricoFornecedor::GridCreditoKeyDown(Qt::Key_Delete, false));
    EXPECT_FALSE(THistoricoFornecedor::GridCreditoKeyDown(Qt::Key_Down, true));
}

}  // namespace
}  // namespace teste_registers_partners_historico_fornecedor_test
