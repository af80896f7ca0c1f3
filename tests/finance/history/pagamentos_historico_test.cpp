// The reads and rules of the customer history's payment pages on a real
// database: the cheques' sort list and its allow-list, their totals by
// sub-page and the older PRETERC, the credit totals by branch, the deposits'
// bank account, the cash list, the loans' period and type, and the period
// fields' rule.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "finance/history/consultas_historico_cartao.h"
#include "finance/history/consultas_historico_cheques.h"
#include "finance/history/consultas_historico_creditos.h"
#include "finance/history/consultas_historico_emprestimos.h"
#include "finance/history/ordem_cheques.h"
#include "finance/history/pagamentos_historico.h"
#include "finance/history/periodo_emprestimos.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_pagamentos_historico_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// ---- cheque sort list -------------------------------------------------

TEST(OrdemCheques, CtrlAppendsInClickOrderAndAPlainClickStartsOver)
{
    // The returned flag tells whether the list changed. Names are kept in upper case: "dt_entrada"
    // is stored as DT_ENTRADA, so the later click on DT_ENTRADA finds it, adds nothing and leaves
    // its place in the order as it was.
    TOrdemCheques ordem;
    EXPECT_TRUE(ordem.POrdenaCheques(u"VLRCHEQUE"_s, true));  // empty list: the field alone
    EXPECT_TRUE(ordem.POrdenaCheques(u"dt_entrada"_s, true));
    EXPECT_TRUE(ordem.POrdenaCheques(u"CODBANCO"_s, true));
    EXPECT_FALSE(ordem.POrdenaCheques(u"DT_ENTRADA"_s, true));  // already there: nothing changes
    EXPECT_EQ(ordem.Texto(), u"VLRCHEQUE,DT_ENTRADA,CODBANCO"_s);
    EXPECT_TRUE(ordem.FColunaOrdenada(u"CODBANCO"_s));
    EXPECT_FALSE(ordem.FColunaOrdenada(u"SACADO"_s));

    // Without Ctrl the three stored fields are dropped and the clicked one becomes the whole list.
    EXPECT_TRUE(ordem.POrdenaCheques(u"SACADO"_s, false));
    EXPECT_EQ(ordem.Texto(), u"SACADO"_s);
}

TEST(OrdemCheques, ANameOutsideTheGridsFieldsIsRefused)
{
    TOrdemCheques ordem;
    // The list starts with one accepted field, so the last check can tell a refusal that leaves
    // the list alone from one that empties it.
    ordem.POrdenaCheques(u"CONTA"_s, false);
    // Matching must be on the whole name: "CONTA desc" is refused although CONTA is accepted.
    // CODCLIENTE is a real column of PRETERC but not a sort field, so being a column is not
    // enough.
    for (const QString& hostil : {u"1; drop table PRETERC"_s, u"CONTA desc"_s, u"(select 1 from RDB$DATABASE)"_s,
                                  u"CODCLIENTE"_s, u""_s}) {
        // Both click modes are tried because the plain click replaces the list: a refusal must
        // come before the old list is cleared, not after.
        EXPECT_FALSE(ordem.POrdenaCheques(hostil, false)) << hostil.toStdString();
        EXPECT_FALSE(ordem.POrdenaCheques(hostil, true)) << hostil.toStdString();
    }
    EXPECT_EQ(ordem.Texto(), u"CONTA"_s);

    // Nor does the query write a name it does not know.
    const TCondicaoSQL consulta = TConsultasHistoricoCheques::ConsultaCheques(
        u"00000001"_s, {}, TSubPaginaCheques::Ambos, {u"1; drop table PRETERC"_s, u"VLRCHEQUE"_s}, true);
    EXPECT_THAT(consulta.Texto.toStdString(), Not(HasSubstr("drop")));
    // The query sorts by column position, not by name. The unknown name is skipped and VLRCHEQUE
    // alone is written as 9, its place in the select list, so moving a column there means changing
    // this number as well.
    EXPECT_THAT(consulta.Texto.toStdString(), HasSubstr("order by 9"));
    // With every given name skipped there would be nothing after "order by", so the query falls
    // back to its first four columns.
    const TCondicaoSQL padrao = TConsultasHistoricoCheques::ConsultaCheques(
        u"00000001"_s, {}, TSubPaginaCheques::Ambos, {u"x"_s}, true);
    EXPECT_THAT(padrao.Texto.toStdString(), HasSubstr("order by 1, 2, 3, 4"));
}

