// Generation of receivables from a payment condition: installment values,
// due dates and codes, the at-sight settlement, the order's installments,
// the refusals, and that it all stays inside the caller's transaction.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_formas_gerar_contas_receber_test {

namespace {

// Runs TCondicaoPagamentoDAO::GerarContasReceber on a test database and checks the receivables,
// movements, liquidation headers and order installments it writes. A test usually stores a term
// with termo, builds a sale with condicao that points at it, generates through a DAO on cn, and
// reads the result back with documentos or contar. Conditions may also bring their own
// installments, or be tied to a card contract or a finance company that decides customer and term.
// The movement date and the branch live in process-wide session state, so SetUp must set them
// before a DAO runs.
class GerarContasReceber : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // Midnight of 10/03/2026 agrees with the DATAHORA '100320260000' that the settlement test
        // expects in the movements.
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        ValoresLogin().FilialLogada = QStringLiteral("01");
        // Default operation of the receivables; it is the 101 expected in CODOPER when the
        // condition names no operation.
        banco.executar("UPDATE PARAREC SET OPENTDOCREC = '101'");
    }
    // The session is a single shared instance, so it is dropped here to keep this test's movement
    // date from reaching the next one.
    void TearDown() override { TSessao::destruirInstancia(); }

    // A term of equal installments, or of day counts when Prazos is given.
    void termo(const char* Codigo, int NumParcelas, int Intervalo, int VencerNoDia, const char* Prazos = nullptr)
    {
        // Prazos is pasted unquoted behind the two columns PRAZO1 and PRAZO2, so it must hold
        // exactly two comma-separated values: "0, 30" means at sight and 30 days. The three
        // numeric arguments are ignored in that case.
        if (Prazos)
            banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, %1) VALUES ('%2', "
                                          "'T', '05', %3)")
                               .arg(QStringLiteral("PRAZO1, PRAZO2"), QLatin1String(Codigo), QLatin1String(Prazos)));
        else
            banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, NUMPARCELAS, "
                                          "INTERVALODIASPARCELAS, VENCERNODIA, CARENCIA) VALUES ('%1', 'T', '05', "
                                          "%2, %3, %4, 0)")
                               .arg(QLatin1String(Codigo))
                               .arg(NumParcelas)
                               .arg(Intervalo)
                               .arg(VencerNoDia));
    }

    // Issue and movement dates are the same day here. An empty Prazo leaves the condition without
    // a term, for tests that add installments themselves or take the term from a contract or
    // finance company.
    std::unique_ptr<TCondicaoPagamento> condicao(const char* Prazo, double Total, const QDate& Emissao)
    {
        auto c = std::make_unique<TCondicaoPagamento>();
        c->SetCodEmpresa(QStringLiteral("01"));
        c->SetCodCliente(QStringLiteral("00000001"));
        c->SetCodPrazo(QLatin1String(Prazo));
        c->SetValorTotal(Total);
        c->SetDtEmissao(Emissao);
        c->SetDtMovimento(Emissao);
        c->SetNumDocumento(QStringLiteral("001234"));
        c->SetTipoPedido(QStringLiteral("01"));
        c->SetCodPedido(QStringLiteral("00005678"));
        c->SetUsuario(QStringLiteral("ANA"));
        c->SetSistema(QStringLiteral("KWF"));
        return c;
    }

    // The documents written: code, value, discount, due date, situation and paid.
    QStringList documentos()
    {
        // Rows come back in code order, which equals installment order only up to the letter Z,
        // since -AA would sort before -B. Amounts are formatted with two decimals so that they
        // compare as text.
        QStringList linhas;
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT CODDOCTO, VALORDOCTO, VALORDESC, DT_VENCIMENTO, SITUACAO, VALORPAGO FROM "
                                  "DOCUREC ORDER BY CODDOCTO");
        q.Open();
        while (!q.Eof()) {
            linhas << QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(q.FieldByName(QStringLiteral("CODDOCTO")).AsString())
                          .arg(q.FieldByName(QStringLiteral("VALORDOCTO")).AsFloat(), 0, 'f', 2)
                          .arg(q.FieldByName(QStringLiteral("VALORDESC")).AsFloat(), 0, 'f', 2)
                          .arg(q.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsDateTime().date().toString(
                              QStringLiteral("dd/MM/yyyy")))
                          .arg(q.FieldByName(QStringLiteral("SITUACAO")).AsString())
                          .arg(q.FieldByName(QStringLiteral("VALORPAGO")).AsFloat(), 0, 'f', 2);
            q.Next();
        }
        return linhas;
    }

    // Also serves to read one whole-number column, such as VLRPARC01, not just counts.
    int contar(const char* Sql) { return banco.valor(QLatin1String(Sql)).toInt(); }

    std::unique_ptr<TSQLConnection> cn;
};

