// Billing of a sale's payment forms into the financial rows, inside the
// caller's transaction, and the services the issuing screens use.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"
#include "support/forma_pagamento_teste.h"

#include <gtest/gtest.h>
#include <vector>

namespace teste_model_pagamentos_formas_forma_pagamento_bo_test {

namespace {

// Stands in for the outgoing-invoice lookup. It answers any order with number 000789 and series 2
// and reports success, so the message checked at the end of ValidacaoDaImportacaoDoFinanceiro is
// known in advance.
class NotasSaidaFalsas : public INotasFiscaisSaida {
public:
    bool NumeroSerie(const TPedidoc&, QString& Numero, QString& Serie) override
    {
        Numero = QStringLiteral("000789");
        Serie = QStringLiteral("2");
        return true;
    }
};

// Billing runs on cn, while the rows of a test are prepared and counted through banco. The billing
// object, the session and the connection holder are singletons, so what SetUp configures would
// leak into the next test if TearDown did not destroy them.
class FormaPagamentoBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // The session's movement date is the same day the sale carries, so a date taken from
        // either agrees with the due dates the tests count from Dia().
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(VendaComTodasAsFormas::Dia(), QTime(0, 0)));
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().UsuarioLogado = QStringLiteral("CAIXA");
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        for (const QString& sql : VendaComTodasAsFormas::Cadastros())
            banco.executar(sql);
        VendaComTodasAsFormas::MovimentoPreparado(*venda.forma);
        pausas.clear();
        // The waits of the cash step go through this registered function. Replacing it records the
        // milliseconds in pausas instead of sleeping. The lambda captures this fixture, which is
        // why TearDown has to register an empty one.
        Registro<TFormaPagamentoBO::TPausa>::registrar([this](int ms) { pausas.push_back(ms); });
        // The singleton receives the raw pointer of cn. TearDown destroys it while cn is still
        // alive, because the fixture's members are released after TearDown has run.
        bo = TFormaPagamentoBO::getInstancia(cn.get(), QStringLiteral("01"));
    }
    void TearDown() override
    {
        TFormaPagamentoBO::destruirInstancia();
        Registro<TFormaPagamentoBO::TPausa>::registrar({});
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    // Registers a sale operation. GeraRec and DevVenda take S or N; the three integration columns
    // take digits, where the tests use 1 for no integration, 2 for integration and, for cash, 3
    // for integration on request.
    void operacao(const char* Codigo, const char* GeraRec, const char* IntCxa, const char* IntBan,
                  const char* IntPreData, const char* DevVenda)
    {
        // The six values go into one arg() call, which fills the markers in a single pass; with
        // chained calls a value containing a percent marker would be substituted again.
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, GERAREC, INTCXA, INTBAN, INTPREDATA, "
                                      "DEVVENDA) VALUES ('%1', 'VENDA', '%2', '%3', '%4', '%5', '%6')")
                           .arg(QLatin1String(Codigo), QLatin1String(GeraRec), QLatin1String(IntCxa),
                                QLatin1String(IntBan), QLatin1String(IntPreData), QLatin1String(DevVenda)));
    }
    // Replaces the wallet's configuration, keeping the single row with ID 1. With a payment of
    // 200, TipoTaxa 1 reads Taxa as a percentage (2.5 gives 5.00), 2 reads it as an amount (2.5
    // stays 2.50) and 0 charges nothing.
    void carteira(int TipoTaxa, double Taxa)
    {
        banco.executar(QStringLiteral("DELETE FROM CONFIGCARTEIRADIGITAL"));
        // arg() writes a double with a decimal point whatever the locale, so 2.5 stays a valid SQL
        // number.
        banco.executar(QStringLiteral("INSERT INTO CONFIGCARTEIRADIGITAL (ID, CODEMPRESA, BANCO, AGENCIA, CONTA, "
                                      "IDCARTEIRADIGITAL, DESCRICAOCARTEIRA, TIPOTAXADESCONTOPIX, TAXADESCONTOPIX, "
                                      "TIPOLANCAMENTOTAXAPIX, CONTACAIXATAXAPIX) VALUES (1, '01', '001', '1234', "
                                      "'56789-0', 1, 'PIX', %1, %2, 'TXP', '1010002')")
                           .arg(TipoTaxa)
                           .arg(Taxa));
    }
    // Only cash, no receivables.
    static std::unique_ptr<TFormaPagamentoMovanta> soDinheiro(const char* CodOper)
    {
        // The sale is worth 80 in cash. Its order claims to be imported from order 55/00000099,
        // whose cash rows are filed under 5500000099, the type followed by the code.
        auto f = std::make_unique<TFormaPagamentoMovanta>();
        f->CodEmpresa = QStringLiteral("01");
        f->TipoPedido = QStringLiteral("01");
        f->CodPedido = QStringLiteral("00000123");
        f->CodCliente = QStringLiteral("000001");
        f->CodOper = QLatin1String(CodOper);
        f->ContaCxa = QStringLiteral("1010001");
        f->DataMovimento = VendaComTodasAsFormas::Dia();
        f->SemReceber = true;
        f->ValorDinheiro = 80;
        auto* pedido = new TPedidos;
        pedido->SetCodEmpresa(f->CodEmpresa);
        pedido->SetTipoPedido(f->TipoPedido);
        pedido->SetCodPedido(f->CodPedido);
        pedido->SetTipoPedidoImportado(QStringLiteral("55"));
        pedido->SetCodPedidoImportado(QStringLiteral("00000099"));
        f->Pedidos().Adicionar(pedido);
        VendaComTodasAsFormas::MovimentoPreparado(*f);
        return f;
    }
    // Takes what follows FROM: a bare table name or a table with its WHERE clause.
    int contar(const QString& Sql) const { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Sql).toInt(); }
    double valor(const QString& Sql) const { return banco.valor(Sql).toDouble(); }

    std::unique_ptr<TSQLConnection> cn;
    ConexaoDosParametros parametros;
    VendaComTodasAsFormas venda;
    NotaDaVendaComTodasAsFormas nota;
    std::vector<int> pausas;
    TFormaPagamentoBO* bo = nullptr;
};