TEST(TotaisCheques, TextsOfTheTotalAndTheAverageTerm)
{
    // Zero is written out in full rather than left blank, and thousands take a dot while decimals
    // take a comma.
    EXPECT_EQ(TextoTotalCheques(0), u"R$0,00"_s);
    EXPECT_EQ(TextoTotalCheques(1234567.5), u"R$1.234.567,50"_s);
    // The braces hold total, quantity and sum of terms. The average is sum over quantity, so a
    // quantity of zero has no answer and gives nullopt instead of a division by zero.
    EXPECT_EQ(PrazoMedioCheques({0, 0, 0}), std::nullopt);
    // The result is a whole number of days: 10 / 3 goes down to 3, while 11 / 2 in the next line
    // goes up to 6.
    EXPECT_EQ(PrazoMedioCheques({100, 3, 10}), 3);  // 3.33
    EXPECT_EQ(PrazoMedioCheques({100, 2, 11}), 6);  // 5.5
}

// Adds to the connected test database a way to write cheques for customer 00000001, the customer
// the tests of this fixture read. Rows of the other tables are inserted by each test itself, so
// the links between them can be seen next to what is expected.
class ConsultasPagamentos : public TesteComConexao {
protected:
    void cheque(const char* Numero, const char* Lancado, const char* Devolvido, double Valor, const char* Emissao,
                const char* Entrada, const char* Filial = "01", double Descontado = 0)
    {
        // A null Lancado or Devolvido is written as SQL null, without quotes, which lets a test
        // tell a missing flag from an "N". QString::number keeps six significant digits by
        // default, so longer amounts would be stored rounded.
        banco.executar(QStringLiteral("insert into PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                                      "DT_EMISSAO, DT_ENTRADA, VLRCHEQUE, CODCLIENTE, LANCADO, CHDEVOLVIDO, "
                                      "VALORDESCONTADO, CODBANCOCUSTODIA) values ('%1', '0001', '1234', '55', '%2', "
                                      "'%3', '%4', %5, '00000001', %6, %7, %8, '0237')")
                           .arg(QString::fromLatin1(Filial), QString::fromLatin1(Numero), QString::fromLatin1(Emissao),
                                QString::fromLatin1(Entrada), QString::number(Valor),
                                Lancado ? u"'"_s + QString::fromLatin1(Lancado) + u"'"_s : u"null"_s,
                                Devolvido ? u"'"_s + QString::fromLatin1(Devolvido) + u"'"_s : u"null"_s,
                                QString::number(Descontado)));
    }
};

