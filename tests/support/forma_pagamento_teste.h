/*
 * Builds the composite in memory from a header of codes that the later pieces copy, so sale,
 * order, cheque, credits and PIX agree. The database side is separate: a test runs the statements
 * of Cadastros, in their order, before billing, and calls MovimentoPreparado when it needs the
 * cash posting, since the constructor does neither. The statements and the invoice class repeat
 * the same codes as literals, so a code or value changed in one place must be changed in the
 * others. Dates in the objects derive from one fixed day.
 */
#pragma once

// One sale paid every way at once, for the tests of the payment composite
// and of its billing into financial rows. Invoice 000456 series 1 of order
// 01/00000123, branch "01", customer "000001", moved on 10/03/2026:
//   cash 100.00 with 20.00 change;
//   a cheque of 150.00 issued 10/03/2026, good for 10/04/2026 (post-dated);
//   a covenant of 80.00 on term "030" and a TEF card of 120.00 at sight
//   ("000"), already performed;
//   100.00 to receive on term "003" (30, 60 and 90 days: 33.33, 33.33,
//   33.34), whose register row is `prazo`;
//   50.00 of credit used out of two open credits of 30.00 (30.00 + 20.00);
//   PIX 200.00, paid, on the wallet configuration `carteira` (account
//   001/1234/56789-0), which debits a fee of 2.5 % (5.00) at billing.
// Its forms total 780.00.
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/digital/configcarteiradigital.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/formas/tipo_forma_pagamento.h"
#include "model/pedidos/pedido/pedidoc.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <memory>

struct VendaComTodasAsFormas {
    // The unique_ptr makes the fixture impossible to copy, so two fixtures never share one
    // composite.
    std::unique_ptr<TFormaPagamentoMovanta> forma = std::make_unique<TFormaPagamentoMovanta>();
    // The composite is given only the code "003"; the day counts stay here for the test to hand
    // on.
    TCondpag prazo;
    TConfigcarteiradigital carteira;

    // Static, so the invoice class can use the day without a fixture. From it come the cheque's
    // 10/04/2026, the credits' 28/02/2026 and the delivery on 15/03/2026.
    static QDate Dia() { return QDate(2026, 3, 10); }

