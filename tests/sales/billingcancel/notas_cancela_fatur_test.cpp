/*
 * Checks what cancelling an order does to its outgoing invoices: whether each one is deleted to
 * free its number or kept and marked cancelled, and what happens to its accounting entries, the
 * order's discount and the RPS lot. The tests fill the shared context (branch, order or invoice
 * number, UsaNFe, UsaNFSe), may call PerguntarAntes for the user's answer, and then run
 * PCancelaNFSaida in a transaction. The question has to come before the cancellation, because its
 * answer decides between deleting and keeping. Afterwards the tests read the tables, the dialogs
 * shown and the NF-e numbers left for the next step.
 */
#include "cancela_fatur_teste.h"

#include "core/sessao/valores_login.h"
#include "sales/billingcancel/notas_cancela_fatur.h"

#include <gmock/gmock.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

// Also the tail of the question for an invoice already cancelled, which puts one more sentence in
// front of it.
const QString kPerguntaReaproveita =
    u"Deseja aproveitar o número desta Nota Fiscal para reemití-la futuramente?\r"
    u"Lembre-se, aproveitando este número a Nota Fiscal atual será excluída."_s;
// Closing box after the invoice was deleted and its number freed.
const QString kFimReaproveita = u"Para reaproveitar esse número de Nota Fiscal basta voltar o mesmo \r"
                                u"nas configurações de Gerenciamento de séries NF-e."_s;
// Closing box after the invoice was kept, shown for a no and also when no question was asked.
const QString kFimSemReaproveitar =
    u"O número dessa Nota Fiscal não poderá ser reaproveitado a menos que seja \r"
    u"cancelada novamente e confirme a mensagem de reaproveitamento.\r"
    u"Obs: Ao cancelá-la novamente informe apenas o número da NF."_s;

// Invoice 00000100 series "1" of order 51/00000010 of branch 01, with its
// item, complement, carrier, ISS deduction and ST refund rows, as billing
// leaves them.
class NotasCancelaFatur : public CancelaFaturTeste {
protected:
    void SetUp() override
    {
        CancelaFaturTeste::SetUp();
        // The cancellation date is taken from this login value and not from the clock, so the
        // first test can check it exactly. The text has the day before the month.
        ValoresLogin().DataMovimento = u"04/05/2026"_s;
        preparaContexto();
    }
    // A new cancellation of the order.
    void preparaContexto()
    {
        // Tests that call novoCancelamento must call this again, because the order's keys have to
        // be set on the context of the new cancellation.
        ctx().CodEmpresa = u"01"_s;
        ctx().TipoPedido = u"51"_s;
        ctx().CodPedido = u"00000010"_s;
    }

