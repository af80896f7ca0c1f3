// The receivables step of a billing cancellation: the origin key of the
// document, the deletion of its receivables with their movements, a sales
// return's restore, the quote's receivables back to the portfolio, the
// apportionment switch, and the regeneration of the origin orders'
// receivables (by term, covenant and financing, service orders).
#include "cancela_fatur_teste.h"

#include "access/sessao/sessao.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/rateio/exclusao_rateio.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "sales/billingcancel/receber_cancela_fatur.h"

#include <gtest/gtest.h>

namespace {

// What the cost-centre apportionment removal was asked.
class ExclusaoRateioGravada : public IExclusaoRateio {
public:
    // Deletes nothing and keeps the arguments as one text joined by "|". Empty arguments leave
    // neighbouring bars, so a value passed in the wrong position shows in the comparison. The
    // connection is ignored.
    void PExcluiRateio(const QString& CodEmpresa, const QString& TipoDocto, const QString& Documento,
                       const QString& CodAgente, const QString& CentroCusto, const QString& ContaCx,
                       const QString& TipoOrigem, const QString& NumOrd, TSQLConnection*) override
    {
        chamadas << QStringList{CodEmpresa, TipoDocto, Documento, CodAgente, CentroCusto, ContaCx, TipoOrigem, NumOrd}
                        .join(u'|');
    }
    // One entry for each call, in order, so comparing the whole list also proves how many times
    // the removal was asked.
    QStringList chamadas;
};

// Drives the receivables step on a real database. A test writes invoices, orders and receivables
// with the helpers, points the context at an order with porPedido() or at an invoice with
// porNota(), and runs PCancelaContasReceber() in a transaction; its flag says whether the origin
// orders get their receivables back. The results are read from DOCUREC and MOVIREC as short texts.
// Operation "101", term "003" and customer "00000001" are the defaults that the helpers share.
class ReceberCancelaFatur : public CancelaFaturTeste {
protected:
    void SetUp() override
    {
        CancelaFaturTeste::SetUp();
        ValoresLogin().FilialLogada = QStringLiteral("01");
        // The generator reads the movement date of the program's session;
        // the test's session stays the one the routines ask.
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        // Registered after the program's session has been touched, so that what asks for
        // ISessaoAtual from here on gets the test's session.
        Registro<ISessaoAtual>::registrar(&sessao);
        executar(QStringLiteral("UPDATE PARAREC SET OPENTDOCREC = '101'"));
        // The two operations differ in GERAREC: an order under "101" gets receivables, one under
        // "102" does not. A test moves an order from one to the other to show it.
        executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, GERAREC) VALUES ('101', 'S')"));
        executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, GERAREC) VALUES ('102', 'N')"));
        // One installment 30 days on.
        executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, NUMPARCELAS, "
                                "INTERVALODIASPARCELAS, VENCERNODIA, CARENCIA, PRAZO1) VALUES ('003', 'T', '05', 1, "
                                "30, 0, 30, 30)"));
        // The cancellation's customer. Linked orders of another customer are not regenerated, so
        // the helpers write this same code unless told otherwise.
        ctx().CodEmpresa = QStringLiteral("01");
        ctx().CodCliente = QStringLiteral("00000001");
        // Starts each test as an ordinary sale; the sales return tests switch the operation to
        // "S".
        operacao("N");
    }
    void TearDown() override
    {
        CancelaFaturTeste::TearDown();
        // Drops the session that holds the movement date set above, so that the next test starts
        // with a new one.
        TSessao::destruirInstancia();
    }

    TReceberCancelaFatur& receber() { return ctx().Receber(); }

    // Points the run at an order. The origin key is then the type and code together, such as "51"
    // + "00000005".
    void porPedido(const char* Tipo, const char* Codigo)
    {
        ctx().TipoPedido = QLatin1String(Tipo);
        ctx().CodPedido = QLatin1String(Codigo);
    }
    // The order has to be emptied, because with an order in the context the origin key comes from
    // it and not from the invoice.
    void porNota(const char* NumNF, const char* Serie)
    {
        ctx().TipoPedido.clear();
        ctx().CodPedido.clear();
        ctx().NumNF = QLatin1String(NumNF);
        ctx().Serie = QLatin1String(Serie);
    }
    // Replaces the whole operation, so nothing set on an earlier one survives. Just DEVVENDA is
    // filled in, as it tells a return from a sale.
    void operacao(const char* DevVenda)
    {
        ctx().Operacao = std::make_unique<TCdoperc>();
        ctx().Operacao->SetDevvenda(QLatin1String(DevVenda));
    }
    // Makes the header on the first call and returns the same one later, so a test can fill it in
    // several steps. The reference is valid as long as ctx().Pedido is not replaced.
    TPedidoc& cabecalho()
    {
        if (!ctx().Pedido)
            ctx().Pedido = std::make_unique<TPedidoc>();
        return *ctx().Pedido;
    }

    void documento(const QString& Origem, const QString& Tipo, const QString& Codigo, double Valor = 100,
                   double Pago = 0, double Devol = 0, const QString& Situacao = QStringLiteral("1"),
                   const QString& Cliente = QStringLiteral("00000001"))
    {
        // Origem goes to NUMDOCORIG, the column that ties a receivable to its sale. NUMORD, bank
        // and portfolio are fixed, so a test can recognise "000000000042" in a call and a
        // receivable moved to another bank.
        executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                "VALORDOCTO, VALORPAGO, VALORDEVOL, SITUACAO, NUMORD, CODBANCO, CODCART) VALUES ('01', "
                                "'%1', '%2', '%3', '%4', %5, %6, %7, '%8', '000000000042', '0001', '001')")
                     .arg(Cliente, Tipo, Codigo, Origem)
                     .arg(Valor)
                     .arg(Pago)
                     .arg(Devol)
                     .arg(Situacao));
    }
    void movimento(const QString& Tipo, const QString& Codigo, const QString& TipoMov, const QString& NumOrd,
                   double Valor, double Desconto = 0, double Juros = 0)
    {
        // The customer is fixed, so movements fit the receivables written with the default
        // customer. The tests use type "01" for a receivable's own entry, "02" for a payment and
        // "09" for a return.
        executar(QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, "
                                "VALORMOV, VALORDESC, JUROSMULTA) VALUES ('01', '%1', '%2', '00000001', '%3', '%4', "
                                "%5, %6, %7)")
                     .arg(Tipo, Codigo, TipoMov, NumOrd)
                     .arg(Valor)
                     .arg(Desconto)
                     .arg(Juros));
    }
    void nota(const char* NumNF, const char* Serie, const char* Cancelado, int MultiSeries = 0,
              const char* Pedido = "00000005")
    {
        // Writes the invoice and, below, its link to an order of type "02". As the order defaults
        // to 00000005, several calls give invoices that share one order.
        executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO, FLAGMULTISERIES, CODOPER) "
                                "VALUES ('01', '%1', '%2', '%3', %4, '101')")
                     .arg(QLatin1String(NumNF), QLatin1String(Serie), QLatin1String(Cancelado))
                     .arg(MultiSeries));
        executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODEMPRESAPEDIDO) "
                                "VALUES ('01', '%1', '%2', '02', '%3', '01')")
                     .arg(QLatin1String(NumNF), QLatin1String(Serie), QLatin1String(Pedido)));
    }
    // A billed origin order of the cancellation's customer with its
    // closing's amount to receive.
    void pedidoOrigem(const char* Tipo, const char* Codigo, const char* Prazo = "003", double Total = 100,
                      const char* Faturado = "S", const char* Cliente = "00000001", double Receber = 100)
    {
        // The freight of 10 is kept out of TOTALPEDIDO, so a total of 100 gives a sale value of
        // 110. The order date, 1 March, and the billing date, 5 March, differ so that a test can
        // tell which one a receivable was dated with.
        executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPRAZO, "
                                "TOTALPEDIDO, TIPOFRETE, FRETE, FATURADO, TIPODOCTO, CODOPER, CODVENDEDOR, USUARIO, "
                                "DATAPEDIDO, DATAFATURA) VALUES ('01', '%1', '%2', '%3', '%4', %5, '2', 10, '%6', 'DP', "
                                "'101', '0007', 'ANA', '2026-03-01', '2026-03-05')")
                     .arg(QLatin1String(Tipo), QLatin1String(Codigo), QLatin1String(Cliente), QLatin1String(Prazo))
                     .arg(Total)
                     .arg(QLatin1String(Faturado)));
        // The amount to receive is separate from the order's total: this is what the regenerated
        // receivables add up to, and with 0 here just covenant or financing documents are
        // expected.
        executar(QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRRECEBER) VALUES ('01', "
                                "'%1', '%2', %3)")
                     .arg(QLatin1String(Tipo), QLatin1String(Codigo))
                     .arg(Receber));
    }

    int contar(const QString& Sql) { return valor(Sql).toInt(); }
    // The receivables where the condition holds, by code, each as its
    // customer, type, code, value, sale value and emission date, or
    // (Parcelas) as code=value@due date.
    QStringList documentosOnde(const QString& Condicao, bool Parcelas = false)
    {
        // Reads through the test's own connection and turns each receivable into one line, so a
        // test compares type, code, amounts and dates at once and a failure prints the whole row.
        QStringList linhas;
        TSQLQuery q(cn.get());
        // Ordered by code to make the list comparable; installments and covenant payments come out
        // in the order of their suffixes.
        q.SQL() << QStringLiteral("SELECT * FROM DOCUREC WHERE ") + Condicao + QStringLiteral(" ORDER BY CODDOCTO");
        q.Open();
        // Trimmed so that the padding of fixed-width columns does not get into the comparison.
        const auto texto = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString().trimmed(); };
        const auto numero = [&](const char* c) {
            // Two fixed decimals, so 110 reads "110.00" and the remains of floating-point sums do
            // not show.
            return QString::number(q.FieldByName(QLatin1String(c)).AsFloat(), 'f', 2);
        };
        const auto data = [&](const char* c) {
            return q.FieldByName(QLatin1String(c)).AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        };
        while (!q.Eof()) {
            if (Parcelas)
                linhas << texto("CODDOCTO") + u'=' + numero("VALORDOCTO") + u'@' + data("DT_VENCIMENTO");
            else
                linhas << QStringList{texto("CODCLIENTE"), texto("TIPODOCTO"), texto("CODDOCTO"), numero("VALORDOCTO"),
                                      numero("VALORVENDA"), data("DT_EMISSAO")}
                              .join(u' ');
            q.Next();
        }
        return linhas;
    }
    QStringList documentosDe(const QString& Origem)
    {
        // Looks up by origin key and not by document code, since the two can differ: an order of
        // type 51 has origin "5100000005" and document "00000005-A".
        return documentosOnde(QStringLiteral("NUMDOCORIG = '%1'").arg(Origem));
    }
};