// Outer wrapper of a billing failure. The message of the step that failed follows it, so nested
// failures read as one prefix after another.
const QString kFalhaFaturamento = QStringLiteral("Ocorreu um erro ao gerar forma de pagamento:\rMotivo: ");

}  // namespace

// One sale pays with each form at once: 80 in cash, 50 of credit, 200 on covenant and card, 150 by
// cheque, 200 by PIX and 100 on term. Each block below checks the rows of one form, and the totals
// tell the forms apart.
TEST_F(FormaPagamentoBO, VendaComTodasAsFormasGravaCadaLinhaDoFaturamento)
{
    bo->GerarFormasPagamento(*venda.forma, nota, nullptr, 0);
    // No transaction was open before the call, so the billing has to finish the one it works in by
    // itself.
    EXPECT_FALSE(cn->InTransaction());

    // Cash: the prepared movement, after the series' wait.
    EXPECT_EQ(pausas, std::vector<int>{200});
    EXPECT_EQ(contar("MOVIMEN"), 1);
    EXPECT_DOUBLE_EQ(valor("SELECT VALORMOV FROM MOVIMEN WHERE CONTACX = '1010001' AND NUMORD = '000000000900'"), 80);
    // The closing row of the order.
    EXPECT_EQ(contar("ENCEFAT WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '01' AND CODPEDIDO = '00000123'"), 1);
    // Credit: 50 out of two open credits of 30.
    EXPECT_DOUBLE_EQ(valor("SELECT SUM(VALORAPROVEITADO) FROM CREDITOS WHERE TIPOREGISTRO = 'C'"), 50);
    // A single credit of 30 cannot cover 50, so both are drawn on, and each leaves its own use row
    // of type M tied to the order.
    EXPECT_EQ(contar("CREDITOS WHERE TIPOREGISTRO = 'M' AND DOCUMENTOBAIXA = '00000123'"), 2);
    // Covenant and card entries, and their receivables under the register's
    // customers, numbered invoice + series + entry.
    EXPECT_EQ(contar("CONVENCEFAT WHERE CODPEDIDO = '00000123'"), 2);
    EXPECT_DOUBLE_EQ(valor("SELECT SUM(VALOR) FROM CONVENCEFAT"), 200);
    // 000456101 is invoice 000456, series 1 and entry 01. STARTING WITH leaves open whatever the
    // stored code carries after that.
    EXPECT_DOUBLE_EQ(valor("SELECT VALORDOCTO FROM DOCUREC WHERE CODCLIENTE = '000077' AND CODVINCULO = '0001' "
                           "AND CODAUTORIZACAO = 'AUT01' AND CODDOCTO STARTING WITH '000456101'"),
                     80);
    EXPECT_DOUBLE_EQ(valor("SELECT VALORDOCTO FROM DOCUREC WHERE CODCLIENTE = '000088' AND CODVINCULO = '0002' "
                           "AND CODAUTORIZACAO = 'AUT02' AND CODDOCTO STARTING WITH '000456102'"),
                     120);
    // The post-dated cheque in custody.
    EXPECT_EQ(contar("PRETERC"), 1);
    EXPECT_DOUBLE_EQ(valor("SELECT VLRCHEQUE FROM PRETERC WHERE NUMCHEQUE = '000321'"), 150);
    // PIX: the payment, its bank credit and the 2.5 % fee.
    EXPECT_EQ(contar("PAGAMENTODIGITAL WHERE CODPEDIDO = '00000123' AND VALOR = 200"), 1);
    // One row is the credit of the payment and the other the debit of the fee; the two are told
    // apart by DC.
    EXPECT_EQ(contar("MOVIBAN"), 2);
    // NUMDOC is order type 01 followed by order code 00000123. The movement's own number is
    // checked for its length of 12, not for its value.
    EXPECT_DOUBLE_EQ(valor("SELECT VALORMOV FROM MOVIBAN WHERE DC = 'C' AND TIPOLANC = 'DEP' AND CODEMPRESA = '01' "
                           "AND NUMDOC = '0100000123' AND CHAR_LENGTH(NUMORD) = 12"),
                     200);
    // 2.5 % of 200 is 5, debited on its own row, so the credit above keeps the full 200.
    EXPECT_DOUBLE_EQ(valor("SELECT VALORMOV FROM MOVIBAN WHERE DC = 'D' AND TIPOLANC = 'TXP' AND CC = '1010002'"), 5);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT HISTORICO FROM MOVIBAN WHERE DC = 'C'")).toString(),
              QStringLiteral("Pagamento Digital PIX (NFe 000456 Serie 1)"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT HISTORICO FROM MOVIBAN WHERE DC = 'D'")).toString(),
              QStringLiteral("Desconto Taxa Pagamento Digital PIX (NFe 000456 Serie 1)"));
    // The term: 33.33, 33.33 and 33.34 of the sale's customer, due at 30,
    // 60 and 90 days, under the invoice's document number.
    EXPECT_EQ(contar("DOCUREC"), 5);
    // Two of the five documents belong to the covenant and card customers and three to the sale's
    // customer. Their number 10000456 is built by the rule tested in NumeroDoDocumentoDaNota:
    // series 1 in front of the invoice number padded to seven digits.
    EXPECT_EQ(contar("DOCUREC WHERE CODCLIENTE = '000001' AND CODDOCTO STARTING WITH '10000456'"), 3);
    EXPECT_EQ(contar("MOVIREC WHERE CODCLIENTE = '000001'"), 3);
    EXPECT_DOUBLE_EQ(valor("SELECT SUM(VALORDOCTO) FROM DOCUREC WHERE CODCLIENTE = '000001'"), 100);
    // Two installments of 33.33 leave 100 - 66.66 = 33.34, so the largest one carries the rounding
    // remainder.
    EXPECT_DOUBLE_EQ(valor("SELECT MAX(VALORDOCTO) FROM DOCUREC WHERE CODCLIENTE = '000001'"), 33.34);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT MAX(DT_VENCIMENTO) FROM DOCUREC WHERE CODCLIENTE = '000001'")).toDate(),
              VendaComTodasAsFormas::Dia().addDays(90));
    // The three installments share a single PARCPEDC row, which has numbered columns for each
    // value and due date.
    EXPECT_EQ(contar("PARCPEDC WHERE CODPEDIDO = '00000123'"), 1);
    // The billing also writes the document number back into the caller's composite, so the object
    // it was given is changed.
    EXPECT_EQ(venda.forma->GetCondicao().GetNumDocumento(), QStringLiteral("10000456"));
}