// One row of the table test: the term to store, the settlement parameter, the sale, and the
// documents expected from them.
struct CasoGeracao {
    const char* nome;
    // Used only when prazos is null. A vencerNoDia of 0 sets no fixed day, so the due dates
    // advance by intervalo days.
    int numParcelas, intervalo, vencerNoDia;
    const char* prazos;  // day counts of a term by day counts
    // In the cases below 'S' settles the at-sight installment, 'N' leaves it open and '2' does not
    // write it at all.
    const char* liquidar;  // PARACAD.LIQUIDARDOCAVISTAREC
    const char* tipoDocto;
    double total, desconto;
    QDate emissao;
    // Lines in the exact format and order that documentos() returns.
    QStringList esperado;
};

class TabelaGeracao : public GerarContasReceber, public ::testing::WithParamInterface<CasoGeracao> {};

TEST_P(TabelaGeracao, EscreveAsParcelasComValoresVencimentosECodigos)
{
    const CasoGeracao& caso = GetParam();
    // Parameter and term must be stored before the DAO runs, because the generation takes its
    // rules from those tables.
    banco.executar(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = '%1'").arg(QLatin1String(caso.liquidar)));
    termo("003", caso.numParcelas, caso.intervalo, caso.vencerNoDia, caso.prazos);
    auto c = condicao("003", caso.total, caso.emissao);
    c->SetTipoDocto(QLatin1String(caso.tipoDocto));
    c->SetValorDesconto(caso.desconto);

    TCondicaoPagamentoDAO dao(cn.get());
    // The last argument is the forcing flag; false lets the operation decide whether documents are
    // written.
    dao.GerarContasReceber(*c, 0, false);

    EXPECT_TRUE(dao.Concluido());
    EXPECT_EQ(documentos(), caso.esperado);
}

// In the discount case the net is 95.00. A third of it would round to 31.67, but 31.66 is
// expected, and the last installment takes the rest: 95.00 - 63.32 = 31.68. With "0, 30" the
// 100.00 is split into two halves, the first due on the issue date. When the at-sight one is not
// written, the other keeps the letter B, so letters follow the installment's position and not the
// rows written. The names at the end become test names, so they must be unique and purely
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Casos, TabelaGeracao,
    ::testing::Values(
        // The last installment takes the rounding difference.
        CasoGeracao{"TresVezesTrintaDias", 3, 30, 0, nullptr, "N", "", 100, 0, QDate(2026, 3, 10),
                    {"001234-A 33.33 0.00 09/04/2026 1 0.00", "001234-B 33.33 0.00 09/05/2026 1 0.00",
                     "001234-C 33.34 0.00 08/06/2026 1 0.00"}},
        // Issue day 10 is not below the fixed day 10: the next month.
        CasoGeracao{"DiaFixo10", 3, 30, 10, nullptr, "N", "", 100, 0, QDate(2026, 3, 10),
                    {"001234-A 33.33 0.00 10/04/2026 1 0.00", "001234-B 33.33 0.00 10/05/2026 1 0.00",
                     "001234-C 33.34 0.00 10/06/2026 1 0.00"}},
        // Day 31 falls back to the end of February and comes back in March.
        CasoGeracao{"DiaFixo31PassandoPorFevereiro", 3, 30, 31, nullptr, "N", "", 90, 0, QDate(2026, 1, 15),
                    {"001234-A 30.00 0.00 31/01/2026 1 0.00", "001234-B 30.00 0.00 28/02/2026 1 0.00",
                     "001234-C 30.00 0.00 31/03/2026 1 0.00"}},
        // Grouped invoices carry the discount in their value; the last one
        // makes them add up to the net total.
        CasoGeracao{"FaturaComDesconto", 3, 30, 0, nullptr, "N", "FT", 100, 5, QDate(2026, 3, 10),
                    {"001234-A 31.66 0.00 09/04/2026 1 0.00", "001234-B 31.66 0.00 09/05/2026 1 0.00",
                     "001234-C 31.68 0.00 08/06/2026 1 0.00"}},
        CasoGeracao{"AVistaLiquidada", 0, 0, 0, "0, 30", "S", "", 100, 0, QDate(2026, 3, 10),
                    {"001234-A 50.00 0.00 10/03/2026 2 50.00", "001234-B 50.00 0.00 09/04/2026 1 0.00"}},
        CasoGeracao{"AVistaNaoGerada", 0, 0, 0, "0, 30", "2", "", 100, 0, QDate(2026, 3, 10),
                    {"001234-B 50.00 0.00 09/04/2026 1 0.00"}},
        CasoGeracao{"AVistaEmAberto", 0, 0, 0, "0, 30", "N", "", 100, 0, QDate(2026, 3, 10),
                    {"001234-A 50.00 0.00 10/03/2026 1 0.00", "001234-B 50.00 0.00 09/04/2026 1 0.00"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Follows one settled and one open installment through the tables: the settled one gets movements
// 01 and 04 and a header in ENCELIQ, the open one gets its entry and no header.
TEST_F(GerarContasReceber, ALiquidacaoAVistaEscreveAEntradaABaixaEOEncerramento)
{
    banco.executar("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = 'S'");
    termo("003", 0, 0, 0, "0, 30");
    auto c = condicao("003", 100, QDate(2026, 3, 10));
    TCondicaoPagamentoDAO dao(cn.get());
    dao.GerarContasReceber(*c, 0, false);

    // The generation hands its order number back in the condition, so the caller can read it there
    // afterwards.
    EXPECT_EQ(c->GetNumOrd().length(), 12);
    EXPECT_EQ(banco.valor("SELECT LIST(TIPOMOV, ',') FROM (SELECT TIPOMOV FROM MOVIREC WHERE CODDOCTO = '001234-A' "
                          "ORDER BY TIPOMOV)")
                  .toString(),
              QStringLiteral("01,04"));
    // The form 05 comes from the term stored by termo, and the operation 101 from the parameter
    // set in SetUp.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVIREC WHERE CODDOCTO = '001234-B' AND TIPOMOV = '01' AND "
                     "CODFORMAPGTO = '05' AND CODOPER = '101' AND ESTORNADO = 'N' AND DATAHORA = '100320260000'"),
              1);
    // Both movements of the settled document point at its liquidation header.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVIREC M JOIN ENCELIQ E ON E.SEQUENCIA = M.SEQUENCIAENCELIQ WHERE "
                     "E.DOCUMENTO = '001234-A' AND E.ORIGEM = 'Receber' AND E.TELALIQ = '7' AND E.VLRDINHEIRO = 50 "
                     "AND E.CODPESSOA = '00000001' AND E.NUMORD = M.NUMORD"),
              2);
    // One header in total, although two documents were written: the open installment must not
    // create one.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ENCELIQ"), 1);
    // Three columns in one text: origin 0100005678, link type N and operation 101.
    EXPECT_EQ(banco.valor("SELECT NUMDOCORIG || TIPOVINCULO || CODOPER FROM DOCUREC WHERE CODDOCTO = '001234-A'")
                  .toString(),
              QStringLiteral("0100005678N101"));
}