// --- the origin key -------------------------------------------------------

struct CasoOrigem {
    // Becomes the name of the test case, so it must be unique in the list and hold letters and
    // digits only.
    const char* nome;
    // porPedido picks the order or the invoice as the document. multiSeries and incompleto go to
    // the context, and multiSeries also marks invoice 10 itself.
    bool porPedido, multiSeries, incompleto;
    const char* esperado;
};

class OrigemReceberCancelaFatur : public ReceberCancelaFatur, public ::testing::WithParamInterface<CasoOrigem> {};

// The key is built from the order when there is one, and otherwise from the first valid invoice of
// the same order, or from the invoice itself when the billing was incomplete.
TEST_P(OrigemReceberCancelaFatur, ChaveDaOrigemSegueODocumento)
{
    const CasoOrigem& caso = GetParam();
    // Invoice 10 of series 1 shares order 5 with invoice 8 (valid) and 7
    // (cancelled): the first valid invoice of the order is 8.
    nota("00000010", "1", "N", caso.multiSeries ? 1 : 0);
    nota("00000008", "1", "N");
    nota("00000007", "1", "S");
    // It shares the order and has the lowest number of the valid invoices, but belongs to series
    // 2, so it must not be taken for an invoice of series 1.
    nota("00000006", "2", "N");
    if (caso.porPedido)
        porPedido("51", "00000005");
    else
        porNota("00000010", "1");
    ctx().NFMultiSeries = caso.multiSeries;
    ctx().FaturamentoIncompleto = caso.incompleto;
    // By order it is "51" + "00000005". By invoice it is "VP" and a number: 8 stands in for 10, as
    // 7 is cancelled. With several series the series follows, giving "VP" + "00000008" + "1". An
    // incomplete billing keeps its own number, 00000010.
    EXPECT_EQ(receber().DocumentoOrigem(), QLatin1String(caso.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OrigemReceberCancelaFatur,
    ::testing::Values(CasoOrigem{"PorPedido", true, false, false, "5100000005"},
                      CasoOrigem{"PorNota", false, false, false, "VP00000008"},
                      CasoOrigem{"MultiSeries", false, true, false, "VP000000081"},
                      CasoOrigem{"MultiSeriesIncompleto", false, true, true, "VP000000101"}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// False means that no other valid invoice was found, yet the output is filled with the number
// passed in, so a caller can use it whatever the result.
TEST_F(ReceberCancelaFatur, PrimeiraNotaDoPedidoSemOutraNotaValidaEAPropria)
{
    QString numero;
    EXPECT_FALSE(receber().FRetornaPrimeiraNFPedido(QStringLiteral("00000099"), QStringLiteral("1"), numero));
    EXPECT_EQ(numero, QStringLiteral("00000099")) << "without links the given number";
    // The invoice is now linked to an order but cancelled, and no other shares that order, so the
    // answer is the same as without links.
    nota("00000010", "1", "S");
    EXPECT_FALSE(receber().FRetornaPrimeiraNFPedido(QStringLiteral("00000010"), QStringLiteral("1"), numero));
    EXPECT_EQ(numero, QStringLiteral("00000010"));
}

// A service invoice can have its receivables under the product invoice of the same order. The
// search needs the NFS-e settings and gives an empty text when it finds nothing.
TEST_F(ReceberCancelaFatur, NotaDeServicoAchaANotaDeProdutosDoMesmoPedido)
{
    // Order 5 billed in service invoice 20 (series A) and product invoice 21.
    nota("00000020", "A", "N");
    // Marked as multi-series, which is why the key expected below ends in the series: "VP" +
    // "00000021" + "1".
    nota("00000021", "1", "N", 1);
    // An invoice of order 00000009, there to show that the search stays with the order of the
    // service invoice.
    nota("00000022", "1", "N", 0, "00000009");
    EXPECT_EQ(receber().PRetornaDocOrigemNFVP(QStringLiteral("00000020"), QStringLiteral("A"), QStringLiteral("01")),
              QString())
        << "without NFS-e in use";

    // A settings row for the branch is all that changes between the empty answer above and the key
    // found below.
    executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')"));
    EXPECT_EQ(receber().PRetornaDocOrigemNFVP(QStringLiteral("00000020"), QStringLiteral("A"), QStringLiteral("01")),
              QStringLiteral("VP000000211"));
    // The general lookup takes the same way: asked for service invoice 20, it answers with the key
    // of product invoice 21.
    porNota("00000020", "A");
    EXPECT_EQ(receber().DocumentoOrigem(), QStringLiteral("VP000000211"));

    // A product invoice already sent in an NFS-e lot does not count.
    executar(QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, "
                            "SERIENF) VALUES ('01', 1, '21', '1', '1', 1, '00000021', '1')"));
    // With invoice 21 in a lot, nothing is left to stand for order 5: invoice 22 belongs to
    // another order and 20 is the one asked about.
    EXPECT_EQ(receber().PRetornaDocOrigemNFVP(QStringLiteral("00000020"), QStringLiteral("A"), QStringLiteral("01")),
              QString());
}

// --- deleting, restoring, the quote ---------------------------------------

TEST_F(ReceberCancelaFatur, CancelamentoPorPedidoApagaOsReceberDaOrigemPagosOuNao)
{
    // A paper invoice billed by order 51/00000005: two receivables, one
    // partly paid, with their movements; another sale's stays.
    documento(QStringLiteral("5100000005"), QStringLiteral("NF"), QStringLiteral("000010-A"));
    // 40 of its 100 is paid and its status is "3". The payment does not keep the receivable from
    // being deleted.
    documento(QStringLiteral("5100000005"), QStringLiteral("NF"), QStringLiteral("000010-B"), 100, 40, 0,
              QStringLiteral("3"));
    documento(QStringLiteral("5100000006"), QStringLiteral("NF"), QStringLiteral("000011-A"));
    movimento(QStringLiteral("NF"), QStringLiteral("000010-A"), QStringLiteral("01"), QStringLiteral("1"), 100);
    movimento(QStringLiteral("NF"), QStringLiteral("000010-B"), QStringLiteral("01"), QStringLiteral("2"), 100);
    // The payment behind the 40 above; it has to go together with the receivable it belongs to.
    movimento(QStringLiteral("NF"), QStringLiteral("000010-B"), QStringLiteral("02"), QStringLiteral("3"), 40);
    movimento(QStringLiteral("NF"), QStringLiteral("000011-A"), QStringLiteral("01"), QStringLiteral("4"), 100);
    porPedido("51", "00000005");

    // With false the step deletes and does not regenerate, so what remains afterwards is just what
    // it left alone.
    comTransacao([&] { receber().PCancelaContasReceber(false); });

    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE NUMDOCORIG = '5100000005'")), 0);
    // STARTING WITH matches by prefix, so the movements of both "000010-A" and "000010-B" are
    // counted.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM MOVIREC WHERE CODDOCTO STARTING WITH '000010'")), 0);
    // The one receivable left, and the one movement, belong to 000011-A of order 00000006.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DOCUREC")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM MOVIREC")), 1);
}

// With apportionment in use the step calls an external removal. Without a registered one it must
// fail and undo everything rather than delete receivables and leave their apportionment behind.
TEST_F(ReceberCancelaFatur, RateioEmUsoEhLimpoUmaVezComOUltimoReceber)
{
    documento(QStringLiteral("5100000005"), QStringLiteral("NF"), QStringLiteral("000010-A"));
    executar(QStringLiteral("UPDATE PARANF SET USARATEIOCXACENTROCUSTO = 'S'"));
    porPedido("51", "00000005");

    // The first run has no IExclusaoRateio registered. The catch is there to compare the message,
    // and FAIL() ends the test if the run goes through.
    try {
        comTransacao([&] { receber().PCancelaContasReceber(false); });
        FAIL() << "the removal is not registered";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Rotina não implementada!"));
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DOCUREC")), 1) << "the run is undone";

    ExclusaoRateioGravada rateio;
    // The substitution is declared after the recorder it points to, so it is destroyed first and
    // the registry is not left holding a pointer to a dead object.
    Registro<IExclusaoRateio>::Substituicao troca(&rateio);
    comTransacao([&] { receber().PCancelaContasReceber(false); });
    // One call for the receivable: branch 01, type NF, no document, customer 00000001, no cost
    // centre or account, origin R, and the order number that documento() writes.
    EXPECT_EQ(rateio.chamadas, QStringList{QStringLiteral("01|NF||00000001|||R|000000000042")});
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DOCUREC")), 0);
}

struct CasoDevolucao {
    const char* nome;
    // Turns on USADEVOLUCAOPORITEM. With it, a header that does not name the type of the returned
    // sale restores nothing.
    bool porItem;
    // Doubles as the first part of the returned sale's origin key and as the type named in the
    // return's header; empty, the key is the code alone.
    const char* tipoDevolvida;
    const char* numOrd;  // PEDIDOC.DEVOLNUMORDMOVIREC
    // What was already paid on the returned sale; it decides between status "1" and "3" once the
    // abatement is gone.
    double pago;
    // The abatement left in VALORDEVOL, out of the 30 it starts with.
    double devolEsperada;
    const char* situacaoEsperada;
    int movimentosEsperados;  // of the returned sale's receivable
};

class DevolucaoReceberCancelaFatur : public ReceberCancelaFatur,
                                     public ::testing::WithParamInterface<CasoDevolucao> {};

// Cancelling a return leaves the return's own receivable alone and works on the returned sale's:
// its return movements are removed, their value is taken off VALORDEVOL, and the status is set
// from what is still paid or abated.
TEST_P(DevolucaoReceberCancelaFatur, DevolucaoDevolveOAbatidoAVendaDevolvida)
{
    const CasoDevolucao& caso = GetParam();
    if (caso.porItem)
        executar(QStringLiteral("UPDATE PARANF SET USADEVOLUCAOPORITEM = 1"));
    // With type "51" the key is "5100000003"; with an empty type it is just "00000003".
    const QString vendida = QLatin1String(caso.tipoDevolvida) + QStringLiteral("00000003");
    // The returned sale's receivable: 30 abated by two return movements
    // (25.10 and 5 less 0.10 of discount), beside its own entry.
    documento(vendida, QStringLiteral("NF"), QStringLiteral("000003-A"), 100, caso.pago, 30, QStringLiteral("3"));
    // The sale's own entry, which has to survive in every case: it is the one movement left when
    // both returns are removed.
    movimento(QStringLiteral("NF"), QStringLiteral("000003-A"), QStringLiteral("01"), QStringLiteral("1"), 100);
    movimento(QStringLiteral("NF"), QStringLiteral("000003-A"), QStringLiteral("09"), QStringLiteral("7"), 25.10);
    // The discount reduces what this movement abated: 25.10 + (5 - 0.10) = 30, the VALORDEVOL
    // written above.
    movimento(QStringLiteral("NF"), QStringLiteral("000003-A"), QStringLiteral("09"), QStringLiteral("8"), 5, 0.10);
    // The return's own receivable stays.
    documento(QStringLiteral("5100000004"), QStringLiteral("NF"), QStringLiteral("000004-A"));
    porPedido("51", "00000004");
    // DEVVENDA "S" is what makes the step restore the returned sale instead of deleting the
    // receivables of the order.
    operacao("S");
    cabecalho().SetTipopedidodevolucao(QLatin1String(caso.tipoDevolvida));
    cabecalho().SetCodpedidodevolucao(QStringLiteral("00000003"));
    // With a movement number, just that movement is undone; empty, all the returns of the
    // receivable are.
    cabecalho().SetDevolnumordmovirec(QLatin1String(caso.numOrd));

    comTransacao([&] { receber().PCancelaContasReceber(false); });

    // With number "7" the 25.10 comes off: 30 - 25.10 = 4.90 is left, the status stays "3", and
    // two of the three movements remain. Without a number the whole 30 comes off; the status is
    // then "1", or "3" where 10 is still paid.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT VALORDEVOL FROM DOCUREC WHERE CODDOCTO = '000003-A'")).toDouble(),
                     caso.devolEsperada);
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO FROM DOCUREC WHERE CODDOCTO = '000003-A'")).toString().trimmed(),
              QLatin1String(caso.situacaoEsperada));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM MOVIREC WHERE CODDOCTO = '000003-A'")),
              caso.movimentosEsperados);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE NUMDOCORIG = '5100000004'")), 1);
}

// The two cases by item differ in the type of the returned sale alone. Without it, the 30, the
// status and the three movements stay untouched; with it, the outcome is that of a full restore.
INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucaoReceberCancelaFatur,
    ::testing::Values(CasoDevolucao{"TudoDevolvidoVoltaAAberto", false, "51", "", 0, 0, "1", 1},
                      CasoDevolucao{"PagoEmParteFicaParcial", false, "51", "", 10, 0, "3", 1},
                      CasoDevolucao{"SoOLancamentoDaDevolucao", false, "51", "7", 0, 4.9, "3", 2},
                      CasoDevolucao{"PorItemSemTipoNadaRestaura", true, "", "", 0, 30, "3", 3},
                      CasoDevolucao{"PorItemComOsDoisRestaura", true, "51", "", 0, 0, "1", 1}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// A quote's receivables are found by the quote number at the start of their code, by type OR or RL
// and by customer. They are not deleted but moved to bank "9999" and portfolio "999".
TEST_F(ReceberCancelaFatur, ReceberDoOrcamentoVoltamACarteira)
{
    // The origin "X" belongs to no order, so the step's own deletion, which goes by origin, cannot
    // remove these rows before they are checked.
    documento(QStringLiteral("X"), QStringLiteral("OR"), QStringLiteral("00000077-A"));
    documento(QStringLiteral("X"), QStringLiteral("RL"), QStringLiteral("00000077-B"));
    // This row and the two after it each miss one condition: the type is NF, the quote is 78, or
    // the customer is 00000002.
    documento(QStringLiteral("X"), QStringLiteral("NF"), QStringLiteral("00000077-C"));
    documento(QStringLiteral("X"), QStringLiteral("OR"), QStringLiteral("00000078-A"));
    documento(QStringLiteral("X"), QStringLiteral("OR"), QStringLiteral("00000077-D"), 100, 0, 0, QStringLiteral("1"),
              QStringLiteral("00000002"));
    porPedido("51", "00000005");
    // The header has a customer but no quote yet, so the first run shows that an empty quote
    // number does not match every document.
    cabecalho().SetCodcliente(QStringLiteral("00000001"));

    comTransacao([&] { receber().PCancelaContasReceber(false); });
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE CODBANCO = '9999'")), 0)
        << "an order without a quote touches none";

    cabecalho().SetCodorc(QStringLiteral("00000077"));
    comTransacao([&] { receber().PCancelaContasReceber(false); });
    // LIST joins the codes into one text. The inner query sorts them first, since LIST itself
    // promises no order.
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(TRIM(CODDOCTO)) FROM (SELECT CODDOCTO FROM DOCUREC WHERE CODBANCO = "
                                   "'9999' AND CODCART = '999' ORDER BY CODDOCTO)"))
                  .toString(),
              QStringLiteral("00000077-A,00000077-B"));
}