    void nota(const QString& Cancelado = u"N"_s, const QString& NumOrdCtb = {}, const QString& TipoFrete = u"1"_s)
    {
        // An empty NumOrdCtb becomes an SQL NULL, meaning an invoice without accounting entries,
        // and not an empty text. Operation 501 is what links the invoice to the ICMS setting some
        // tests switch on.
        executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                 u"CANCELADO, TIPOFRETE, NUMORDCTB, DESCONTOPERC) VALUES ('01', '00000100', '1', '51', '00000010', "
                 u"'00000001', '501', '%1', '%2', %3, 0)"_s.arg(Cancelado, TipoFrete,
                                                                NumOrdCtb.isEmpty() ? u"NULL"_s : u"'%1'"_s.arg(NumOrdCtb)));
        // Quantity 2, price 100, ICMS 18 and base 60 are the figures behind the 14.40 in the
        // discount tests; changing one changes the expected discounts.
        executar(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT, "
                 u"DESCONTOVLR, ALIQICM, BASEICM, ALIQIPI) VALUES ('01', '00000100', '1', '000001', '0000', 1, 2, "
                 u"100, 0, 18, 60, 0)"_s);
        executar(u"INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000100', '1')"_s);
        executar(u"INSERT INTO TRANSPNF (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000100', '1')"_s);
        executar(u"INSERT INTO NFSAIDCDEDUCAOBASEISS (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000100', '1')"_s);
        executar(u"INSERT INTO NFSAIDCRESSARCIMENTOST (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000100', '1')"_s);
    }
    // A bare invoice header with its carrier row.
    void outraNota(const QString& Numero, const QString& Serie, const QString& Pedido)
    {
        // It has no item, complement or accounting number, so it suits tests that only follow
        // which invoices are chosen.
        executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CANCELADO) "
                 u"VALUES ('01', '%1', '%2', '51', '%3', '00000001', 'N')"_s.arg(Numero, Serie, Pedido));
        executar(u"INSERT INTO TRANSPNF (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '%1', '%2')"_s.arg(Numero, Serie));
    }
    void limpaNotas()
    {
        // Lets a test loop over cases in one database without duplicate keys. PEDIDOC is included,
        // but LOTENFSE, COMPLNFSE and NFEPEDI are not: a loop that fills those must clear them
        // itself.
        for (const char* tabela : {"NFSAIDC", "NFSAIDI", "COMPLNF", "TRANSPNF", "COMPLNFE", "NFSAIDCDEDUCAOBASEISS",
                                   "NFSAIDCRESSARCIMENTOST", "PEDIDOC"})
            executar(u"DELETE FROM "_s + QLatin1String(tabela));
    }
    // Counts rows of invoice 00000100 of branch 01 whatever the series, so a COMPLNFE row with the
    // zero-filled series is counted as well.
    int conta(const QString& Tabela) const
    {
        return valor(u"SELECT COUNT(*) FROM %1 WHERE CODEMPRESA = '01' AND NUMNF = '00000100'"_s.arg(Tabela)).toInt();
    }
    QString cancelado() const
    {
        return valor(u"SELECT CANCELADO FROM NFSAIDC WHERE NUMNF = '00000100'"_s).toString();
    }
    // The order of the flags differs from PCancelaNFSaida: PreVenda is last here, but comes right
    // after the result there. A flag added to one must be placed with care in the other.
    void cancelar(bool ReaproveitaInicial = false, bool PorNota = false, bool OpcaoNota2 = false,
                  bool PreVenda = false)
    {
        // Starts true and must come back false, which is how the call reports that it handled
        // invoices. With no invoice it stays true, so that test does not use this helper.
        bool resultado = true;
        comTransacao([&] {
            ctx().Notas().PCancelaNFSaida(resultado, PreVenda, ReaproveitaInicial, PorNota, OpcaoNota2, false);
        });
        EXPECT_FALSE(resultado);
    }
};

// Runs the whole paper invoice path twice, once with yes and once with no, and checks that the
// answer alone decides.
TEST_F(NotasCancelaFatur, NotaEmPapelPerguntaEApagaOuMantemConformeAResposta)
{
    struct Caso {
        bool reaproveita;
        int linhasNFSAIDC;
        QString fim;
    };
    for (const Caso& caso : {Caso{true, 0, kFimReaproveita}, Caso{false, 1, kFimSemReaproveitar}}) {
        SCOPED_TRACE(caso.reaproveita);
        // A new cancellation is needed for each case, so that the first answer does not carry over
        // into the second; the order's keys are set again right after it.
        novoCancelamento();
        preparaContexto();
        limpaNotas();
        nota();
        dialogos.limpar();
        // The answer is queued before the question is asked, since the fake dialog replies at
        // once.
        dialogos.responder(caso.reaproveita);
        ctx().Notas().PerguntarAntes();
        // ReaproveitaInicial is passed as false in both cases, so the deletion in the first can
        // only come from the answer given to PerguntarAntes.
        cancelar();
        EXPECT_TRUE(ctx().Notas().TemNotas());
        EXPECT_EQ(ctx().ReaproveitaNumero, caso.reaproveita);
        // Exactly two boxes, in this order: the question before the transaction and the closing
        // text that matches the answer.
        EXPECT_THAT(dialogos.textos(), ElementsAre(kPerguntaReaproveita, caso.fim));
        EXPECT_EQ(conta(u"NFSAIDC"_s), caso.linhasNFSAIDC);
        const int apagadasOuNao = caso.reaproveita ? 0 : 1;
        EXPECT_EQ(conta(u"NFSAIDI"_s), apagadasOuNao);
        EXPECT_EQ(conta(u"COMPLNF"_s), apagadasOuNao);
        EXPECT_EQ(conta(u"TRANSPNF"_s), apagadasOuNao);
        EXPECT_EQ(conta(u"NFSAIDCDEDUCAOBASEISS"_s), 0) << "both paths drop the ISS deductions";
        EXPECT_EQ(conta(u"NFSAIDCRESSARCIMENTOST"_s), 0);
        if (!caso.reaproveita) {
            EXPECT_EQ(cancelado(), u"S"_s);
            // Expects the movement date set in SetUp, read back from the kept invoice.
            EXPECT_EQ(valor(u"SELECT DT_CANCELAMENTO FROM NFSAIDC"_s).toDateTime().date(), QDate(2026, 5, 4));
        }
    }
}