// The clash is placed on the second installment, so the check has to look beyond the first code to
// find it.
TEST_F(GerarContasReceber, UmDocumentoExistenteInterrompeComOTextoDoSistema)
{
    termo("003", 3, 30, 0);
    // Branch, customer, type and code all match what the generation would write; AV is the type
    // used when the condition sets none.
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', '00000001', "
                   "'AV', '001234-B')");
    auto c = condicao("003", 100, QDate(2026, 3, 10));
    TCondicaoPagamentoDAO dao(cn.get());
    try {
        dao.GerarContasReceber(*c, 0, false);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Já existe um contas a receber cadastrado para o documento \r\"AV - "
                                              "001234-B\" para a empresa \"01\"."));
    }
    // The DAO must not report a finished generation after the exception, even if the caller
    // catches it and goes on.
    EXPECT_FALSE(dao.Concluido());
}

// The caller opens the transaction and the DAO writes inside it. A failure halfway must surface as
// an exception, so that the caller can undo the installments already written.
TEST_F(GerarContasReceber, RodaNaTransacaoDoChamadorEUmaFalhaNosMovimentosEErro)
{
    termo("003", 3, 30, 0);
    // The second installment's entry movement is refused.
    banco.executar("CREATE EXCEPTION E_TESTE 'movimento recusado'");
    // The trigger lets 001234-A pass and refuses 001234-B, so the failure comes when part of the
    // work is already done.
    banco.executar("CREATE TRIGGER MOVIREC_TESTE FOR MOVIREC BEFORE INSERT AS BEGIN IF (NEW.CODDOCTO = "
                   "'001234-B') THEN EXCEPTION E_TESTE; END");
    auto c = condicao("003", 100, QDate(2026, 3, 10));
    TCondicaoPagamentoDAO dao(cn.get());
    TTransactionDesc td;
    // Opened on cn, the same connection the DAO was given; otherwise the rollback below would not
    // cover its writes.
    cn->StartTransaction(td);
    EXPECT_THROW(dao.GerarContasReceber(*c, 0, false), std::exception);
    // Nothing of the second document was written after its movement failed.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM DOCUREC WHERE CODDOCTO = '001234-B'"), 0);
    // The first installment was accepted, so the zero counts that follow hold only if the DAO
    // committed nothing by itself.
    cn->Rollback(td);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM DOCUREC"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVIREC"), 0);
}