// --- regeneration ----------------------------------------------------------

TEST_F(ReceberCancelaFatur, RegerarDevolveAosPedidosDaNotaOsSeusReceber)
{
    // Invoice 10 billed orders 02/00000005 and 02/00000006 under "VP00000010".
    nota("00000010", "1", "N");
    // nota() links a single order, so the second order of the same invoice is linked by hand.
    executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODEMPRESAPEDIDO) "
                            "VALUES ('01', '00000010', '1', '02', '00000006', '01')"));
    // The amounts add up: 100 + 10 of freight is 110, 50 + 10 is 60, and the invoice's receivable
    // is their sum, 170.
    pedidoOrigem("02", "00000005", "003", 100, "S", "00000001", 110);
    pedidoOrigem("02", "00000006", "003", 50, "S", "00000001", 60);
    documento(QStringLiteral("VP00000010"), QStringLiteral("NF"), QStringLiteral("000010-A"), 170);
    porNota("00000010", "1");

    // With true the step goes on after the deletion and gives each order of the invoice its
    // receivables under its own origin key.
    comTransacao([&] { receber().PCancelaContasReceber(true); });

    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE NUMDOCORIG = 'VP00000010'")), 0);
    // Freight paid by the buyer ("2") counts in the sale value.
    EXPECT_EQ(documentosDe(QStringLiteral("0200000005")),
              QStringList{QStringLiteral("00000001 DP 0200000005-A 110.00 110.00 01/03/2026")});
    // The second order gets its own 60 and not a share of the 170. The document is dated with the
    // order date, 1 March, and numbered by type and code.
    EXPECT_EQ(documentosDe(QStringLiteral("0200000006")),
              QStringList{QStringLiteral("00000001 DP 0200000006-A 60.00 60.00 01/03/2026")});
    EXPECT_EQ(valor(QStringLiteral("SELECT TRIM(OBSERVACAO) FROM DOCUREC WHERE NUMDOCORIG = '0200000005'")).toString(),
              QStringLiteral("Ref. ao PDV 00000005 do dia 01/03/2026"));
}