TEST_F(ConsultasPagamentos, ChequeTotalsFollowTheSubPageAndTheBranch)
{
    // The code equals the CODBANCOCUSTODIA that cheque() writes, not its CODBANCO of 0001; the
    // bank name in the list below depends on this row.
    banco.executar(u"insert into BANCOS (CODBANCO, NOMEBANCO) values ('0237', 'BRADESCO')"_s);
    // The days from issue to entry are 10, 3 and 0 for the three cheques, which gives the sum of
    // 13 expected below. Cheque 2 has no LANCADO and is also returned, so it belongs to two
    // sub-pages at once.
    cheque("1", "S", nullptr, 100, "2024-01-01", "2024-01-11");
    cheque("2", nullptr, "S", 50.5, "2024-01-01", "2024-01-04");
    cheque("3", "N", nullptr, 20, "2024-01-01", "2024-01-01", "02");
    TConsultasHistoricoCheques consultas(cn.get());

    struct Caso {
        TSubPaginaCheques sub;
        QString filial;
        double total;
        int quantidade;
        double prazos;
    };
    // An empty branch means all of them: 100 + 50.5 + 20 = 170.5. Branch 01 loses the 20 of cheque
    // 3 but keeps the term sum of 13, as that cheque entered on its issue day. The unsettled ones
    // are cheques 2 and 3, 50.5 + 20 = 70.5 with 3 + 0 days.
    for (const Caso& c : {Caso{TSubPaginaCheques::Ambos, {}, 170.5, 3, 13},
                          Caso{TSubPaginaCheques::Ambos, u"01"_s, 150.5, 2, 13},
                          Caso{TSubPaginaCheques::Baixados, {}, 100, 1, 10},
                          Caso{TSubPaginaCheques::NaoBaixados, {}, 70.5, 2, 3},  // null LANCADO counts as "N"
                          Caso{TSubPaginaCheques::Devolvidos, {}, 50.5, 1, 3}}) {
        const TTotaisCheques t = consultas.Totais(u"00000001"_s, c.filial, c.sub);
        EXPECT_DOUBLE_EQ(t.Total, c.total) << static_cast<int>(c.sub);
        EXPECT_EQ(t.Quantidade, c.quantidade) << static_cast<int>(c.sub);
        EXPECT_DOUBLE_EQ(t.SomaPrazos, c.prazos) << static_cast<int>(c.sub);
    }

    TClientDataSet lista;
    // The list comes from a query text run apart from Totais, so it is checked on the same three
    // cheques. Sorted by value they come as 20, 50.5 and 100.
    PCopiaConsultaDataSet(cn.get(),
                          TConsultasHistoricoCheques::ConsultaCheques(u"00000001"_s, {}, TSubPaginaCheques::Ambos,
                                                                      {u"VLRCHEQUE"_s}, true),
                          lista);
    // An assertion that stops the test, since the field reads after it need a current row.
    ASSERT_EQ(lista.RecordCount(), 3);
    EXPECT_EQ(lista.FieldByName(u"NUMCHEQUE"_s).AsString(), u"3"_s);  // the smallest value first
    EXPECT_EQ(lista.FieldByName(u"LANCADO"_s).AsString(), u"N"_s);
    lista.Last();
    // The last row is cheque 1, the one of 100. Its BANCO joins name and code of the custody bank,
    // and its term runs from 01/01 to 11/01, 10 days.
    EXPECT_EQ(lista.FieldByName(u"BANCO"_s).AsString(), u"BRADESCO 0237"_s);
    EXPECT_DOUBLE_EQ(lista.FieldByName(u"PRAZOMEDIO"_s).AsFloat(), 10);
}

TEST_F(ConsultasPagamentos, AnOlderChequeTableHasNoReturnedColumns)
{
    TConsultasHistoricoCheques consultas(cn.get());
    EXPECT_TRUE(consultas.TemColunasDevolucao());
    cheque("1", "S", nullptr, 100, "2024-01-01", "2024-01-11");
    banco.executar(u"alter table PRETERC drop CHDEVOLVIDO"_s);
    // The column is dropped after the first connection has already looked at the table, so the
    // second reader gets a connection opened after the change and must find the column gone.
    auto outra = banco.novaConexao();
    TConsultasHistoricoCheques antiga(outra.get());
    EXPECT_FALSE(antiga.TemColunasDevolucao());
    TClientDataSet lista;
    // The closing false is the answer TemColunasDevolucao gave for this table. With true the query
    // would ask for columns the table does not have, and the read would fail.
    PCopiaConsultaDataSet(outra.get(),
                          TConsultasHistoricoCheques::ConsultaCheques(u"00000001"_s, {}, TSubPaginaCheques::Ambos,
                                                                      {}, false),
                          lista);
    EXPECT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.FindField(u"CHDEVOLVIDO"_s), nullptr);
    // Only CHDEVOLVIDO was dropped from the table, yet CGCCPF is missing from the result too: the
    // one flag leaves both columns out of the query.
    EXPECT_EQ(lista.FindField(u"CGCCPF"_s), nullptr);
}