// PARCPEDC keeps an order's installments side by side in numbered columns up to 24. The row is
// written on the first generation only, and not for an order with 25 installments or with a
// nine-digit code. The receivables of the 25-installment sale are still written.
TEST_F(GerarContasReceber, ParcelasDoPedidoAteVinteEQuatroUmaVezPorPedido)
{
    const QDate emissao(2026, 3, 10);
    // Builds a sale with its own installments and no term: n of 100.00 each, due 30, 60, 90 days
    // and so on after the issue. The 24th falls 720 days later, on 28/02/2028.
    auto dadas = [&](int Quantidade, const char* Pedido) {
        auto c = condicao("", 100 * Quantidade, emissao);
        c->SetCodPedido(QLatin1String(Pedido));
        for (int n = 1; n <= Quantidade; ++n)
            c->GetParcelas()->Adicionar(new TParcelas({}, 0, 100, emissao.addDays(30 * n), {}));
        return c;
    };
    TCondicaoPagamentoDAO dao(cn.get());
    auto c24 = dadas(24, "00000024");
    dao.GerarContasReceber(*c24, 0, false);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PARCPEDC WHERE CODPEDIDO = '00000024' AND TIPOPEDIDO = '01' AND "
                     "VLRPARC24 = 100 AND VENCPARC24 = '2028-02-28' AND VENCPARC01 = '2026-04-09'"),
              1);
    // X is the 24th letter, so the last installment was written as a receivable too.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM DOCUREC WHERE CODDOCTO = '001234-X'"), 1);

    c24 = dadas(24, "00000024");
    // A new document number keeps the second run from clashing with the receivables 001234-A to
    // 001234-X.
    c24->SetNumDocumento(QStringLiteral("001235"));
    // A value unlike the stored 100 makes an overwritten row visible in the next check.
    c24->GetParcelas()->Itens().at(0)->SetValor(7);
    dao.GerarContasReceber(*c24, 0, false);
    EXPECT_EQ(contar("SELECT VLRPARC01 FROM PARCPEDC WHERE CODPEDIDO = '00000024'"), 100);

    auto c25 = dadas(25, "00000025");
    c25->SetNumDocumento(QStringLiteral("001236"));
    dao.GerarContasReceber(*c25, 0, false);
    // The 25th installment, letter Y, becomes a receivable although the order's row is left out.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM DOCUREC WHERE CODDOCTO = '001236-Y'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PARCPEDC WHERE CODPEDIDO = '00000025'"), 0);

    // Nine digits, one more than the other order codes here. The count of 1 below is the row of
    // order 00000024 alone.
    auto longo = dadas(2, "123456789");
    longo->SetNumDocumento(QStringLiteral("001237"));
    dao.GerarContasReceber(*longo, 0, false);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PARCPEDC"), 1);
}