namespace {

// Every row a billing of the fixture writes, table by table.
const char* const kLinhasDoFaturamento[] = {
    "MOVIMEN", "ENCEFAT", "CREDITOS WHERE TIPOREGISTRO = 'M'", "CONVENCEFAT", "DOCUREC", "MOVIREC", "PRETERC",
    "MOVIBAN", "PAGAMENTODIGITAL", "PARCPEDC"};

}  // namespace

// Makes the last write of the billing fail and checks that nothing written before it survives,
// once with the billing in its own transaction and once inside the caller's.
TEST_F(FormaPagamentoBO, FalhaNoReceberNaoDeixaLinhaDoFaturamentoNemCaixa)
{
    // The sale's own receivables are the last rows the billing writes.
    banco.executar(QStringLiteral("CREATE EXCEPTION E_RECEBER_TESTE 'receber recusado'"));
    // The trigger refuses customer 000001 alone. The covenant and card documents of customers
    // 000077 and 000088 are still accepted, so there are real rows to undo when the failure comes.
    banco.executar(QStringLiteral("CREATE TRIGGER T_RECEBER_TESTE FOR DOCUREC BEFORE INSERT AS BEGIN "
                                  "IF (NEW.CODCLIENTE = '000001') THEN EXCEPTION E_RECEBER_TESTE; END"));
    for (const bool daChamadora : {false, true}) {
        SCOPED_TRACE(daChamadora ? "in the caller's transaction" : "in a transaction of its own");
        // Each pass bills a fresh composite, because billing changes the one it receives, for
        // instance its document number.
        VendaComTodasAsFormas outra;
        VendaComTodasAsFormas::MovimentoPreparado(*outra.forma);
        if (daChamadora) {
            cn->StartTransaction({});
            // A cash row of 1 written by the caller before the billing. The MOVIMEN count of 0
            // further down proves that this row is gone as well.
            TMovimenDao(cn.get()).InserirDevolucao("01", "1010001", "Da tela", "0100000777", "C", 1);
        }
        const QString erro = falha([&] { bo->GerarFormasPagamento(*outra.forma, nota, nullptr, 0); });
        // Two prefixes are expected, the billing's and then that of the receivables step. The
        // database's own text after them is left out of the check.
        EXPECT_TRUE(erro.startsWith(kFalhaFaturamento + QStringLiteral("Ocorreu um erro ao gerar o receber:\rMotivo: ")))
            << erro.toStdString();
        if (daChamadora) {
            // What the caller ran before is undone with the billing, and its
            // commit is refused until it rolls back.
            EXPECT_FALSE(falha([&] { cn->Commit({}); }).isEmpty());
            // Ends the refused transaction, which must happen before cn can be checked as free of
            // one.
            cn->Rollback({});
        }
        EXPECT_FALSE(cn->InTransaction());
        for (const char* tabela : kLinhasDoFaturamento)
            EXPECT_EQ(contar(QLatin1String(tabela)), 0) << tabela;
        // The C rows are the customer's credits and exist before the billing, so they are not
        // counted in the table list; what has to return to 0 is the amount used from them.
        EXPECT_DOUBLE_EQ(valor("SELECT SUM(VALORAPROVEITADO) FROM CREDITOS WHERE TIPOREGISTRO = 'C'"), 0);
    }
}

