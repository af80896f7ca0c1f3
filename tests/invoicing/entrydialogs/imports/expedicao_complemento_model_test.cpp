// The check of a DAV before it is imported.
#include "invoicing/entrydialogs/imports/expedicao_complemento_model.h"

#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_imports_expedicao_complemento_model_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// DAV 55/00000001 (ID_DAVPV "D1") with two items of 000001 (lot control,
// 3 + 2) and one of 000002 (no control) of 50.00 each, reserved, paid in
// cash and by two cards.
class ExpedicaoComplementoTeste : public TesteComConexao {
protected:
    // The base class's SetUp is replaced by this one, so it has to be called, and before the
    // inserts.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE, CONTROLESERIE) VALUES ('000001', 'LOTE', "
                       "'S', 'N')"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE, CONTROLESERIE) VALUES ('000002', 'LIVRE', "
                       "'N', 'N')"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE, CONTROLESERIE) VALUES ('000003', "
                       "'SERIE', 'N', 'S')"_s);
        // Kind 1 keeps the freight of 10 out of the amount to be paid, which is the three items of
        // 50: 150.
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, ID_DAVPV, FRETE, TIPOFRETE) "
                       "VALUES ('01', '55', '00000001', '00000001', 'D1', 10, '1')"_s);
        item(1, u"000001"_s, 3);
        item(2, u"000001"_s, 2);
        item(3, u"000002"_s, 1);
        banco.executar(u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODCLIENTE, CODPEDIDO, TIPOPEDIDO) VALUES (1, "
                       "'01', '00000001', '00000001', '55')"_s);
        // One unit reserved for each product is enough for the passing case, although 000001 is
        // ordered as 3 + 2; the quantities are matched through the lots below.
        for (const char* p : {"000001", "000002"})
            banco.executar(u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, CODGRADE, SEQUENCIA) VALUES (1, "
                           "'%1', 1, '0000', 1)"_s.arg(QLatin1String(p)));
        lote(u"L1"_s, 3);
        lote(u"L2"_s, 2);
        banco.executar(u"INSERT INTO DAVPV_DINHEIRO (ID_DAVPV, VALOR, CODEMPRESA) VALUES ('D1', 50, '01')"_s);
        banco.executar(u"INSERT INTO DAVPV_CARTAO (ID_DAVPV, CODADM, VLRCARTAO, CODEMPRESA) VALUES ('D1', '01', 50, '01')"_s);
        banco.executar(u"INSERT INTO DAVPV_CARTAO (ID_DAVPV, CODADM, VLRCARTAO, CODEMPRESA) VALUES ('D1', '02', 49.99, "
                       "'01')"_s);
    }
    // Id fills both SEQUENCIA and ID_ITEM, and TOTALRATEADO is 50 whatever the quantity, so one
    // more item adds 50 to the document.
    void item(int Id, const QString& Prod, double Qtde)
    {
        banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                       "SEQUENCIA, ID_ITEM, QUANTIDADE, TOTALRATEADO) VALUES ('01', '55', '00000001', '00000001', '%1', "
                       "'0000', %2, %2, %3, 50)"_s.arg(Prod)
                           .arg(Id)
                           .arg(Qtde));
    }
    void lote(const QString& Lote, double Qtde)
    {
        banco.executar(u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTRESERVADA) "
                       "VALUES ('01', '55', '00000001', '000001', '%1', %2)"_s.arg(Lote)
                           .arg(Qtde));
    }
    // Returns the refusal message, or an empty text on success. It starts as x, so that the check
    // has to clear it, and the result must agree with it being empty. With Pagamento false the
    // payments are not compared.
    QString valida(bool Pagamento = true, const QString& Pedido = u"00000001"_s)
    {
        QString mensagem = u"x"_s;
        const bool ok = TExpdicaoComplementoModel(cn.get(), u"01"_s).FValidaDocumento(Pedido, u"55"_s, mensagem, Pagamento);
        EXPECT_EQ(ok, mensagem.isEmpty());
        return mensagem;
    }
};

TEST_F(ExpedicaoComplementoTeste, PagamentosETotal)
{
    // 149.99 paid for 150.00: 0.01 short passes, each card counted once.
    EXPECT_EQ(valida(), QString());
    // 50 + 50 + 49.98 = 149.98 is 0.02 short, past the tolerance. The same shortage passes once
    // payments are left out of the check.
    banco.executar(u"UPDATE DAVPV_CARTAO SET VLRCARTAO = 49.98 WHERE CODADM = '02'"_s);
    EXPECT_EQ(valida(), u"O valor total do documento difere do valor total de pagamento."_s);
    EXPECT_EQ(valida(false), QString());
    // Freight of kind "2" is part of what must be paid.
    banco.executar(u"UPDATE DAVPV_CARTAO SET VLRCARTAO = 60 WHERE CODADM = '02'"_s);
    // 160 paid for 150 is refused as well: the difference counts in both directions. Making the
    // freight kind 2 raises the amount due to 160 and the payments match.
    EXPECT_EQ(valida(), u"O valor total do documento difere do valor total de pagamento."_s);
    banco.executar(u"UPDATE PEDIDOC SET TIPOFRETE = '2'"_s);
    EXPECT_EQ(valida(), QString());
    // With ID_DAVPV blank the order row is still there, but the check no longer finds the
    // document.
    banco.executar(u"UPDATE PEDIDOC SET ID_DAVPV = ''"_s);
    EXPECT_EQ(valida(), u"Documento não localizado."_s);
}

TEST_F(ExpedicaoComplementoTeste, Reservas)
{
    // Lots 3 + 2 for 3 + 2 units pass, though two lots and two items would
    // multiply each other in one join.
    EXPECT_EQ(valida(false), QString());
    // 3 + 1 reserved in lots against 5 ordered.
    banco.executar(u"UPDATE LOTEMOVBAIXA SET QUANTRESERVADA = 1 WHERE CODLOTE = 'L2'"_s);
    EXPECT_EQ(valida(false), u"O item de código '000001' não possui sua reserva de lote informado corretamente."_s);
    // Put back to 3 + 2, so the next refusal can come from the serial numbers alone.
    banco.executar(u"UPDATE LOTEMOVBAIXA SET QUANTRESERVADA = 2 WHERE CODLOTE = 'L2'"_s);
    item(4, u"000003"_s, 3);
    banco.executar(u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, CODGRADE, SEQUENCIA) VALUES (1, '000003', "
                   "3, '0000', 4)"_s);
    // Two serial numbers are reserved for three units of 000003.
    for (const char* s : {"S1", "S2"})
        banco.executar(u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                       "TIPODOCRESERVA, DOCTORESERVA) VALUES ('%1', '000003', '01', '00', '1', '000001', '55', "
                       "'00000001')"_s.arg(QLatin1String(s)));
    EXPECT_EQ(valida(false), u"O item de código '000003' não possui sua reserva de série informada corretamente."_s);
    // The serials are still one short here, yet the missing reservations are what is reported:
    // that check comes first.
    banco.executar(u"DELETE FROM RESERVASI"_s);
    EXPECT_EQ(valida(false), u"Não foram localizadas as reservas para os itens neste documento."_s);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_imports_expedicao_complemento_model_test
