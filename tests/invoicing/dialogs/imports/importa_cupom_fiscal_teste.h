/*
 * Prepares coupon and order rows for tests that turn fiscal coupons into an invoice. SetUp lets
 * the inherited fixture build the session, the customer and the base operations first, then adds
 * two operations. The inserting helpers write straight into the database, and cupons() builds the
 * object under test on the same connection, so rows must be in place before the call that reads
 * them. Those helpers fix branch 01, and customer 00000001 wherever a row names one, which ties
 * them to the inherited data.
 */
#pragma once

// The coupon import's fixture: the order import's database with the
// operations "700" (CFOP 5929, no receivables) and "701" (CFOP 5929,
// receivables), and helpers writing ECF coupons, SAT coupons and NFC-e with
// their orders of type 56.
#include "importacao_pedido_teste.h"
#include "invoicing/dialogs/imports/importa_cupom_fiscal_bo.h"

class ImportaCupomFiscal : public ImportacaoPedido {
protected:
    void SetUp() override
    {
        ImportacaoPedido::SetUp();
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST, GERAREC, NOP) VALUES ('700', "
                                      "'CUPOM', 'N', 'N', '5929')"));
        // Operation 701 holds 6929 in NOP2 and leaves NOP unset, while 700 holds 5929 in NOP, so
        // the pair covers both columns that can carry the CFOP.
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST, GERAREC, NOP2) VALUES "
                                      "('701', 'CUPOM RECEBER', 'N', 'S', '6929')"));
    }
    void ecf(const QString& Pdv, const QString& Cupom, const QString& Data = QStringLiteral("2026-12-18"))
    {
        // The placeholders follow the columns, not the parameters: ecf("0001", "000123") puts
        // 000123 in CUPOM through %1 and 0001 in PDV through %2.
        banco.executar(QStringLiteral("INSERT INTO ENCERRA (CUPOM, PDV, CODEMPRESA, CODCLIENTE, DT_MOVIMENTO, "
                                      "TOTALVENDA, FLAG) VALUES ('%1', '%2', '01', '00000001', '%3', 80.25, 'S')")
                           .arg(Cupom, Pdv, Data));
    }
    void sat(const QString& Serial, const QString& Interno, const QString& Numero)
    {
        banco.executar(QStringLiteral("INSERT INTO CFESATC (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO, CODCLIENTE, "
                                      "DT_EMISSAO, NUMCUPOMSAT) VALUES ('01', '%1', '%2', '00000001', '2026-12-18', "
                                      "'%3')")
                           .arg(Serial, Interno, Numero));
    }
    void pedido56(const QString& Numero)
    {
        // The total of 80.25 is the one ecf() gives its coupon, so an order and a coupon made by
        // the helpers agree in value.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO) VALUES ('01', '56', '%1', '00000001', '700', "
                                      "'2026-12-18', 80.25, 'S')")
                           .arg(Numero));
    }
    // An NFC-e of series 1 with its billed order and one line of Quantidade.
    void nfce(const QString& NumNf, const QString& Pedido, double Quantidade = 3)
    {
        pedido56(Pedido);
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, "
                                      "CODPEDIDO, TIPOPEDIDO, CANCELADO) VALUES ('01', '%1', '1', '00000001', "
                                      "'2026-12-18', '%2', '56', 'N')")
                           .arg(NumNf, Pedido));
        // The number needs its own arg() call, because the form with several arguments takes
        // strings only; it fills %2 once %1 is gone.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "TIPOPEDIDO, QUANTIDADE) VALUES ('01', '%1', '1', '000001', '0000', 1, '56', %2)")
                           .arg(NumNf)
                           .arg(Quantidade));
    }
    // An invoice of type 51 holding the order of type 56, Cancelado "S" or "N".
    void naNota(const QString& Pedido, const QString& Cancelado)
    {
        // The invoice is always 0000900 of series 2, so a second call in the same test would write
        // that number again.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, "
                                      "TIPOPEDIDO, CANCELADO) VALUES ('01', '0000900', '2', '00000001', '2026-12-19', "
                                      "'51', '%1')")
                           .arg(Cancelado));
        banco.executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                      "CODEMPRESAPEDIDO) VALUES ('01', '0000900', '2', '56', '%1', '01')")
                           .arg(Pedido));
    }
    void devolucao(const QString& Pedido, const QString& Doc, const QString& Comp, const QString& Tipo, double Qtde,
                   int Sequencia = 1)
    {
        // Each chained arg() fills the lowest placeholder left: the four strings take %1 to %4,
        // Qtde takes %5 and Sequencia %6, although %6 stands earlier in the text. Swapping the
        // last two calls would swap quantity and sequence.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, "
                                      "COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', '60', "
                                      "'%1', '000001', '0000', %6, 1, '1', 'L', '%2', '%3', '%4', 1, %5)")
                           .arg(Pedido, Doc, Comp, Tipo)
                           .arg(Qtde)
                           .arg(Sequencia));
    }
    TImportaCupomFiscalBO cupons(const QString& Operacao = QStringLiteral("700"))
    {
        return TImportaCupomFiscalBO(TConexao::get()->GetConexao(), Operacao);
    }
    static QDate dia(int Dia) { return QDate(2026, 12, Dia); }
};