// An operation with GERAREC at 'N' writes no receivables, but with IMPVENCTONFSEMCR at 'S' the
// condition still gets its installments, so that the due dates can be printed.
TEST_F(GerarContasReceber, OperacaoSemReceberSoMontaAsParcelasParaImpressao)
{
    termo("003", 3, 30, 0);
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, GERAREC) VALUES ('500', 'SEM RECEBER', 'N')");
    for (const char* imprime : {"S", "N"}) {
        banco.executar(QStringLiteral("UPDATE PARATLM SET IMPVENCTONFSEMCR = '%1'").arg(QLatin1String(imprime)));
        auto c = condicao("003", 100, QDate(2026, 3, 10));
        c->SetCodOper(QStringLiteral("500"));
        TCondicaoPagamentoDAO dao(cn.get());
        dao.GerarContasReceber(*c, 0, false);
        EXPECT_FALSE(dao.Concluido());
        // The installments exist only in the condition object here: three from the term with 'S',
        // none with 'N', while DOCUREC stays empty both times.
        EXPECT_EQ(c->GetParcelas()->Count(), QLatin1String(imprime) == QLatin1String("S") ? 3 : 0) << imprime;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM DOCUREC"), 0);
    }
    // Forced, the documents are written all the same.
    banco.executar("UPDATE PARATLM SET IMPVENCTONFSEMCR = 'S'");
    auto c = condicao("003", 100, QDate(2026, 3, 10));
    c->SetCodOper(QStringLiteral("500"));
    TCondicaoPagamentoDAO dao(cn.get());
    // With true as the last argument the operation's 'N' no longer holds the documents back: same
    // sale, three rows.
    dao.GerarContasReceber(*c, 0, true);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM DOCUREC"), 3);
}

// A missing customer is checked when documents are to be written, not when the installments are
// worked out, because a screen may show them before the customer is known.
TEST_F(GerarContasReceber, ClienteEmBrancoSoImpedeAGeracao)
{
    termo("003", 3, 30, 0);
    auto c = condicao("003", 100, QDate(2026, 3, 10));
    // Spaces count as a filled text for a plain empty check, so this covers a blank field and not
    // just an empty one.
    c->SetCodCliente(QStringLiteral("  "));
    TCondicaoPagamentoDAO dao(cn.get());
    // Shown on a sale screen, the installments are built without a customer.
    EXPECT_TRUE(dao.PrepararGeracao(*c, 0));
    EXPECT_EQ(c->GetParcelas()->Count(), 3);
    auto g = condicao("003", 100, QDate(2026, 3, 10));
    g->SetCodCliente({});
    try {
        // Same term and total as above, but this call would write rows, so it must stop with the
        // message instead.
        dao.GerarContasReceber(*g, 0, false);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cliente está em branco. Não será possível gerar contas a receber."));
    }
}

// With USARLOG on, every inserted row leaves one line in MOVLOG, carrying the user and the system
// set in the condition.
TEST_F(GerarContasReceber, ComAuditoriaCadaLinhaDeixaSeuRegistro)
{
    banco.executar("UPDATE PARACAD SET USARLOG = 'S'");
    // A single installment gives exactly one document and one movement, so the log can be compared
    // as a whole.
    termo("003", 1, 30, 0);
    auto c = condicao("003", 100, QDate(2026, 3, 10));
    TCondicaoPagamentoDAO dao(cn.get());
    dao.GerarContasReceber(*c, 0, false);
    // The DOCUREC key is branch 01, customer 00000001, type AV and code 001234-A run together. The
    // MOVIREC key puts type and code before the customer and then adds the movement type 01 and a
    // final 1. Sorting by table name fixes the order of the two lines.
    EXPECT_EQ(banco.valor("SELECT LIST(NOMETAB || ':' || CHAVE || ':' || ACAO || ':' || USUARIO || ':' || SISTEMA, "
                          "'|') FROM (SELECT * FROM MOVLOG ORDER BY NOMETAB)")
                  .toString(),
              QStringLiteral("DOCUREC:0100000001AV001234-A:Inclusão:ANA:KWF|MOVIREC:01AV001234-A0000000101"
                             "1:Inclusão:ANA:KWF"));
}