TEST_F(ConsultasPagamentos, CreditTotalsOfEveryBranchOrOfOne)
{
    // Writes one credit record. Tipo "C" is credit generated and "M" credit used, as the totals
    // below show. The settling document is the credit's own number with a B in front, which keeps
    // it different from row to row.
    const auto credito = [this](const char* Filial, const char* Tipo, const char* Doc, double Valor) {
        banco.executar(QStringLiteral("insert into CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                      "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM, "
                                      "DATAMOVIMENTO, VALORMOVIMENTO) values ('%1', '01', '%3', '00000001', '%2', "
                                      "'01', 'B%3', '%1', '2024-02-01', %4)")
                           .arg(QString::fromLatin1(Filial), QString::fromLatin1(Tipo), QString::fromLatin1(Doc),
                                QString::number(Valor)));
    };
    credito("01", "C", "1", 100);
    credito("01", "M", "2", 30);
    credito("02", "C", "3", 50);
    credito("02", "C", "4", 0);  // no value: not listed
    TConsultasHistoricoCreditos consultas(cn.get());
    // No branch given adds both: generated 100 + 50 + 0 = 150, used 30, and what is left is the
    // difference, 120.
    const TTotaisCredito todas = consultas.Totais(u"00000001"_s, {});
    EXPECT_DOUBLE_EQ(todas.Gerado, 150);
    EXPECT_DOUBLE_EQ(todas.Aproveitado, 30);
    EXPECT_DOUBLE_EQ(todas.Disponivel(), 120);
    // Branch 02 has no "M" record, and its used total must still read as 0.
    const TTotaisCredito segunda = consultas.Totais(u"00000001"_s, u"02"_s);
    EXPECT_DOUBLE_EQ(segunda.Gerado, 50);
    EXPECT_DOUBLE_EQ(segunda.Aproveitado, 0);

    TClientDataSet lista;
    PCopiaConsultaDataSet(cn.get(), TConsultasHistoricoCreditos::ConsultaCreditos(u"00000001"_s), lista);
    EXPECT_EQ(lista.RecordCount(), 3);
    // One value column of the table feeds two columns of the list, chosen by record type. For the
    // "M" record the generated side stays null, not zero, and the 30 appears on the used side.
    ASSERT_TRUE(lista.Locate(u"DOCUMENTO"_s, {u"2"_s}));
    EXPECT_TRUE(lista.FieldByName(u"VALORGERADO"_s).IsNull());
    EXPECT_DOUBLE_EQ(lista.FieldByName(u"VALORAPROVEITADO"_s).AsFloat(), 30);
    // The branch code is what stands before the dash in the item's text. The item for all branches
    // gives an empty string, which Totais takes as no branch filter.
    EXPECT_EQ(FilialDoItemCredito(u"02-FILIAL DOIS"_s), u"02"_s);
    EXPECT_EQ(FilialDoItemCredito(TodasAsFiliais()), QString());
}