TEST_F(NotasCancelaFatur, NotaJaCanceladaInformadaPeloNumeroEApagadaComOSim)
{
    nota(u"S"_s);
    // The number and series are given as well as the order; this is the case in which a cancelled
    // invoice may be cancelled again to free its number.
    ctx().NumNF = u"00000100"_s;
    ctx().Serie = u"1"_s;
    dialogos.responder(true);
    ctx().Notas().PerguntarAntes();
    cancelar();
    // Only the first box is checked here; value(0) gives an empty text instead of failing when
    // there is none.
    EXPECT_EQ(dialogos.textos().value(0), u"Esta nota fiscal já está cancelada.\r"_s + kPerguntaReaproveita);
    EXPECT_EQ(conta(u"NFSAIDC"_s), 0);
    EXPECT_EQ(conta(u"NFSAIDI"_s), 0);
}

TEST_F(NotasCancelaFatur, SemPerguntaAntesANotaFicaCancelada)
{
    nota();
    // PerguntarAntes is left out on purpose: without an answer the number is not freed and the
    // invoice is kept.
    cancelar();
    EXPECT_EQ(cancelado(), u"S"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(kFimSemReaproveitar));
}

TEST_F(NotasCancelaFatur, SemNotaNadaAcontece)
{
    // Called directly because the helper requires false, while an order without invoices must
    // leave the result as it was.
    bool resultado = true;
    comTransacao([&] { ctx().Notas().PCancelaNFSaida(resultado, false, false, false, false, false); });
    EXPECT_TRUE(resultado);
    EXPECT_FALSE(ctx().Notas().TemNotas());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(NotasCancelaFatur, NFeAutorizadaNuncaEApagada)
{
    nota();
    // From here on the invoice is treated as an NF-e, so its COMPLNFE status matters.
    ctx().UsaNFe = true;
    // The NF-e send keeps the series zero-filled: the test must see it.
    executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS) VALUES ('01', '00000100', '01', 'A')"_s);
    bool resultado = true;
    // The third argument asks for the number to be freed, which would delete the invoice; status A
    // must stop that with an exception.
    EXPECT_THROW(comTransacao([&] { ctx().Notas().PCancelaNFSaida(resultado, false, true, false, false, false); }),
                 std::exception);
    EXPECT_EQ(ctx().ModoErro, 1);
    // Counted after the throw: header, item and complement must all have survived the refused
    // deletion.
    EXPECT_EQ(conta(u"NFSAIDC"_s), 1);
    EXPECT_EQ(conta(u"NFSAIDI"_s), 1);
    EXPECT_EQ(conta(u"COMPLNFE"_s), 1);
    try {
        // Runs the same refused call again to read its message, since EXPECT_THROW discards the
        // exception it caught.
        comTransacao([&] { ctx().Notas().PCancelaNFSaida(resultado, false, true, false, false, false); });
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  u"Tentativa de exclusão de NF-e autorizada. Este procedimento não será permitido. \r\n\r\n"
                  u"Entre em contato com o suporte da QVD Informática."_s);
    }

    // Kept, it is only marked cancelled; no question, no closing box; its
    // number is handed on for the authority.
    cancelar();
    EXPECT_EQ(cancelado(), u"S"_s);
    EXPECT_EQ(conta(u"NFSAIDI"_s), 1);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_THAT(ctx().Notas().NumerosNFe(), ElementsAre(u"00000100"_s));
    // The series handed on is the invoice's own 1, not the zero-filled 01 of the COMPLNFE row.
    EXPECT_THAT(ctx().Notas().SeriesNFe(), ElementsAre(u"1"_s));
}

TEST_F(NotasCancelaFatur, NFeDoPedidoComOpcaoNota2NaoMarcaCancelada)
{
    nota();
    ctx().UsaNFe = true;
    // The third flag is OpcaoNota2. With it the NF-e keeps CANCELADO at N, yet the call still
    // reports the invoice as handled and still removes the ISS deductions.
    cancelar(false, false, true);
    EXPECT_EQ(cancelado(), u"N"_s);
    EXPECT_EQ(conta(u"NFSAIDCDEDUCAOBASEISS"_s), 0);
}