// Calls the DAO's static helpers directly, with no database, to pin the code format and the edge
// cases of rounding and fixed due days.
TEST(CodigosDasParcelas, LetrasDeColunaEPrefixosDoPedido56)
{
    TCondicaoPagamento c;
    c.SetNumDocumento(QStringLiteral("001234"));
    c.SetCodEmpresa(QStringLiteral("01"));
    EXPECT_EQ(TCondicaoPagamentoDAO::MontarCodDocto(c, false, 1), QStringLiteral("001234-A"));
    EXPECT_EQ(TCondicaoPagamentoDAO::MontarCodDocto(c, false, 26), QStringLiteral("001234-Z"));
    // After Z the letters go on as spreadsheet columns do: 27 is AA and 28 is AB.
    EXPECT_EQ(TCondicaoPagamentoDAO::MontarCodDocto(c, false, 27), QStringLiteral("001234-AA"));
    EXPECT_EQ(TCondicaoPagamentoDAO::MontarCodDocto(c, false, 28), QStringLiteral("001234-AB"));
    c.SetSufixoDocumento(QStringLiteral("X"));
    c.SetCodEmpresaOrigem(QStringLiteral("02"));
    c.SetTipoGeracao(3);
    // The suffix X follows the number and the origin branch 02 comes first. From the first to the
    // second installment the code also gains a 2 before the number: 02/001234X-A, then
    // 02/2001234X-B.
    EXPECT_EQ(TCondicaoPagamentoDAO::MontarCodDocto(c, true, 1), QStringLiteral("02/001234X-A"));
    EXPECT_EQ(TCondicaoPagamentoDAO::MontarCodDocto(c, true, 2), QStringLiteral("02/2001234X-B"));
    // Half away from zero on the binary value, as the format mask shows it.
    EXPECT_DOUBLE_EQ(TCondicaoPagamentoDAO::Arredondar(2, 0.125), 0.13);
    // April has no day 31, so the due date falls back to the 30th. The starting day 1 is below the
    // fixed day, so the month does not move on.
    EXPECT_EQ(TCondicaoPagamentoDAO::VencimentoDiaFixo(31, 0, QDate(2026, 4, 1)), QDate(2026, 4, 30));
}

}  // namespace

// A card sale whose installments were worked out by the screen writes those
// installments only, against the card contract's customer; without any, the
// contract's term builds them.
TEST_F(GerarContasReceber, CartaoComParcelasInformadasNaoAsDuplica)
{
    // The contract's term also yields two installments, so adding them to the two given ones would
    // show up as four.
    termo("030", 2, 30, 0);
    banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, CODPRAZO, PERCDESC) "
                   "VALUES ('0007', 1, 'CARTAO', '00000099', '030', 2)");

    auto c = condicao("", 100, QDate(2026, 3, 10));
    // Kind 1 ties the sale to the card contract whose code is in CodVinculo.
    c->SetTipoGeracao(1);
    c->SetCodVinculo(QStringLiteral("0007"));
    // 60 and 40 add up to the sale but differ from the term's equal halves, and they carry codes
    // of their own.
    c->GetParcelas()->Adicionar(new TParcelas(QString(), 0, 60, QDate(2026, 4, 9), QStringLiteral("001234-1")));
    c->GetParcelas()->Adicionar(new TParcelas(QString(), 0, 40, QDate(2026, 5, 9), QStringLiteral("001234-2")));
    TCondicaoPagamentoDAO dao(cn.get());
    dao.GerarContasReceber(*c, 0, false);

    EXPECT_EQ(c->GetParcelas()->Count(), 2);
    // The condition was built with customer 00000001; finding 00000099 shows that the contract's
    // customer replaced it.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM DOCUREC WHERE CODCLIENTE = '00000099'"), 2);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT SUM(VALORDOCTO) FROM DOCUREC").toDouble(), 100);

    // Emptied so that the sum at the end covers the second sale only.
    banco.executar("DELETE FROM MOVIREC");
    banco.executar("DELETE FROM DOCUREC");
    auto semParcelas = condicao("", 100, QDate(2026, 3, 10));
    semParcelas->SetTipoGeracao(1);
    semParcelas->SetCodVinculo(QStringLiteral("0007"));
    semParcelas->SetNumDocumento(QStringLiteral("001235"));
    dao.GerarContasReceber(*semParcelas, 0, false);
    // No installments were given this time, so these two come from term 030 of the contract.
    EXPECT_EQ(semParcelas->GetParcelas()->Count(), 2);
    // The contract's PERCDESC of 2 does not lower VALORDOCTO: the documents still add up to the
    // full 100.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT SUM(VALORDOCTO) FROM DOCUREC").toDouble(), 100);
}