TEST_F(ConsultasPagamentos, ADepositSettlementWithoutABankMovementTakesTheReceivableMovementsAccount)
{
    // Settlement 1 has no bank movement; settlement 2 has one.
    banco.executar(u"insert into ENCELIQ (CODEMPRESA, CODPESSOA, TIPODOCTO, DOCUMENTO, DATALIQ, VLRDEPOSITO, NUMORD, "
                   "SEQUENCIA) values ('01', '00000001', 'DP', 'D1', '2024-03-10', 80, '000000000011', 1)"_s);
    // The movement repeats the NUMORD and sequence 1 of settlement D1. Its payment columns hold
    // 0341, 0099 and 777, the only place in this test where that account is written.
    banco.executar(u"insert into MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, "
                   "SEQUENCIAENCELIQ, CODBANCOPGTO, CODAGENPGTO, CONTAPGTO) values ('01', 'DP', 'D1', '00000001', "
                   "'04', '000000000011', 1, '0341', '0099', '777')"_s);
    banco.executar(u"insert into ENCELIQ (CODEMPRESA, CODPESSOA, TIPODOCTO, DOCUMENTO, DATALIQ, VLRDEPOSITO, NUMORD, "
                   "SEQUENCIA) values ('01', '00000001', 'DP', 'D2', '2024-03-11', 1234.5, '000000000012', 2)"_s);
    // Shares NUMORD 000000000012 with settlement D2, so this account, 0001, is the one D2 must
    // show.
    banco.executar(u"insert into MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, TIPOLANC, "
                   "CODEMPRESAORIGEM) values ('01', '0001', '0001', '1', '2024-03-11', '000000000012', 'DEP', '01')"_s);
    // A sale paid by deposit, its bank movement found by the order.
    banco.executar(u"insert into PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE, FATURADO, "
                   "DATAPEDIDO) values ('01', '01', '00000005', '1', '00000001', 'S', '2024-03-12')"_s);
    banco.executar(u"insert into ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRBANCO) values ('01', '01', "
                   "'00000005', 40)"_s);
    // NUMDOCORIG is 01 followed by the order code 00000005. The NUMORD of 99 belongs to neither
    // settlement, so this movement can only be reached through the order.
    banco.executar(u"insert into MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, TIPOLANC, "
                   "CODEMPRESAORIGEM, NUMDOCORIG) values ('01', '0104', '0002', '2', '2024-03-12', '000000000099', "
                   "'DEP', '01', '0100000005')"_s);

    TClientDataSet depositos;
    // The dataset is prepared by PCriaDepositos before PCarregaDepositos fills it; the two calls
    // go in this order.
    PCriaDepositos(depositos);
    PCarregaDepositos(cn.get(), u"00000001"_s, depositos);
    // Two settlements and one sale, each on a single row. A movement matched to more than one of
    // them would raise the count.
    ASSERT_EQ(depositos.RecordCount(), 3);
    ASSERT_TRUE(depositos.Locate(u"NumDoc"_s, {u"D1"_s}));
    EXPECT_EQ(depositos.FieldByName(u"CodBanco"_s).AsString(), u"0341"_s);
    EXPECT_EQ(depositos.FieldByName(u"CodAgen"_s).AsString(), u"0099"_s);
    EXPECT_EQ(depositos.FieldByName(u"Conta"_s).AsString(), u"777"_s);
    // DisplayText is what the grid shows: 80 becomes "80,00" and the stored 2024-03-10 becomes
    // "10/03/2024". AsString is used for the codes, where leading zeros must survive.
    EXPECT_EQ(depositos.FieldByName(u"Deposito"_s).DisplayText(), u"80,00"_s);
    EXPECT_EQ(depositos.FieldByName(u"Data"_s).DisplayText(), u"10/03/2024"_s);
    ASSERT_TRUE(depositos.Locate(u"NumDoc"_s, {u"D2"_s}));
    EXPECT_EQ(depositos.FieldByName(u"CodBanco"_s).AsString(), u"0001"_s);
    EXPECT_EQ(depositos.FieldByName(u"Deposito"_s).DisplayText(), u"1.234,50"_s);
    ASSERT_TRUE(depositos.Locate(u"NumDoc"_s, {u"00000005"_s}));
    EXPECT_EQ(depositos.FieldByName(u"CodBanco"_s).AsString(), u"0104"_s);
    // For a sale the document type is the order's TIPOPEDIDO.
    EXPECT_EQ(depositos.FieldByName(u"TipoDoc"_s).AsString(), u"01"_s);
}

TEST_F(ConsultasPagamentos, CashSalesCouponsAndSettlementsWithTheirCredit)
{
    banco.executar(u"insert into PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE, TOTALPEDIDO) "
                   "values ('01', '01', '00000007', '1', '00000001', 90)"_s);
    // The customer hands over 100 and gets 10 back, which fits the order's total of 90; the page
    // shows total and change in separate columns.
    banco.executar(u"insert into ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DT_MOVIMENTO, VLRDINHEIRO, VLRTROCO) "
                   "values ('01', '01', '00000007', '2024-04-05', 100, 10)"_s);
    // The credit names the order as its document, type 01 and number 00000007, and its 5 is
    // expected on the row of that sale alone.
    banco.executar(u"insert into CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                   "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM, VALORMOVIMENTO) values ('01', '01', "
                   "'00000007', '00000001', 'C', '01', 'X', '01', 5)"_s);
    // The coupon is stored without a document type, yet its row on the page must carry 56.
    banco.executar(u"insert into ENCERRA (CUPOM, PDV, CODEMPRESA, CODCLIENTE, DT_MOVIMENTO, TOTALVENDA, VLRDINHEIRO, "
                   "VLRTROCO) values ('000123', '001', '01', '00000001', '2024-04-06', 30, 30, 0)"_s);
    banco.executar(u"insert into ENCELIQ (CODEMPRESA, CODPESSOA, TIPODOCTO, DOCUMENTO, DATALIQ, VLRDINHEIRO, VLRTROCO, "
                   "NUMORD, SEQUENCIA) values ('01', '00000001', 'DP', 'L1', '2024-04-07', 200, 0, '1', 3)"_s);
    // Both receivables point to the settlement of sequence 3. Their values, 100 each, stand in
    // DOCUREC, so the total of 200 has to be gathered through MOVIREC.
    for (const char* doc : {"R1", "R2"}) {
        banco.executar(QStringLiteral("insert into MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, "
                                      "SEQUENCIAENCELIQ) values ('01', 'DP', '%1', '00000001', '04', 3)")
                           .arg(QString::fromLatin1(doc)));
        banco.executar(QStringLiteral("insert into DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO) "
                                      "values ('01', '00000001', 'DP', '%1', 100)")
                           .arg(QString::fromLatin1(doc)));
    }
    TClientDataSet dinheiro;
    PCriaDinheiro(dinheiro);
    PCarregaDinheiro(cn.get(), u"00000001"_s, dinheiro);
    // Sale, coupon and settlement give one row each. The settlement has two receivables and must
    // not be listed once for each of them.
    ASSERT_EQ(dinheiro.RecordCount(), 3);
    ASSERT_TRUE(dinheiro.Locate(u"NumDoc"_s, {u"00000007"_s}));
    EXPECT_EQ(dinheiro.FieldByName(u"TotalVenda"_s).DisplayText(), u"90,00"_s);
    EXPECT_EQ(dinheiro.FieldByName(u"VlrTroco"_s).DisplayText(), u"10,00"_s);
    EXPECT_EQ(dinheiro.FieldByName(u"Credito"_s).DisplayText(), u"5,00"_s);
    EXPECT_EQ(dinheiro.FieldByName(u"Data"_s).DisplayText(), u"05/04/2024"_s);
    ASSERT_TRUE(dinheiro.Locate(u"NumDoc"_s, {u"000123"_s}));
    EXPECT_EQ(dinheiro.FieldByName(u"TipoDoc"_s).AsString(), u"56"_s);
    // Without a credit the column shows zero rather than a blank.
    EXPECT_EQ(dinheiro.FieldByName(u"Credito"_s).DisplayText(), u"0,00"_s);
    ASSERT_TRUE(dinheiro.Locate(u"NumDoc"_s, {u"L1"_s}));
    EXPECT_EQ(dinheiro.FieldByName(u"TotalVenda"_s).DisplayText(), u"200,00"_s);  // both receivables summed
}