// Five orders are linked to 02/00000090, and each of those left out fails one condition: 2 has the
// cash term "000", 3 is not billed, and 4 belongs to another customer.
TEST_F(ReceberCancelaFatur, PedidoVinculadoSoRegeraSeFaturadoDoClienteEForaDoAVistaLiquidado)
{
    // With this setting an order on term "000" gets no receivable back, which is what leaves order
    // 00000002 out.
    executar(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = '2'"));
    pedidoOrigem("02", "00000001", "003", 100, "S");
    pedidoOrigem("02", "00000002", "000", 100, "S");
    pedidoOrigem("02", "00000003", "003", 100, "N");
    pedidoOrigem("02", "00000004", "003", 100, "S", "00000002");
    pedidoOrigem("51", "00000005", "003", 100, "S");
    for (const char* p : {"00000001", "00000002", "00000003", "00000004"})
        executar(QStringLiteral("INSERT INTO VINCULOPEDIDO (CODEMPRESA, CODPEDIDOVP, CODEMPRESAPEDIDO, TIPOPEDIDO, "
                                "CODPEDIDO) VALUES ('01', '00000090', '01', '02', '%1')")
                     .arg(QLatin1String(p)));
    executar(QStringLiteral("INSERT INTO VINCULOPEDIDO (CODEMPRESA, CODPEDIDOVP, CODEMPRESAPEDIDO, TIPOPEDIDO, "
                            "CODPEDIDO) VALUES ('01', '00000090', '01', '51', '00000005')"));
    porPedido("02", "00000090");
    // The operation of the cancellation itself, which the regeneration through linked orders is
    // run with; "101" generates receivables.
    ctx().CodOper = QStringLiteral("101");

    comTransacao([&] { receber().PCancelaContasReceber(false); });
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM VINCULOPEDIDO")), 5) << "without Regerar the links stay";
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DOCUREC")), 0);

    comTransacao([&] { receber().PCancelaContasReceber(true); });
    // All five links are removed, also those of the three orders that got no receivable.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM VINCULOPEDIDO")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(TRIM(NUMDOCORIG)) FROM (SELECT NUMDOCORIG FROM DOCUREC ORDER BY "
                                   "NUMDOCORIG)"))
                  .toString(),
              QStringLiteral("0200000001,5100000005"));
    // The amount is the 100 to receive; the sale value is 110, with the freight.
    EXPECT_EQ(documentosDe(QStringLiteral("5100000005")),
              QStringList{QStringLiteral("00000001 DP 00000005-A 100.00 110.00 05/03/2026")})
        << "an order 51 is dated with its billing date and numbered by its code alone";
}