// A financing writes its documents against the finance company: its
// customer, its receiving branch and its cash account of financings, type
// "FI", linked to the company, form and plan, the plan's retention as the
// rate and the discount, due after the company's clearing days; the store's
// TAC is financed with the amount. The condition gets its branch back.
TEST_F(GerarContasReceber, FinanciamentoGeraContraAFinanceira)
{
    // Branch 02, customer 00000077 and account 1.09 differ from the values in the condition, so
    // each one found in DOCUREC must have come from this row.
    banco.executar("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, GERAREC, CODEMPRESAREC, CODCLIENTE, "
                   "DIASCOMPENSACAO, CONTACXFINANC) VALUES ('03', 'FIN', 'S', '02', '00000077', 30, '1.09')");
    // The plan has five payments, yet one document is expected: without a term, the finance
    // company owes the whole amount at once.
    banco.executar("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, NUMPARC, ENTRADA, "
                   "TAXARETENCAO) VALUES ('03', '02', 1, 5, 'N', 2.5)");
    auto c = condicao("", 300, QDate(2026, 3, 10));
    // The sale has no customer of its own; the generation does not stop on that, because the
    // company's customer is used.
    c->SetCodCliente(QString());
    c->SetTipoGeracao(2);
    c->SetCodVinculo(QStringLiteral("03"));
    c->SetCodFormaVinculo(QStringLiteral("02"));
    // The plan is given as the text "0001" and must match the number 1 stored in CODPLANO.
    c->SetCodPlanoVinculo(QStringLiteral("0001"));
    // Only this amount joins the financed value: 300 + 20 = 320. The TAC of 10 and the insurance
    // of 5 set next stay out.
    c->SetValorTacLoja(20);
    c->SetValorTac(10);
    c->SetValorSeguro(5);
    TCondicaoPagamentoDAO dao(cn.get());
    dao.GerarContasReceber(*c, 0, false);

    EXPECT_TRUE(dao.Concluido());
    // The discount is the plan's retention on the financed value, 2.5% of 320.00 = 8.00, and the
    // due date is 10/03 plus 30 clearing days.
    EXPECT_EQ(documentos(), QStringList{"001234-A 320.00 8.00 09/04/2026 1 0.00"});
    EXPECT_EQ(banco.valor("SELECT CODEMPRESA || '|' || CODCLIENTE || '|' || TIPODOCTO || '|' || CONTACXA || '|' || "
                          "TIPOVINCULO || '|' || CODVINCULO || '|' || CODFORMAVINCULO || '|' || NUMDOCORIG || '|' || "
                          "CAST(TAXARETENCAO AS NUMERIC(9, 2)) FROM DOCUREC")
                  .toString(),
              QStringLiteral("02|00000077|FI|1.09|F|03|02|0100005678|2.50"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVIREC WHERE CODEMPRESA = '02' AND TIPOMOV = '01' AND "
                     "CODCLIENTE = '00000077' AND TIPODOCTO = 'FI'"),
              1);
    // The documents went to branch 02, so the generation must put 01 back; a caller that goes on
    // using the condition would otherwise work on the wrong branch.
    EXPECT_EQ(c->GetCodEmpresa(), QStringLiteral("01"));
}