TEST_F(NotasCancelaFatur, ComplementoNaoTransmitidoEApagadoEOFinalFica)
{
    struct Caso {
        QString status;
        int fica;
    };
    // Status S and R let the complement go together with the invoice, while with G the invoice is
    // deleted but its COMPLNFE row stays.
    for (const Caso& caso : {Caso{u"S"_s, 0}, Caso{u"R"_s, 0}, Caso{u"G"_s, 1}}) {
        SCOPED_TRACE(caso.status.toStdString());
        limpaNotas();
        nota();
        executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS) VALUES ('01', '00000100', '1', '%1')"_s
                     .arg(caso.status));
        ctx().UsaNFe = true;
        // ReaproveitaInicial is true, so the invoice is deleted without any question having been
        // asked.
        cancelar(true);
        EXPECT_EQ(conta(u"NFSAIDC"_s), 0);
        EXPECT_EQ(conta(u"COMPLNFE"_s), caso.fica);
    }
}

TEST_F(NotasCancelaFatur, NotaDeEntradaVinculadaRecusa)
{
    nota();
    // The link runs in two steps: the invoice's client 00000001 is also supplier 000009, and the
    // incoming invoice of that supplier names 00000100 in NUMNFSAIDA.
    executar(u"INSERT INTO CLIENTE (CODCLIENTE, CODFORNEC) VALUES ('00000001', '000009')"_s);
    // The number is stored with spaces around it, and the message must show it trimmed as 555.
    executar(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMNFSAIDA) VALUES ('01', ' 555 ', '000009', "
             u"'00000100')"_s);
    bool resultado = true;
    try {
        comTransacao([&] { ctx().Notas().PCancelaNFSaida(resultado, false, false, false, false, false); });
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  u"A nota fiscal não pode ser cancelada, pois está vinculada a nota fiscal de entrada 555."_s);
    }
    // The refusal leaves the invoice untouched, not marked as cancelled.
    EXPECT_EQ(cancelado(), u"N"_s);
}

TEST_F(NotasCancelaFatur, LancamentosContabeisDaNotaSaem)
{
    // Gives the invoice accounting number 77; the rows below vary one key at a time around it.
    nota(u"N"_s, u"000000000077"_s);
    executar(u"INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CONTAREDU, NUMORD) VALUES "
             u"('01', 1, 1, 10, '000000000077')"_s);
    // Same number in another branch: LANCCTB is cleared by the number alone, so this row goes as
    // well.
    executar(u"INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CONTAREDU, NUMORD) VALUES "
             u"('02', 2, 1, 10, '000000000077')"_s);
    // A different number, the only LANCCTB row that must survive.
    executar(u"INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CONTAREDU, NUMORD) VALUES "
             u"('01', 3, 1, 10, '000000000078')"_s);
    // CHAVE joins branch, order type, order and client. The second row has the same NUMORD but
    // order 00000011 in its key, so it stays: here the number alone is not enough.
    executar(u"INSERT INTO CONTABILIZACAOFUTURA (POSICAO, CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, NUMORD) VALUES "
             u"(1, '01', '07', '01$%$51$%$00000010$%$00000001$%$', '000000000077')"_s);
    executar(u"INSERT INTO CONTABILIZACAOFUTURA (POSICAO, CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, NUMORD) VALUES "
             u"(2, '01', '07', '01$%$51$%$00000011$%$00000001$%$', '000000000077')"_s);
    cancelar();
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM LANCCTB WHERE NUMORD = '000000000077'"_s).toInt(), 0)
        << "of any branch";
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM LANCCTB"_s).toInt(), 1);
    EXPECT_EQ(valor(u"SELECT POSICAO FROM CONTABILIZACAOFUTURA"_s).toInt(), 2) << "only the invoice's own key";
}

TEST_F(NotasCancelaFatur, NotaSemOrdemContabilNaoTocaNaContabilidade)
{
    // nota() leaves NUMORDCTB null by default, so no entry belongs to this invoice and the one in
    // LANCCTB must survive.
    nota();
    executar(u"INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CONTAREDU, NUMORD) VALUES "
             u"('01', 1, 1, 10, '')"_s);
    cancelar();
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM LANCCTB"_s).toInt(), 1);
}