// For an order of type 56 the document type comes from the branch's TPDOCRECPAD, or is "AV" when
// the branch has no such row; the order's own DP is not used.
TEST_F(ReceberCancelaFatur, CupomTomaOTipoDeDocumentoDoECFDaFilial)
{
    pedidoOrigem("56", "00000005", "003", 100, "S", "00000001", 100);
    executar(QStringLiteral("INSERT INTO VINCULOPEDIDO (CODEMPRESA, CODPEDIDOVP, CODEMPRESAPEDIDO, TIPOPEDIDO, "
                            "CODPEDIDO) VALUES ('01', '00000090', '01', '56', '00000005')"));
    porPedido("02", "00000090");
    ctx().CodOper = QStringLiteral("101");

    comTransacao([&] { receber().PCancelaContasReceber(true); });
    EXPECT_EQ(documentosDe(QStringLiteral("5600000005")),
              QStringList{QStringLiteral("00000001 AV 00000005-A 100.00 110.00 01/03/2026")})
        << "without the branch's ECF type the coupon's receivable is \"AV\", whatever the order's type";

    // The first run left a receivable and removed the link, so both are reset before the second
    // run: the one deleted, the other inserted again.
    executar(QStringLiteral("DELETE FROM DOCUREC"));
    executar(QStringLiteral("INSERT INTO VINCULOPEDIDO (CODEMPRESA, CODPEDIDOVP, CODEMPRESAPEDIDO, TIPOPEDIDO, "
                            "CODPEDIDO) VALUES ('01', '00000090', '01', '56', '00000005')"));
    executar(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, TPDOCRECPAD) VALUES ('01', 'CC')"));
    comTransacao([&] { receber().PCancelaContasReceber(true); });
    EXPECT_EQ(documentosDe(QStringLiteral("5600000005")),
              QStringList{QStringLiteral("00000001 CC 00000005-A 100.00 110.00 01/03/2026")});
}