    // What billing the sale reads from the database, as statements to run
    // on an empty one: operation "001" (receivables, cash, bank and cheque
    // integration), the parameter rows (in place of the new database's), the term "003", the covenant
    // "0001" and card administrator "0002" (customers 000077 and 000088),
    // the wallet and its configuration with its account in branch "01",
    // and the customer's two open credits of 30.00.
    static QStringList Cadastros()
    {
        // The order of the list counts: PARATLM and PARAFAT are emptied before their rows go in.
        // The other way round the new rows would be deleted, and without the deletes they would
        // sit beside the ones already there.
        QStringList s;
        s << QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, GERAREC, INTCXA, INTBAN, INTPREDATA, DEVVENDA) "
                            "VALUES ('001', 'VENDA', 'S', '2', '2', '2', 'N')")
          << QStringLiteral("DELETE FROM PARATLM") << QStringLiteral("DELETE FROM PARAFAT")
          << QStringLiteral("INSERT INTO PARATLM (INTEGGERAL, CONTESTOQUELOCAL, IMPVENCTONFSEMCR, GERARECDTENTREGA, "
                            "USARCREDITOTODASFILIAIS) VALUES (0, 1, 'N', 'N', 'N')")
          << QStringLiteral("INSERT INTO PARAFAT (TIPOLANDEPOSITOPDV) VALUES ('DEP')")
          << QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, PRAZO1, PRAZO2, PRAZO3) "
                            "VALUES ('003', '30/60/90 DIAS', '05', 30, 60, 90)")
          << QStringLiteral("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, CODPRAZO) "
                            "VALUES ('0001', 0, 'CONVENIO', '000077', '030')")
          << QStringLiteral("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, CODPRAZO) "
                            "VALUES ('0002', 1, 'CARTAO', '000088', '000')")
          << QStringLiteral("INSERT INTO CARTEIRADIGITAL (ID, DESCRICAO, ZEVIRARID, ACBR) VALUES (1, 'PIX', 0, 1)")
          << QStringLiteral("INSERT INTO CONFIGCARTEIRADIGITAL (ID, CODEMPRESA, BANCO, AGENCIA, CONTA, "
                            "IDCARTEIRADIGITAL, DESCRICAOCARTEIRA, TIPOTAXADESCONTOPIX, TAXADESCONTOPIX, "
                            "TIPOLANCAMENTOTAXAPIX, CONTACAIXATAXAPIX) VALUES (1, '01', '001', '1234', '56789-0', 1, "
                            "'PIX', 1, 2.5, 'TXP', '1010002')")
          << QStringLiteral("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, CONTAREDU) "
                            "VALUES ('001', '1234', '56789-0', '01', 1)");
        // The two rows differ only in the document number, which must match the numbers the
        // constructor gives its credits. Each has 30 moved and nothing used yet.
        for (const char* documento : {"00000001", "00000002"})
            s << QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                                "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM, DATAMOVIMENTO, "
                                "VALORMOVIMENTO, VALORAPROVEITADO) VALUES ('01', 'DV', '%1', '000001', 'C', '0', "
                                "'00000000', '01', '2026-03-01', 30, 0)")
                     .arg(QLatin1String(documento));
        return s;
    }

    // The cash the screen prepared: what stays in the till, 100.00 less
    // 20.00 change, under posting number 900.
    static void MovimentoPreparado(TFormaPagamentoMovanta& Forma)
    {
        // A reference to the composite's own posting, filled in place; a copy would leave the
        // composite unchanged.
        TMovimen& m = Forma.Movimento();
        m.SetCodempresa(QStringLiteral("01"));
        m.SetContacx(QStringLiteral("1010001"));
        m.SetNumord(QStringLiteral("000000000900"));
        m.SetDt_movimento(Dia().startOfDay());
        m.SetHistorico(QStringLiteral("Venda 01/00000123"));
        // Net of change, unlike ValorDinheiro, which holds the full 100. It does not follow those
        // fields, so a new cash or change value must be carried here by hand.
        m.SetValormov(80);
        m.SetDc(QStringLiteral("C"));
        // Order type "01" followed by order code "00000123", joined without the slash that the
        // history text has.
        m.SetNumdocorig(QStringLiteral("0100000123"));
        m.SetLancavulso(QStringLiteral("N"));
        m.SetSimulado(QStringLiteral("N"));
    }

    VendaComTodasAsFormas()
    {
        // The header comes first because the order, cheque, credits, wallet and PIX below read
        // CodEmpresa, TipoPedido, CodPedido or CodCliente from it; built earlier, they would copy
        // values not yet set.
        TFormaPagamentoMovanta& f = *forma;
        f.CodEmpresa = QStringLiteral("01");
        f.GerarLivroCaixa = true;
        f.ContaCxa = QStringLiteral("1010001");
        f.Usuario = QStringLiteral("CAIXA");
        f.NumeroNF = QStringLiteral("000456");
        f.Serie = QStringLiteral("1");
        f.TipoPedido = QStringLiteral("01");
        f.CodPedido = QStringLiteral("00000123");
        f.CodVendedor = QStringLiteral("001");
        f.TipoDocumento = QStringLiteral("DP");
        f.CodCliente = QStringLiteral("000001");
        f.CodOper = QStringLiteral("001");
        f.DataMovimento = Dia();
        auto* pedido = new TPedidos;
        pedido->SetCodEmpresa(f.CodEmpresa);
        pedido->SetTipoPedido(f.TipoPedido);
        pedido->SetCodPedido(f.CodPedido);
        f.Pedidos().Adicionar(pedido);

        // Cash is the amount handed over and the change is kept apart. The total takes it off: 100
        // - 20 + 150 + 80 + 120 + 100 + 50 + 200 = 780.
        f.ValorDinheiro = 100;
        f.ValorTroco = 20;

        auto* cheque = new TFormaCheque;
        cheque->SetDtEmissao(Dia());
        // An entry day later than the issue day is what makes the cheque post-dated. addMonths
        // keeps the day of the month, or takes the month's last day when that day does not exist.
        cheque->SetDtEntrada(Dia().addMonths(1));
        cheque->SetCodCliente(f.CodCliente);
        cheque->SetCgcCpf(QStringLiteral("12345678909"));
        cheque->SetSacado(QStringLiteral("JOSE DA SILVA"));
        cheque->SetCodBanco(QStringLiteral("001"));
        cheque->SetNomeBanco(QStringLiteral("BANCO UM"));
        cheque->SetCodAgen(QStringLiteral("1234"));
        cheque->SetConta(QStringLiteral("56789"));
        cheque->SetNumCheque(QStringLiteral("000321"));
        cheque->SetVlrCheque(150);
        f.Cheques().Adicionar(cheque);

        const auto convenio = static_cast<quint8>(TTipoFormaPagamento::Convenio);
        const auto tef = static_cast<quint8>(TTipoFormaPagamento::CartaoTef);
        // release() gives up the smart pointer's hold as the object goes into the list; otherwise
        // the temporary would destroy it at the end of the statement and leave the list a dangling
        // pointer.
        f.Convenios().Adicionar(TFormaConvenio::CreatePreenchido(
                                    QStringLiteral("0001"), QStringLiteral("M-77"), QStringLiteral("MARIA SOUZA"),
                                    QStringLiteral("030"), QStringLiteral("AUT01"), QStringLiteral("DOC01"), 80, false,
                                    convenio, 0)
                                    .release());
        // The true marks the card as already performed, where the covenant passes false. Code
        // "0002" and term "000" are those of the card's CARTCON row.
        f.Convenios().Adicionar(TFormaConvenio::CreatePreenchido(
                                    QStringLiteral("0002"), {}, QStringLiteral("Cartão - TEF"), QStringLiteral("000"),
                                    QStringLiteral("AUT02"), QStringLiteral("NSU02"), 120, true, tef, 1)
                                    .release());

        // The same term as the CONDPAG row in Cadastros; the two must keep equal days.
        prazo.SetCodprazo(QStringLiteral("003"));
        prazo.SetDescricao(QStringLiteral("30/60/90 DIAS"));
        prazo.SetPrazo1(30);
        prazo.SetPrazo2(60);
        prazo.SetPrazo3(90);
        // No instalments are set here, only the total, the term code and the issue day. Counted
        // from 10/03/2026, the term's days fall on 09/04, 09/05 and 08/06/2026, and the last
        // instalment takes the odd cent: 33.33 + 33.33 + 33.34 = 100.
        TCondicaoPagamento& condicao = f.GetCondicao();
        condicao.SetValorTotal(100);
        condicao.SetCodPrazo(prazo.GetCodprazo());
        condicao.SetTipoDocto(QStringLiteral("DP"));
        condicao.SetCodCliente(f.CodCliente);
        condicao.SetDtEmissao(Dia());

        // Must equal the sum of ValorUtilizar over the credits below, 30 + 20.
        f.ValorCredito = 50;
        f.UsarCredito = true;
        for (int i = 0; i < 2; ++i) {
            auto* credito = new TCreditos;
            credito->SetTipodocumento(QStringLiteral("DV"));
            credito->SetDocumento(QStringLiteral("0000000%1").arg(i + 1));
            credito->SetCodcliente(f.CodCliente);
            credito->SetTiporegistro(QStringLiteral("C"));
            credito->SetTipodocumentobaixa(QStringLiteral("0"));
            credito->SetDocumentobaixa(QStringLiteral("00000000"));
            credito->SetDatamovimento(Dia().addDays(-10).startOfDay());
            credito->SetValormovimento(30);
            // The first credit is used up and the second keeps 10 of its 30, so both full and
            // partial use are covered.
            credito->ValorUtilizar = i == 0 ? 30 : 20;
            f.Creditos().Adicionar(credito);
        }

        // Mirrors the CONFIGCARTEIRADIGITAL row. This id names the configuration and
        // Idcarteiradigital the wallet; both are 1, but the PIX below takes each from its own
        // field.
        carteira.SetId(1);
        carteira.SetCodempresa(f.CodEmpresa);
        carteira.SetBanco(QStringLiteral("001"));
        carteira.SetAgencia(QStringLiteral("1234"));
        carteira.SetConta(QStringLiteral("56789-0"));
        carteira.SetIdcarteiradigital(1);
        carteira.SetDescricaoCarteira(QStringLiteral("PIX"));
        carteira.SetTipoTaxaDescontoPix(1);
        // A percentage, not a fraction: 200 x 2.5 / 100 = 5.00.
        carteira.SetTaxaDescontoPix(2.5);
        carteira.SetTipoLancamentoTaxaPix(QStringLiteral("TXP"));
        carteira.SetContaCaixaTaxaPix(QStringLiteral("1010002"));
        auto* pix = new TPagamentoDigital;
        pix->SetCodEmpresa(f.CodEmpresa);
        pix->SetTipoPedido(f.TipoPedido);
        pix->SetCodPedido(f.CodPedido);
        pix->SetIdCarteiraDigital(carteira.GetIdcarteiradigital());
        pix->SetIdConfigCarteiraDigital(carteira.GetId());
        pix->SetValor(200);
        // Status 2 is the paid state.
        pix->SetStatus(2);
        f.CarteiraDigital().Adicionar(pix);
    }
};