// Item: 2 x 100 at ICMS 18% on a base of 60%: 200 x 0.18 x 0.40 = 14.40
// waived and granted as the order's discount.
TEST_F(NotasCancelaFatur, IcmsDispensadoVoltaDoDescontoSemPassarDeZero)
{
    // ICMSBASEREDUZIDA on operation 501 is what makes the cancellation take the waived ICMS back
    // out of the discount.
    executar(u"UPDATE OR INSERT INTO CDOPERC (CODOPER, ICMSBASEREDUZIDA) VALUES ('501', 'S') MATCHING (CODOPER)"_s);
    struct Caso {
        double desconto, depois;
    };
    // A discount of 20 less 14.40 leaves 5.60; 10 less 14.40 would be -4.40 and stops at 0; 0
    // stays 0.
    for (const Caso& caso : {Caso{20, 5.6}, Caso{10, 0}, Caso{0, 0}}) {
        SCOPED_TRACE(caso.desconto);
        limpaNotas();
        nota();
        executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DESCONTOVLR, FATURADO) VALUES "
                 u"('01', '51', '00000010', %1, 'S')"_s.arg(caso.desconto));
        cancelar();
        // The table is emptied for each case, so the query without a condition reads the one
        // order. The tolerance covers the rounding of the floating-point product.
        EXPECT_NEAR(valor(u"SELECT DESCONTOVLR FROM PEDIDOC"_s).toDouble(), caso.depois, 0.001);
    }
}

TEST_F(NotasCancelaFatur, FreteNoMesmoEstadoNadaDevolve)
{
    executar(u"UPDATE OR INSERT INTO CDOPERC (CODOPER, ICMSBASEREDUZIDA) VALUES ('501', 'S') MATCHING (CODOPER)"_s);
    executar(u"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP') MATCHING (CODEMPRESA)"_s);
    executar(u"INSERT INTO CLIENTE (CODCLIENTE, ESTADO, PESSOA_FJ) VALUES ('00000001', 'SP', 'J')"_s);
    // Freight type 3 brings the states of branch and client into the decision. Both are SP at
    // first, so the discount of 20 must stay whole.
    nota(u"N"_s, {}, u"3"_s);
    executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DESCONTOVLR) VALUES "
             u"('01', '51', '00000010', 20)"_s);
    cancelar();
    EXPECT_DOUBLE_EQ(valor(u"SELECT DESCONTOVLR FROM PEDIDOC"_s).toDouble(), 20);

    executar(u"UPDATE CLIENTE SET ESTADO = 'MG'"_s);
    // The first cancellation marked the invoice, so it is set back to N before being cancelled
    // again with only the client's state changed.
    executar(u"UPDATE NFSAIDC SET CANCELADO = 'N'"_s);
    cancelar();
    // With the client in another state the 14.40 is taken back: 20 less 14.40 is 5.60.
    EXPECT_NEAR(valor(u"SELECT DESCONTOVLR FROM PEDIDOC"_s).toDouble(), 5.6, 0.001) << "another state";
}