// Installments stored with the order take the place of those the term would give: term 003 has a
// single one after 30 days, yet two come out.
TEST_F(ReceberCancelaFatur, ParcelasGuardadasDoPedidoViramAsParcelas)
{
    pedidoOrigem("02", "00000005", "003", 100, "S", "00000001", 100);
    // The second installment is left empty on purpose. The gap is skipped and the letters stay
    // consecutive: 01 becomes A and 03 becomes B, with 70 + 30 = 100 as the amount to receive.
    executar(QStringLiteral("INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRPARC01, VENCPARC01, "
                            "VLRPARC03, VENCPARC03) VALUES ('01', '02', '00000005', 70, '2026-04-01', 30, "
                            "'2026-05-01')"));
    nota("00000010", "1", "N");
    porNota("00000010", "1");

    comTransacao([&] { receber().PCancelaContasReceber(true); });

    EXPECT_EQ(documentosOnde(QStringLiteral("1 = 1"), true),
              (QStringList{QStringLiteral("0200000005-A=70.00@01/04/2026"),
                           QStringLiteral("0200000005-B=30.00@01/05/2026")}));
}

// Each covenant payment of the closing gives a document of its own, owed by the covenant's
// customer instead of the buyer.
TEST_F(ReceberCancelaFatur, ConvenioGeraUmDocumentoPorPagamento)
{
    // Nothing to receive from the buyer, so every document under this origin comes from the
    // covenant.
    pedidoOrigem("02", "00000005", "003", 100, "S", "00000001", 0);
    executar(QStringLiteral("INSERT INTO CARTCON (CODIGO, NOME, CODCLIENTE, CODPRAZO) VALUES ('C1', 'CONV', "
                            "'00000050', '003')"));
    // Three payments of 10, 20 and 30, for members M1 to M3.
    for (int i = 1; i <= 3; ++i)
        executar(QStringLiteral("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, "
                                "CONVENIADO, VALOR) VALUES ('01', '02', '00000005', 'C1', 'M%1', 'FULANO %1', %2)")
                     .arg(i)
                     .arg(i * 10));
    nota("00000010", "1", "N");
    porNota("00000010", "1");

    comTransacao([&] { receber().PCancelaContasReceber(true); });

    // The document code is the order code, the payment's two-digit sequence and the installment:
    // 00000005 + 02 + "-A". The sale value is the whole sale's 110 on each document, not divided
    // among the payments.
    EXPECT_EQ(documentosDe(QStringLiteral("0200000005")),
              (QStringList{QStringLiteral("00000050 DP 0000000501-A 10.00 110.00 01/03/2026"),
                           QStringLiteral("00000050 DP 0000000502-A 20.00 110.00 01/03/2026"),
                           QStringLiteral("00000050 DP 0000000503-A 30.00 110.00 01/03/2026")}))
        << "the covenant's customer owes each payment";
    // The record is filled again for each payment, so after the run it holds the last: sequence 3,
    // member M3.
    EXPECT_EQ(receber().Convenio().Sequencia, 3);
    EXPECT_EQ(receber().Convenio().Matricula, QStringLiteral("M3"));
    EXPECT_EQ(valor(QStringLiteral("SELECT TRIM(OBSERVACAO) FROM DOCUREC WHERE CODDOCTO = '0000000502-A'")).toString(),
              QStringLiteral("Vd Conveniada Mat. M2 FULANO 2"));
}

// The financing recorded for the sale is read into the Financeira() record, and a document of type
// FI is generated for the finance company's customer on the company's own term.
TEST_F(ReceberCancelaFatur, FinanciamentoGeraOsReceberDaFinanceira)
{
    // The closing leaves nothing to receive from the buyer, which keeps an ordinary receivable out
    // of the result.
    pedidoOrigem("02", "00000005", "003", 100, "S", "00000001", 0);
    executar(QStringLiteral("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, CODCLIENTE, CODPRAZO, GERAREC) VALUES "
                            "('F1', 'FIN', '00000060', '003', 'S')"));
    // The three charges differ so that the sum shows which one counts: TAC is 5, the store's share
    // of it 2, the insurance 3.
    executar(QStringLiteral("INSERT INTO FINANCIAMENTO (CODEMPRESA, TIPOVENDA, CODVENDA, CODFINANCEIRA, CODPLANO, "
                            "DESCFORMAPGTO, TAC, TACLOJA, SEGUROFINANCIAMENTO, VALORFINANCIADO) VALUES ('01', '02', "
                            "'00000005', 'F1', 'P1', 'cheque pre', 5, 2, 3, 80)"));
    nota("00000010", "1", "N");
    porNota("00000010", "1");

    comTransacao([&] { receber().PCancelaContasReceber(true); });

    const TRecordFinanceira& f = receber().Financeira();
    // The form code "02" comes from the description "cheque pre", which is matched by how it
    // begins.
    EXPECT_EQ(QStringList({f.CodFinanceira, f.CodPlano, f.CodForma}),
              QStringList({QStringLiteral("F1"), QStringLiteral("P1"), QStringLiteral("02")}));
    EXPECT_DOUBLE_EQ(f.ValorFinanciado, 80);
    // 80 financed + 2 of the store's share = 82; the fee of 5 and the insurance of 3 are not
    // added. The documents are found by their link to company F1.
    EXPECT_EQ(documentosOnde(QStringLiteral("TIPOVINCULO = 'F' AND CODVINCULO = 'F1'")),
              QStringList{QStringLiteral("00000060 FI 0200000005-A 82.00 110.00 01/03/2026")})
        << "the finance company owes the financed value and the store's share of the fee";
}