TEST_F(ConsultasPagamentos, AFailedReadCarriesThePagesPrefix)
{
    // Each page reads its own amount from ENCELIQ, so one column is removed for each, and both
    // loads below have to fail.
    banco.executar(u"alter table ENCELIQ drop VLRDEPOSITO"_s);
    banco.executar(u"alter table ENCELIQ drop VLRDINHEIRO"_s);
    auto outra = banco.novaConexao();
    TClientDataSet depositos;
    PCriaDepositos(depositos);
    try {
        PCarregaDepositos(outra.get(), u"00000001"_s, depositos);
        // FAIL records the failure and returns from the test; it does not throw by default, so the
        // handler below does not catch it.
        FAIL() << "no error";
    } catch (const Exception& e) {
        // Only the start is compared, because the rest is the reason given by the database.
        EXPECT_THAT(e.Message().toStdString(), StartsWith("Erro ao buscar movimentações de depósitos. Motivo: "));
    }
    // The load must turn the dataset's controls back on when it fails as well; otherwise views
    // bound to it would stay frozen after the error.
    EXPECT_FALSE(depositos.ControlsDisabled());
    TClientDataSet dinheiro;
    PCriaDinheiro(dinheiro);
    try {
        PCarregaDinheiro(outra.get(), u"00000001"_s, dinheiro);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(), StartsWith("Erro ao buscar movimentações de dinheiro. Motivo: "));
    }
}