// Decides two things for each operation: whether the sale's own cash row is written, and whether
// the cash row of the imported pre-sale is removed. Neither follows from the other, as the cases
// with codes 003 and 006 show.
TEST_F(FormaPagamentoBO, CaixaConformeAOperacao)
{
    struct Caso {
        const char* nome;
        const char* codOper;
        // A null value means the operation is not registered at all; the other values are the
        // INTCXA digit.
        const char* intCxa;
        const char* devVenda;
        bool gerarLivroCaixa;
        bool gerarCaixaDevolucao;
        // Number of rows expected under the prepared movement's number, 000000000900.
        int caixaNovo;
        // Whether the pre-sale's row, filed under 5500000099, has to be gone after the billing.
        bool origemApagada;
    };
    // Code 003 writes new cash through the cash book switch but leaves the pre-sale's row in
    // place. Code 006 does the reverse: the return removes the pre-sale's row and writes none,
    // since GerarCaixaDevolucao is off.
    const Caso casos[] = {
        {"operation that does not exist", "999", nullptr, "N", true, false, 0, false},
        {"cash integration", "002", "2", "N", false, false, 1, true},
        {"no integration, cash book switch on", "003", "1", "N", true, false, 1, false},
        {"integration on request, switch off", "004", "3", "N", false, false, 0, false},
        {"integration on request, switch on", "005", "3", "N", true, false, 1, true},
        {"sale return without its cash", "006", "2", "S", false, false, 0, true},
        {"sale return with its cash", "007", "2", "S", false, true, 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share the same order, movement number and pre-sale document, so rows left by
        // one would spoil the counts of the next. Operations are not cleared, which is why each
        // case has its own code.
        banco.executar(QStringLiteral("DELETE FROM MOVIMEN"));
        banco.executar(QStringLiteral("DELETE FROM ENCEFAT"));
        if (c.intCxa)
            operacao(c.codOper, "N", c.intCxa, "1", "1", c.devVenda);
        // A cash row of the pre-sale the order was imported from.
        TMovimenDao(cn.get()).InserirDevolucao("01", "1010001", "Pre-venda", "5500000099", "C", 80);
        auto f = soDinheiro(c.codOper);
        f->GerarLivroCaixa = c.gerarLivroCaixa;
        f->GerarCaixaDevolucao = c.gerarCaixaDevolucao;
        bo->GerarFormasPagamento(*f, nota, nullptr, 0);
        // Counted by movement number, because the pre-sale's row may still be in the same table.
        EXPECT_EQ(contar("MOVIMEN WHERE NUMORD = '000000000900'"), c.caixaNovo);
        EXPECT_EQ(contar("MOVIMEN WHERE NUMDOCORIG = '5500000099'"), c.origemApagada ? 0 : 1);
        // The closing row depends on the operation being registered, not on cash: codes 004 and
        // 006 write no new cash and still close the order.
        EXPECT_EQ(contar("ENCEFAT"), c.intCxa ? 1 : 0);
    }
}

// The wait before the cash row grows with the invoice series. Among the cases, series 1, 5 and 9
// wait 200 ms per unit (5 gives 1000) and series 80, 85 and 99 wait 20 ms per unit (85 gives
// 1700). Series 10, 50 and 100, letters and an empty series do not wait.
TEST_F(FormaPagamentoBO, EsperaDoCaixaPelaSerie)
{
    const struct {
        const char* serie;
        int espera;
    } casos[] = {{"1", 200}, {"5", 1000}, {"9", 1800}, {"10", 0}, {"50", 0}, {"80", 1600}, {"85", 1700},
                 {"99", 1980}, {"100", 0}, {"A", 0}, {"", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.serie);
        // The rule is checked first on its own and then through GerarCaixa, which has to ask for
        // the same wait.
        EXPECT_EQ(TFormaPagamentoBO::EsperaSerie(QLatin1String(c.serie)), c.espera);
        pausas.clear();
        banco.executar(QStringLiteral("DELETE FROM MOVIMEN"));
        auto f = soDinheiro("001");
        f->Serie = QLatin1String(c.serie);
        bo->GerarCaixa(*f);
        // A wait of 0 must not reach the pause function at all; a recorded 0 would fail here.
        EXPECT_EQ(pausas, c.espera ? std::vector<int>{c.espera} : std::vector<int>{});
        EXPECT_EQ(contar("MOVIMEN"), 1);
    }
    // A movement without its cash account or number is not written.
    auto f = soDinheiro("001");
    // Without its number the movement is skipped quietly: no row and no exception. The direct call
    // below does the same with an empty cash account.
    f->Movimento().SetNumord({});
    banco.executar(QStringLiteral("DELETE FROM MOVIMEN"));
    bo->GerarCaixa(*f);
    bo->GravarMovimentoCaixa("01", {}, "Sem conta", "000000000901", "C", "0100000123", "S", {}, "N",
                             VendaComTodasAsFormas::Dia(), 10);
    EXPECT_EQ(contar("MOVIMEN"), 0);
    bo->GravarMovimentoCaixa("01", "1010001", "Suprimento", "000000000902", "C", "0100000123", "S", {}, "N",
                             VendaComTodasAsFormas::Dia(), 10);
    // An = '' comparison does not match NULL, so this also checks that CODTURNO is stored as an
    // empty string.
    EXPECT_EQ(contar("MOVIMEN WHERE NUMORD = '000000000902' AND CODTURNO = ''"), 1);
}

// The document number is the numeric series in front of the invoice number padded to seven digits:
// 1234 with series 1 gives 1 and 0001234. Leading zeros of the series do not count, so 001 acts as
// 1, and series A gives a leading 0. An empty number or an empty series gives an empty result.
TEST_F(FormaPagamentoBO, NumeroDoDocumentoDaNota)
{
    const struct {
        const char* numero;
        const char* serie;
        const char* esperado;
    } casos[] = {{"1234", "1", "10001234"}, {"15", "A", "00000015"}, {"9", "2", "20000009"},
                 {"000456", "001", "10000456"}, {"", "1", ""}, {"15", "", ""}};
    for (const auto& c : casos) {
        // Starts with a text so that the empty results prove the function clears its output
        // instead of leaving it untouched.
        QString r = QStringLiteral("x");
        TFormaPagamentoBO::RetornaNumeroDocumento(QLatin1String(c.numero), QLatin1String(c.serie), r);
        EXPECT_EQ(r, QLatin1String(c.esperado)) << c.numero << "/" << c.serie;
    }
    QString r;
    // A number with a letter raises a failure, unlike a series with a letter, which the case of
    // series A accepts.
    EXPECT_EQ(falha([&] { TFormaPagamentoBO::RetornaNumeroDocumento(QStringLiteral("12X"), QStringLiteral("1"), r); }),
              QStringLiteral("Falha ao retornar número do documento a receber para nota fiscal."));
}

// Calls the covenant step directly with entries of 10, 0 and 5, to show that an entry without
// value produces no document but still takes up its number.
TEST_F(FormaPagamentoBO, ConveniosDeValorZeroNaoGeramReceber)
{
    // GerarConvenio receives neither the invoice nor the operation, so it depends on what the
    // billing object kept from this earlier call. The composite billed here is a temporary that
    // ends with the statement.
    bo->GerarFormasPagamento(*soDinheiro("001"), nota, nullptr, 0);  // sets the invoice and the operation
    TFormaPagamentoMovanta& f = *venda.forma;
    // Drops the two entries the sale comes with, which would otherwise add documents and shift the
    // numbering.
    while (f.Convenios().Count() > 0)
        f.Convenios().Remover(0);
    const auto tipo = static_cast<quint8>(TTipoFormaPagamento::Convenio);
    // The three entries use the same covenant, 0001, whose documents go to customer 000077.
    // release() gives up the unique pointer's hold, so the entry belongs to the list from here on.
    for (double v : {10.0, 0.0, 5.0})
        f.Convenios().Adicionar(TFormaConvenio::CreatePreenchido(QStringLiteral("0001"), QStringLiteral("M-77"), {},
                                                                 QStringLiteral("030"), {}, {}, v, false, tipo, 0)
                                    .release());
    bo->GerarConvenio(f, true);
    // One document for each entry with a value, numbered by its place.
    EXPECT_EQ(contar("DOCUREC WHERE CODCLIENTE = '000077'"), 2);
    EXPECT_EQ(contar("DOCUREC WHERE CODCLIENTE = '000077' AND CODDOCTO STARTING WITH '000456101'"), 1);
    // The entry of value 0 held place 02, so the numbers jump from 01 to 03.
    EXPECT_EQ(contar("DOCUREC WHERE CODCLIENTE = '000077' AND CODDOCTO STARTING WITH '000456102'"), 0);
    EXPECT_EQ(contar("DOCUREC WHERE CODCLIENTE = '000077' AND CODDOCTO STARTING WITH '000456103'"), 1);
    EXPECT_DOUBLE_EQ(valor("SELECT SUM(VALORDOCTO) FROM DOCUREC WHERE CODCLIENTE = '000077'"), 15);
}

// A digital payment already recorded for an order must not be recorded again when the step runs a
// second time, for each way of charging the fee.
TEST_F(FormaPagamentoBO, SegundoFaturamentoNaoRepeteCarteiraDigital)
{
    // The payment is 200: type 1 debits 2.5 % of it, 5.00; type 2 debits the fixed 2.50; type 0
    // leaves the credit as the single bank row.
    const struct {
        int tipoTaxa;
        double taxa;
        int movimentos;
        double debito;
    } casos[] = {{1, 2.5, 2, 5.0}, {2, 2.5, 2, 2.5}, {0, 2.5, 1, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipoTaxa);
        carteira(c.tipoTaxa, c.taxa);
        // The cases bill the same order again, so its closing row and wallet rows have to go
        // first, or the new case would count as a repetition.
        for (const char* tabela : {"MOVIBAN", "PAGAMENTODIGITAL", "ENCEFAT"})
            banco.executar(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
        // The first pass runs the whole billing and the second just the wallet step. Each pass
        // builds its own composite, so it is the stored rows, not the state of the object, that
        // must stop the repetition.
        for (int vez = 0; vez < 2; ++vez) {
            VendaComTodasAsFormas outra;
            auto f = soDinheiro("001");
            // With cash and the prepared movement both at 0, the wallet is the one form of payment
            // left in this sale.
            f->ValorDinheiro = 0;
            f->Movimento().SetValormov(0);
            f->NumeroNF = QStringLiteral("000456");
            f->Serie = QStringLiteral("1");
            // Blanks the imported order that soDinheiro() fills in, so this order stands on its
            // own.
            f->Pedidos().GetItem(0)->SetTipoPedidoImportado({});
            f->Pedidos().GetItem(0)->SetCodPedidoImportado({});
            // Extrair() takes the payment out of the other sale's list before it is added here, so
            // it is not held by two lists when both composites are destroyed at the end of the
            // pass.
            f->CarteiraDigital().Adicionar(outra.forma->CarteiraDigital().Extrair(0));
            if (vez == 0)
                bo->GerarFormasPagamento(*f, nota, nullptr, 0);
            else
                bo->GerarCarteiraDigital(*f, nullptr, QStringLiteral("2"), 1);
        }
        EXPECT_EQ(contar("PAGAMENTODIGITAL"), 1);
        EXPECT_EQ(contar("MOVIBAN"), c.movimentos);
        // For the case without a fee there is no debit row; the NULL sum reads as 0.
        EXPECT_DOUBLE_EQ(valor("SELECT SUM(VALORMOV) FROM MOVIBAN WHERE DC = 'D'"), c.debito);
    }
}

// Checks what stops an order's financial data from being taken into an invoice. The call reports
// through the text m: empty lets the import go on, anything else is the reason for refusing it.
TEST_F(FormaPagamentoBO, ValidacaoDaImportacaoDoFinanceiro)
{
    operacao("010", "S", "2", "2", "2", "N");  // the invoice's: moves money every way
    operacao("011", "N", "1", "1", "1", "N");  // moves none
    operacao("012", "N", "1", "3", "1", "N");  // moves the bank only
    operacao("020", "S", "2", "1", "1", "N");  // the order's: receivables and cash
    // Supplies the number and series quoted when the order is an NFC-e, type 56.
    bo->DefinirNotasSaida(std::make_shared<NotasSaidaFalsas>());
    TCdopercDaoImpl operacoes(cn.get());
    const auto opNota = operacoes.BuscaPorCodigo(QStringLiteral("010"));
    const auto opSemFinanceiro = operacoes.BuscaPorCodigo(QStringLiteral("011"));
    const auto opSoBanco = operacoes.BuscaPorCodigo(QStringLiteral("012"));
    const auto opDoPedido = operacoes.BuscaPorCodigo(QStringLiteral("020"));

    // The order to import is 55/00000099 under operation 020, which moves cash. The cash row and
    // the digital payment inserted later are filed under the same order.
    TPedidoc pedido;
    pedido.SetCodempresa(QStringLiteral("01"));
    pedido.SetTipopedido(QStringLiteral("55"));
    pedido.SetCodpedido(QStringLiteral("00000099"));
    pedido.SetCodcliente(QStringLiteral("000001"));
    pedido.SetCodoper(QStringLiteral("020"));
    // Starts with a text, so the empty result shows that the check clears it. Without an order
    // there is nothing to compare.
    QString m = QStringLiteral("x");
    bo->ValidarImportacaoFinanceiro(*opNota, nullptr, m);
    EXPECT_TRUE(m.isEmpty());

    // The order's cash follows an invoice that moves cash, not one that
    // moves only the bank; nothing is checked for the same operation or an
    // invoice that moves no money.
    TMovimenDao(cn.get()).InserirDevolucao("01", "1010001", "Pre-venda", "5500000099", "C", 80);
    bo->ValidarImportacaoFinanceiro(*opNota, &pedido, m);
    EXPECT_TRUE(m.isEmpty());
    bo->ValidarImportacaoFinanceiro(*opSoBanco, &pedido, m);
    EXPECT_EQ(m, QStringLiteral("documento original gerou caixa, mas a operação da nota fiscal não gera"));
    bo->ValidarImportacaoFinanceiro(*opDoPedido, &pedido, m);
    EXPECT_TRUE(m.isEmpty());
    bo->ValidarImportacaoFinanceiro(*opSemFinanceiro, &pedido, m);
    EXPECT_TRUE(m.isEmpty());

    // Digital payments not yet made stop the import of a pre-sale and of a
    // coupon order.
    banco.executar(QStringLiteral("INSERT INTO PAGAMENTODIGITAL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                                  "IDCARTEIRADIGITAL, IDCONFIGCARTEIRADIGITAL, VALOR, STATUS) VALUES "
                                  "('01', '55', '00000099', 1, 1, 20, 1)"));
    bo->ValidarImportacaoFinanceiro(*opNota, &pedido, m);
    EXPECT_EQ(m, QStringLiteral("Não será possível importar a Pré-venda 00000099.\r\rA Pré-venda possui pagamentos "
                                "com carteira digital\rque não foram efetivados."));
    // Turns the same pending payment into one of a type 56 order. The order object has to change
    // with it, since payments are looked up by type and code.
    banco.executar(QStringLiteral("UPDATE PAGAMENTODIGITAL SET TIPOPEDIDO = '56'"));
    pedido.SetTipopedido(QStringLiteral("56"));
    bo->ValidarImportacaoFinanceiro(*opNota, &pedido, m);
    // The NFC-e is named by its invoice number and series from the lookup, 000789 and 2, while the
    // pre-sale above is named by its order code.
    EXPECT_EQ(m, QStringLiteral("Não será possível importar a NFC-e 000789série 2.\r\rA NFC-e possui pagamentos com "
                                "carteira digital \rque não foram efetivados."));
}

}  // namespace teste_model_pagamentos_formas_forma_pagamento_bo_test