// The invoice 000456 series 1 of the fixture's order, issued on the
// fixture's day and delivered five days later.
class NotaDaVendaComTodasAsFormas : public IVendaNF {
public:
    // Only the codes that identify the order, customer, operation and seller are filled; the other
    // header fields keep their defaults.
    NotaDaVendaComTodasAsFormas()
    {
        cab.SetCodempresa(QStringLiteral("01"));
        cab.SetTipopedido(QStringLiteral("01"));
        cab.SetCodpedido(QStringLiteral("00000123"));
        cab.SetCodcliente(QStringLiteral("000001"));
        cab.SetCodoper(QStringLiteral("001"));
        cab.SetCodvendedor(QStringLiteral("001"));
    }
    // Refers to the member below, so it is valid only while the invoice lives, and later changes
    // to cab show through it.
    const TPedidoc& Pedidoc() const override { return cab; }
    QString NumeroNF() const override { return QStringLiteral("000456"); }
    QString Serie() const override { return QStringLiteral("1"); }
    QDate DataEmissao() const override { return VendaComTodasAsFormas::Dia(); }
    // Differs from the issue day, so a result shows which of the two dates it was counted from.
    QDate DataEntrega() const override { return VendaComTodasAsFormas::Dia().addDays(5); }
    // Empty: the order is reached through Pedidoc() alone.
    QList<const TPedidoc*> PedidosNota() const override { return {}; }

    TPedidoc cab;
};