TEST_F(ConsultasPagamentos, CardAndAgreementSalesByTheirReceivable)
{
    banco.executar(u"insert into CARTCON (CODIGO, NOME) values ('0001', 'CONVENIO A')"_s);
    // Writes the three rows behind a line of the page: the order, its agreement payment and its
    // receivable. The last two parameters set the receivable's origin and its own code, the two
    // ways in which it can lead back to the order.
    const auto pedido = [this](const char* Filial, const char* Cod, const char* Faturado, const char* Data,
                               const char* NumDocOrig, const char* CodDocto) {
        banco.executar(QStringLiteral("insert into PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE, "
                                      "FATURADO, DATAPEDIDO) values ('%1', '01', '%2', '%2', '00000001', '%3', '%4')")
                           .arg(QString::fromLatin1(Filial), QString::fromLatin1(Cod), QString::fromLatin1(Faturado),
                                QString::fromLatin1(Data)));
        banco.executar(QStringLiteral("insert into CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, "
                                      "MATRICULA, VALOR) values ('%1', '01', '%2', '0001', 'M', 1500.25)")
                           .arg(QString::fromLatin1(Filial), QString::fromLatin1(Cod)));
        banco.executar(QStringLiteral("insert into DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG) "
                                      "values ('%1', '00000001', 'CV', '%2', '%3')")
                           .arg(QString::fromLatin1(Filial), QString::fromLatin1(CodDocto),
                                QString::fromLatin1(NumDocOrig)));
    };
    pedido("01", "00000001", "S", "2024-05-01", "0100000001", "X1");
    // Here the origin names the service order, so the receivable is recognised by its own code
    // instead: 01, the order code and the suffix -1.
    pedido("01", "00000002", "S", "2024-05-02", "OS00000009", "0100000002-1");  // from a service order
    pedido("01", "00000003", "X", "2024-05-03", "0100000003", "X3");            // cancelled
    // The origin starts with 01 although the branch is 02: the prefix is the order's type, not its
    // branch. The row must still be listed.
    pedido("02", "00000004", "S", "2024-05-04", "0100000004", "X4");
    TClientDataSet lista;
    PCopiaConsultaDataSet(cn.get(), TConsultasHistoricoCartao::ConsultaCartaoConvenio(u"00000001"_s, {}), lista);
    ASSERT_EQ(lista.RecordCount(), 3);
    EXPECT_EQ(lista.FieldByName(u"CODPEDIDO"_s).AsString(), u"00000004"_s);  // newest first
    // The same dataset is used again and its old rows are replaced: the count goes to 2, not to 3
    // + 2.
    PCopiaConsultaDataSet(cn.get(), TConsultasHistoricoCartao::ConsultaCartaoConvenio(u"00000001"_s, u"01"_s), lista);
    ASSERT_EQ(lista.RecordCount(), 2);
    EXPECT_EQ(lista.FieldByName(u"CODPEDIDO"_s).AsString(), u"00000002"_s);
    EXPECT_EQ(lista.FieldByName(u"NOME"_s).AsString(), u"CONVENIO A"_s);
}