// A company's term integrated as a financing sale spreads over the plan's
// payments, 30 days apart, the entry on the movement day; a sale of kind 2
// finances the insurance and the TAC too, one of kind 3 does not.
TEST_F(GerarContasReceber, FinanciamentoComPrazoIntegradoUsaAsParcelasDoPlano)
{
    // Turns on the integration fields of the terms, and keeps the installment due on the movement
    // day open so that its row looks like the others.
    banco.executar("UPDATE PARACAD SET HABILITACAMPOSINTEGCONDPAG = 'S', LIQUIDARDOCAVISTAREC = 'N'");
    // CODPRAZO 040 leads to the CONDPAG row below; that link is what makes this financing follow a
    // term.
    banco.executar("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, GERAREC, CODCLIENTE, CODPRAZO) "
                   "VALUES ('03', 'FIN', 'S', '00000077', '040')");
    // Four payments with an entry: the first is due on 10/03 and the others 30, 60 and 90 days
    // later.
    banco.executar("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, NUMPARC, ENTRADA) "
                   "VALUES ('03', '01', 2, 4, 'S')");
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOVENDA, TIPOINTEGRACAO, DIASCOMPENSACAO) "
                   "VALUES ('040', 'FINANCIADO', 2, 0, 0)");
    struct Caso {
        int tipoVenda;
        QStringList esperado;
    };
    // Kind 2 finances 300 + 15 + 5 = 320, or 80.00 in each of four payments. Kind 3 leaves the TAC
    // and the insurance out, so 300 / 4 = 75.00.
    for (const Caso& caso :
         {Caso{2, {"001234-A 80.00 0.00 10/03/2026 1 0.00", "001234-B 80.00 0.00 09/04/2026 1 0.00",
                   "001234-C 80.00 0.00 09/05/2026 1 0.00", "001234-D 80.00 0.00 08/06/2026 1 0.00"}},
          Caso{3, {"001234-A 75.00 0.00 10/03/2026 1 0.00", "001234-B 75.00 0.00 09/04/2026 1 0.00",
                   "001234-C 75.00 0.00 09/05/2026 1 0.00", "001234-D 75.00 0.00 08/06/2026 1 0.00"}}}) {
        SCOPED_TRACE(caso.tipoVenda);
        // Both cases use document number 001234, so the first one's rows must be gone before the
        // second runs.
        banco.executar("DELETE FROM MOVIREC");
        banco.executar("DELETE FROM DOCUREC");
        // Replaces the kind stored with the term; it is the only setting that differs between the
        // two runs.
        banco.executar(QStringLiteral("UPDATE CONDPAG SET TIPOVENDA = %1").arg(caso.tipoVenda));
        auto c = condicao("", 300, QDate(2026, 3, 10));
        c->SetTipoGeracao(2);
        c->SetCodVinculo(QStringLiteral("03"));
        c->SetCodFormaVinculo(QStringLiteral("01"));
        c->SetCodPlanoVinculo(QStringLiteral("0002"));
        c->SetValorTac(15);
        c->SetValorSeguro(5);
        TCondicaoPagamentoDAO dao(cn.get());
        dao.GerarContasReceber(*c, 0, false);
        EXPECT_EQ(documentos(), caso.esperado);
    }
}

// A company that generates no receivables, or none of that code, writes
// nothing and leaves the generation unfinished.
TEST_F(GerarContasReceber, FinanceiraSemReceberNaoGera)
{
    // Company 03 exists but has GERAREC at 'N'; company 09 is never inserted. Both must end the
    // same way.
    banco.executar("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, GERAREC, CODCLIENTE) "
                   "VALUES ('03', 'FIN', 'N', '00000077')");
    for (const char* codigo : {"03", "09"}) {
        SCOPED_TRACE(codigo);
        auto c = condicao("", 300, QDate(2026, 3, 10));
        c->SetTipoGeracao(2);
        c->SetCodVinculo(QLatin1String(codigo));
        TCondicaoPagamentoDAO dao(cn.get());
        dao.GerarContasReceber(*c, 0, false);
        // Neither case throws, so a caller has to check Concluido to learn that nothing was
        // written.
        EXPECT_FALSE(dao.Concluido());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM DOCUREC"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVIREC"), 0);
    }
}

}  // namespace teste_model_pagamentos_formas_gerar_contas_receber_test