TEST_F(NotasCancelaFatur, PorNotaTomaAsNotasDeTodosOsPedidosDaNota)
{
    // Invoice 100 bills orders 10 and 11; order 11 was also billed by 101.
    outraNota(u"00000100"_s, u"1"_s, u"00000010"_s);
    outraNota(u"00000101"_s, u"1"_s, u"00000011"_s);
    outraNota(u"00000102"_s, u"1"_s, u"00000012"_s);
    // Each text fills the last two columns, invoice and order. From 100 the links lead to orders
    // 10 and 11, and order 11 leads on to 101; 102 shares no order with them and must stay out.
    for (const char* ligacao : {"'00000100', '00000010'", "'00000100', '00000011'", "'00000101', '00000011'",
                                "'00000102', '00000012'"})
        executar(u"INSERT INTO NFEPEDI (CODEMPRESA, SERIE, TIPOPEDIDO, CODEMPRESAPEDIDO, NUMNF, CODPEDIDO) VALUES "
                 u"('01', '1', '51', '01', %1)"_s.arg(QLatin1String(ligacao)));
    // Both are authorised NF-e, so they can only be marked cancelled and handed on, not deleted.
    for (const char* numero : {"00000100", "00000101"})
        executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS) VALUES ('01', '%1', '1', 'A')"_s.arg(
            QLatin1String(numero)));
    ctx().UsaNFe = true;
    // The order is cleared so that the invoice number and series are the only starting point.
    ctx().TipoPedido.clear();
    ctx().CodPedido.clear();
    ctx().NumNF = u"00000100"_s;
    ctx().Serie = u"1"_s;
    cancelar(false, true);
    // LIST joins the sorted numbers into one text, so a missing or extra invoice shows up in a
    // single comparison.
    EXPECT_EQ(valor(u"SELECT LIST(NUMNF, ',') FROM (SELECT NUMNF FROM NFSAIDC WHERE CANCELADO = 'S' ORDER BY "
                    u"NUMNF)"_s).toString(),
              u"00000100,00000101"_s);
    // Invoice 100 is reached through both of its orders, so a plain walk over the links would hand
    // it on twice.
    EXPECT_THAT(ctx().Notas().NumerosNFe(), ElementsAre(u"00000100"_s, u"00000101"_s)) << "each invoice once";
    EXPECT_EQ(valor(u"SELECT LIST(NUMNF, ',') FROM (SELECT NUMNF FROM TRANSPNF ORDER BY NUMNF)"_s).toString(),
              u"00000101,00000102"_s)
        << "the first invoice's carrier row goes";
    // NF-e invoices get neither the question nor the closing box, even when several are cancelled.
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(NotasCancelaFatur, NFSeNaoEnviadaApagaANotaEOLoteRps)
{
    struct Caso {
        QString protocolo;
        bool apaga;
    };
    // The protocol tells whether the lot was sent: without one, the invoice and its lot are
    // deleted; with 1234, all rows stay and the invoice is marked cancelled.
    for (const Caso& caso : {Caso{{}, true}, Caso{u"1234"_s, false}}) {
        SCOPED_TRACE(caso.apaga);
        limpaNotas();
        // limpaNotas does not cover the two lot tables, so they are emptied here before each case.
        executar(u"DELETE FROM LOTENFSE"_s);
        executar(u"DELETE FROM COMPLNFSE"_s);
        outraNota(u"00000100"_s, u"A"_s, u"00000010"_s);
        // Lot 5 joins this row to the COMPLNFSE row below, which holds the protocol; the invoice
        // is found through NUMNF and SERIENF.
        executar(u"INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, STATUS) "
                 u"VALUES ('01', 5, '77', 'A', '1', '00000100', 'A', 0)"_s);
        executar(u"INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, PROTOCOLO) VALUES ('01', 5, %1)"_s.arg(
            caso.protocolo.isEmpty() ? u"NULL"_s : u"'%1'"_s.arg(caso.protocolo)));
        ctx().UsaNFSe = true;
        cancelar();
        EXPECT_FALSE(ctx().ReaproveitaNumero) << "a service invoice gives no number back";
        // The header is deleted although ReaproveitaNumero is false: for a service invoice the
        // missing protocol decides, not an answer from the user.
        EXPECT_EQ(conta(u"NFSAIDC"_s), caso.apaga ? 0 : 1);
        EXPECT_EQ(valor(u"SELECT COUNT(*) FROM LOTENFSE"_s).toInt(), caso.apaga ? 0 : 1);
        EXPECT_EQ(valor(u"SELECT COUNT(*) FROM COMPLNFSE"_s).toInt(), caso.apaga ? 0 : 1);
        if (!caso.apaga)
            EXPECT_EQ(cancelado(), u"S"_s);
        EXPECT_TRUE(dialogos.textos().isEmpty());
    }
}

TEST_F(NotasCancelaFatur, NotaMultiSeriesDaFilialLogada)
{
    nota();
    // The flag is not set on a new invoice, and an unset flag must read as false.
    EXPECT_FALSE(ctx().Notas().FNotaMultiSeries(u"00000100"_s, u"1"_s));
    executar(u"UPDATE NFSAIDC SET FLAGMULTISERIES = 1"_s);
    EXPECT_TRUE(ctx().Notas().FNotaMultiSeries(u"00000100"_s, u"1"_s));
    // An invoice that does not exist also gives false and raises nothing.
    EXPECT_FALSE(ctx().Notas().FNotaMultiSeries(u"00000101"_s, u"1"_s));
}

}  // namespace