TEST_F(ConsultasPagamentos, LoansByPeriodAndType)
{
    banco.executar(u"insert into PRODUTO (CODPROD, DESCRICAO) values ('000001', 'FURADEIRA')"_s);
    // Writes a loan with a single item, 2 units at 7.5. The type goes into both header and item,
    // as part of what ties them together.
    const auto emprestimo = [this](const char* Cod, const char* Tipo, const char* Data, const char* Devolucao) {
        banco.executar(QStringLiteral("insert into EMPRESTIMOC (CODEMPRESA, CODEMPRESTIMO, TIPOEMPRESTIMO, CODCLIENTE, "
                                      "DT_EMPRESTIMO, CODDEVOLUCAO) values ('01', '%1', '%2', '00000001', '%3', '%4')")
                           .arg(QString::fromLatin1(Cod), QString::fromLatin1(Tipo), QString::fromLatin1(Data),
                                QString::fromLatin1(Devolucao)));
        banco.executar(QStringLiteral("insert into EMPRESTIMOI (CODEMPRESA, CODEMPRESTIMO, TIPOEMPRESTIMO, ITEM, "
                                      "CODPROD, QUANTIDADE, PRECOUNIT) values ('01', '%1', '%2', 1, '000001', 2, 7.5)")
                           .arg(QString::fromLatin1(Cod), QString::fromLatin1(Tipo)));
    };
    // The codes do not follow the dates, so a list sorted by date cannot be mistaken for one
    // sorted by code. The last loan is dated one day before 01/01/1901, the start that a blank
    // period field turns into.
    emprestimo("00000002", "E", "2024-06-10", "");
    emprestimo("00000001", "E", "2024-06-20", "");
    emprestimo("00000003", "D", "2024-06-15", "00000009");
    emprestimo("00000004", "E", "1900-12-31", "");

    // Returns the codes in the order of the query, since the order is part of what is checked.
    // They are trimmed so that blanks from a padded column do not break the comparison.
    const auto codigos = [this](const QDate& Ini, const QDate& Fim, TTipoEmprestimoHistorico Tipo) {
        TClientDataSet lista;
        PCopiaConsultaDataSet(
            cn.get(), TConsultasHistoricoEmprestimos::ConsultaEmprestimos(u"00000001"_s, Ini, Fim, Tipo), lista);
        QStringList c;
        for (lista.First(); !lista.Eof(); lista.Next())
            c.append(lista.FieldByName(u"CODEMPRESTIMO"_s).AsString().trimmed());
        return c;
    };
    // Null dates set no period, so even the loan of 1900 is listed. All types together come oldest
    // first: 31/12/1900, then 10/06, 15/06 and 20/06 of 2024.
    EXPECT_THAT(codigos({}, {}, TTipoEmprestimoHistorico::Todos),
                ElementsAre(u"00000004"_s, u"00000002"_s, u"00000003"_s, u"00000001"_s));
    // With a single type the list is no longer oldest first: 00000001 of 20/06 comes before
    // 00000002 of 10/06.
    EXPECT_THAT(codigos({}, {}, TTipoEmprestimoHistorico::Emprestimo),
                ElementsAre(u"00000001"_s, u"00000002"_s, u"00000004"_s));
    EXPECT_THAT(codigos({}, {}, TTipoEmprestimoHistorico::Devolucao), ElementsAre(u"00000003"_s));
    // These are the dates that blank fields are filled with. They are a real period, not the lack
    // of one, so the loan of 1900 falls out.
    EXPECT_THAT(codigos({1901, 1, 1}, {2999, 1, 1}, TTipoEmprestimoHistorico::Todos),
                ElementsAre(u"00000002"_s, u"00000003"_s, u"00000001"_s));
    // The final day belongs to the period: the loan of 20/06 stays, while the one of 10/06 is
    // before the start.
    EXPECT_THAT(codigos({2024, 6, 12}, {2024, 6, 20}, TTipoEmprestimoHistorico::Todos),
                ElementsAre(u"00000003"_s, u"00000001"_s));

    TClientDataSet lista;
    PCopiaConsultaDataSet(cn.get(),
                          TConsultasHistoricoEmprestimos::ConsultaEmprestimos(u"00000001"_s, {}, {},
                                                                              TTipoEmprestimoHistorico::Devolucao),
                          lista);
    // Quantity times unit price, 2 * 7.5.
    EXPECT_DOUBLE_EQ(lista.FieldByName(u"TOTAL"_s).AsFloat(), 15);
    EXPECT_EQ(lista.FieldByName(u"DESCRICAO"_s).AsString().trimmed(), u"FURADEIRA"_s);
}

TEST(PeriodoEmprestimos, LeavingAPeriodField)
{
    // The text of the field being left, the text of the other one, whether the first is the start
    // of the period, and then the text and the warning expected.
    struct Caso {
        QString texto;
        QString outro;
        bool inicial;
        QString esperado;
        QString aviso;
    };
    // The blank of the date mask, slashes included. The form with underscores used below counts as
    // blank too.
    const QString vazio = u"  /  /    "_s;
    // A blank start becomes 01/01/1901 and a blank end 01/01/2999. Otherwise the date must exist
    // and must not cross the other field; equal dates pass. When there is a warning the returned
    // text is empty. A blank other field does not prevent the check that the date exists.
    for (const Caso& c : {
             Caso{vazio, vazio, true, u"01/01/1901"_s, {}},
             Caso{u"__/__/____"_s, vazio, false, u"01/01/2999"_s, {}},
             Caso{u"05/06/2024"_s, u"01/06/2024"_s, true, {}, u"A Data Inicial não pode ser maior que a final !"_s},
             Caso{u"05/06/2024"_s, u"10/06/2024"_s, false, {}, u"Data Final não pode ser menor que a inicial !"_s},
             Caso{u"05/06/2024"_s, u"05/06/2024"_s, false, u"05/06/2024"_s, {}},
             Caso{u"31/02/2024"_s, vazio, true, {}, u"Data Inválida !"_s},
         }) {
        const TSaidaDataPeriodo saida = FSaidaDataPeriodo(c.texto, c.outro, c.inicial);
        EXPECT_EQ(saida.Texto, c.esperado) << c.texto.toStdString();
        EXPECT_EQ(saida.Aviso, c.aviso) << c.texto.toStdString();
    }
}

}  // namespace

}  // namespace teste_finance_history_pagamentos_historico_test