// The start of the description is compared without regard to case: "carnet" gives "01", "cheque"
// gives "02" and anything else "03". Nothing is trimmed, so " carnet" with a leading blank falls
// to "03", as an empty text does.
TEST_F(ReceberCancelaFatur, FormaDoFinanciamentoPeloInicioDaDescricao)
{
    for (const auto& [descricao, codigo] :
         {std::pair{"Carnet da loja", "01"}, std::pair{"CARNETS", "01"}, std::pair{"cheque", "02"},
          std::pair{"boleto", "03"}, std::pair{" carnet", "03"}, std::pair{"", "03"}}) {
        QString forma;
        receber().FCodigoFormaFinanciamento(QLatin1String(descricao), forma);
        EXPECT_EQ(forma, QLatin1String(codigo)) << descricao;
    }
}

// An order that imported a pre-sale sends the receivables back to that pre-sale. If the pre-sale's
// operation does not generate them, the step ends there, after the deletion but before the linked
// orders.
TEST_F(ReceberCancelaFatur, PedidoImportadoRegeraOsReceberDaOrigemOuEncerraOPasso)
{
    // Order 51/00000005 imported pre-sale 55/00000003; the invoice's
    // receivables are deleted and the pre-sale gets its own back.
    pedidoOrigem("55", "00000003", "003", 100, "S", "00000001", 100);
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                            "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000005', '00000001', "
                            "'S', '55', '00000003')"));
    // This link serves as a marker: it disappears when the step gets as far as the linked orders
    // and stays when it ends early.
    executar(QStringLiteral("INSERT INTO VINCULOPEDIDO (CODEMPRESA, CODPEDIDOVP, CODEMPRESAPEDIDO, TIPOPEDIDO, "
                            "CODPEDIDO) VALUES ('01', '00000005', '01', '02', '00000001')"));
    documento(QStringLiteral("5100000005"), QStringLiteral("NF"), QStringLiteral("000010-A"));
    porPedido("51", "00000005");

    // The pre-sale's operation generates no receivables: the step ends.
    executar(QStringLiteral("UPDATE PEDIDOC SET CODOPER = '102' WHERE CODPEDIDO = '00000003'"));
    comTransacao([&] { receber().PCancelaContasReceber(true); });
    // The invoice's receivable is gone although nothing was generated: ending the step early is
    // not an error, and the deletion is kept.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DOCUREC")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM VINCULOPEDIDO")), 1) << "the rest of the step is skipped";

    // The first run deleted this document, so it is written again to start the second run from the
    // same state, with just the operation changed.
    documento(QStringLiteral("5100000005"), QStringLiteral("NF"), QStringLiteral("000010-A"));
    executar(QStringLiteral("UPDATE PEDIDOC SET CODOPER = '101' WHERE CODPEDIDO = '00000003'"));
    comTransacao([&] { receber().PCancelaContasReceber(true); });
    EXPECT_EQ(documentosDe(QStringLiteral("5500000003")),
              QStringList{QStringLiteral("00000001 DP 5500000003-A 100.00 110.00 01/03/2026")});
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM VINCULOPEDIDO")), 0);
}

// --- the service order ------------------------------------------------------

struct CasoOS {
    const char* nome;
    // Goes to NFSOMENTEPECAS: "S" asks for the share of the parts alone. The share is used for
    // type "55" with geraOrcamento 1; the cases with type "65" or value 2 get the total.
    const char* somentePecas;
    int geraOrcamento;
    const char* tipoPedido;
    // The value of parts and of own services. Both at 0 give no proportion to work with, and the
    // total is used instead.
    double pecas, servicos;
    double esperado;
};

class OSReceberCancelaFatur : public ReceberCancelaFatur, public ::testing::WithParamInterface<CasoOS> {};

// Finds the service order closed by the order and returns its number, its term and the value still
// to receive through the reference parameters.
TEST_P(OSReceberCancelaFatur, ValorDaOrdemDeServicoDoPedido)
{
    const CasoOS& caso = GetParam();
    executar(QStringLiteral("INSERT INTO OS_PROPRIEDADE (CODEMPRESA, TIPODOCTOVENDAPRAZO, NFSOMENTEPECAS, "
                            "GERAORCAMENTOPEDIDO) VALUES ('01', 'OP', '%1', %2)")
                 .arg(QLatin1String(caso.somentePecas))
                 .arg(caso.geraOrcamento));
    // Paid at the closing: 20 in cash, 10 by cheque, 10 by covenant; a
    // discount of 10 on the order and 5 on the items.
    executar(QStringLiteral("INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, TIPOPEDIDO, CODCLIENTE, CODEMPRESA, "
                            "CODPRAZO, VALORSERVICOPROPRIO, VALORSERVICOTERCEIRO, VALORPECAS, VALORDESCONTO, "
                            "VALORDESCONTOITENS, TOTALDINHEIRO, TOTALCHEQUE, TOTALCONVENIO) VALUES (12, '%1', "
                            "'00000001', '01', '004', %2, 0, %3, 10, 5, 20, 10, 10)")
                 .arg(QLatin1String(caso.tipoPedido))
                 .arg(caso.servicos)
                 .arg(caso.pecas));
    // The closing row ties service order 12 to the order code; the type is on the service order's
    // header.
    executar(QStringLiteral("INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO) VALUES (12, '00000005')"));
    executar(QStringLiteral("INSERT INTO OS_REQUISICAO (IDOS_REQUISICAO, IDOS_OSCABECALHO, CODEMPRESA) VALUES (1, 12, "
                            "'01')"));
    // The discounts of the two requisitioned parts, 1.5 + 0.5, make the 2 that is taken off in the
    // parts-only calculation.
    executar(QStringLiteral("INSERT INTO OS_REQUISICAOPECA (IDOS_REQUISICAOPECA, IDOS_REQUISICAO, VALORDESCONTO) "
                            "VALUES (1, 1, 1.5)"));
    executar(QStringLiteral("INSERT INTO OS_REQUISICAOPECA (IDOS_REQUISICAOPECA, IDOS_REQUISICAO, VALORDESCONTO) "
                            "VALUES (2, 1, 0.5)"));

    // The term starts as "003" and the service order has "004", so the check shows that the
    // service order's term replaces the one passed in.
    QString numOS, prazo = QStringLiteral("003");
    double valor = -1;
    receber().PRetornaValorOS(QLatin1String(caso.tipoPedido), QStringLiteral("00000005"), numOS, valor, prazo,
                              QStringLiteral("01"), QStringLiteral("00000001"));
    EXPECT_EQ(numOS, QStringLiteral("12"));
    EXPECT_EQ(prazo, QStringLiteral("004"));
    // The total is 60 + 40 less the discounts of 10 and 5, which is 85; the amounts paid at the
    // closing are not taken off. With no parts and no services the same sum gives 0 - 10 - 5 =
    // -15, so the result can be negative.
    EXPECT_NEAR(valor, caso.esperado, 1e-9);
}

// Parts-only share: 60 of 60 + 40 is 0.6; paid (20 + 10 + 10 + 10) x 0.6 =
// 30; 60 - (2 + 30) = 28.
INSTANTIATE_TEST_SUITE_P(
    Casos, OSReceberCancelaFatur,
    ::testing::Values(CasoOS{"SoPecasPegaAParteDasPecas", "S", 1, "55", 60, 40, 28},
                      CasoOS{"SemSoPecasOTotal", "N", 1, "55", 60, 40, 85},
                      CasoOS{"OutroTipoOTotal", "S", 1, "65", 60, 40, 85},
                      CasoOS{"GeraPedidoOTotal", "S", 2, "55", 60, 40, 85},
                      CasoOS{"SemPecasNemServicosOTotal", "S", 1, "55", 0, 0, -15}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// The receivables of a pre-sale that closed a service order are kept under the service order's
// key. Before generating, the step looks for documents under that key, so a second run adds none.
TEST_F(ReceberCancelaFatur, PedidoDeOrdemDeServicoRegeraSobAOrdemUmaVezSo)
{
    // Pre-sale 55/00000005 closed service order 12 (the closing generates
    // pre-sales, documents "OP").
    pedidoOrigem("55", "00000005", "003", 100, "S", "00000001", 90);
    executar(QStringLiteral("INSERT INTO OS_PROPRIEDADE (CODEMPRESA, TIPODOCTOVENDAPRAZO, NFSOMENTEPECAS, "
                            "GERAORCAMENTOPEDIDO) VALUES ('01', 'OP', 'N', 1)"));
    // 40 of services and 60 of parts make the 100 expected as the sale value; the order's own
    // total with freight would be 110.
    executar(QStringLiteral("INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, TIPOPEDIDO, CODCLIENTE, CODEMPRESA, "
                            "CODPRAZO, VALORSERVICOPROPRIO, VALORPECAS) VALUES (12, '55', '00000001', '01', '003', 40, "
                            "60)"));
    executar(QStringLiteral("INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO) VALUES (12, '00000005')"));
    // A function because each regeneration removes the link, and the second run needs it back.
    const auto vincula = [&] {
        executar(QStringLiteral("INSERT INTO VINCULOPEDIDO (CODEMPRESA, CODPEDIDOVP, CODEMPRESAPEDIDO, TIPOPEDIDO, "
                                "CODPEDIDO) VALUES ('01', '00000090', '01', '55', '00000005')"));
    };
    vincula();
    porPedido("02", "00000090");
    ctx().CodOper = QStringLiteral("101");

    comTransacao([&] { receber().PCancelaContasReceber(true); });
    // The origin is "OS" and the number 12 padded to eight digits, while the document code still
    // comes from the order. Type OP is from the service order settings, and the 90 is the
    // closing's amount to receive.
    EXPECT_EQ(documentosDe(QStringLiteral("OS00000012")),
              QStringList{QStringLiteral("00000001 OP 5500000005-A 90.00 100.00 01/03/2026")});
    EXPECT_EQ(valor(QStringLiteral("SELECT TRIM(OBSERVACAO) FROM DOCUREC")).toString(),
              QStringLiteral("Referente à O.S. Nro. 00000012 do dia 01/03/2026"));

    vincula();
    // The receivable of the first run was left in place, so this run finds it under "OS00000012".
    comTransacao([&] { receber().PCancelaContasReceber(true); });
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DOCUREC")), 1) << "the order's receivables are there";
}

// When no service order is found the number comes back empty, while the value and the term keep
// what the caller passed in.
TEST_F(ReceberCancelaFatur, OrdemDeServicoInexistenteNaoMudaNada)
{
    // Starts with text in it, so that the check can see it being cleared; the 7 and the "003" are
    // there to be found unchanged.
    QString numOS = QStringLiteral("x"), prazo = QStringLiteral("003");
    double valor = 7;
    receber().PRetornaValorOS(QStringLiteral("55"), QStringLiteral("00000005"), numOS, valor, prazo,
                              QStringLiteral("01"), QStringLiteral("00000001"));
    EXPECT_TRUE(numOS.isEmpty());
    EXPECT_EQ(prazo, QStringLiteral("003"));
    EXPECT_EQ(valor, 7);

    QString tipoPedido = QStringLiteral("55"), tipoDocto;
    // Both references are written: the order type passed in as "55" is replaced too, and each ends
    // as "OS".
    receber().PRetornaTiposOS(QStringLiteral("01"), tipoPedido, tipoDocto);
    EXPECT_EQ(tipoPedido + tipoDocto, QStringLiteral("OSOS")) << "without settings";
}

}  // namespace
