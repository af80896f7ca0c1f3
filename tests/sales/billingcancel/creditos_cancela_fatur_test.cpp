/*
 * Exercises the reversal, when a billed order is cancelled, of what that order did to payables,
 * third-party cheques and customer credits. The fixture loads the order's keys into the shared
 * context and its helpers insert rows; a test then calls one reversal through ctx().Creditos()
 * inside comTransacao and reads the tables back with SQL. Rows are tied to the order by its type
 * and number run together, 5100000010, or by the two in separate columns. Context values such as
 * the operation or the invoice number must be set before the call, since they decide which
 * reversal applies.
 */
#include "cancela_fatur_teste.h"

#include "model/pagamentos/rateio/exclusao_rateio.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "sales/billingcancel/creditos_cancela_fatur.h"

#include <gmock/gmock.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// Order 51/00000010 of customer 00000001 on branch 01.
class CreditosCancelaFatur : public CancelaFaturTeste {
protected:
    void SetUp() override
    {
        // The base setup comes first because the lines below already use its database helpers and
        // context.
        CancelaFaturTeste::SetUp();
        executar(u"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)"_s);
        // The second branch is there for the test whose credit belongs to branch 02 while the
        // order is in 01.
        executar(u"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02') MATCHING (CODEMPRESA)"_s);
        ctx().CodEmpresa = u"01"_s;
        ctx().TipoPedido = u"51"_s;
        ctx().CodPedido = u"00000010"_s;
        ctx().TipoDocto = u"51"_s;
        ctx().CodDocto = u"00000010"_s;
        auto pedido = std::make_unique<TPedidoc>();
        pedido->SetCodempresa(u"01"_s);
        pedido->SetTipopedido(u"51"_s);
        pedido->SetCodpedido(u"00000010"_s);
        pedido->SetCodcliente(u"00000001"_s);
        // The context takes ownership of the order here, so the local pointer is empty afterwards.
        ctx().Pedido = std::move(pedido);
    }
    // Marks the loaded operation as a purchase return (DEVCMP 'S'), the condition for touching
    // payables. It installs a new TCdoperc, so a repeated call drops the earlier one.
    void devolucaoDeCompra()
    {
        auto operacao = std::make_unique<TCdoperc>();
        operacao->SetDevcmp(u"S"_s);
        ctx().Operacao = std::move(operacao);
    }
    // Inserts a payable of 1000 with a discount of 150, of which 100 came from this order: the
    // MOVIPAG row carries that 100 and names the order in NUMDOCPGTO. The other 50 must survive a
    // reversal.
    void pagavel(double ValorPago)
    {
        executar(u"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, VALORDOCTO, "
                 u"VALORDESC, VALORPAGO, SITUACAO, NUMORD) VALUES ('01', 'DP', '00000500', '000009', "
                 u"'2026-05-30', 1000, 150, %1, '2', '000000000031')"_s.arg(ValorPago));
        executar(u"INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, VALORMOV, "
                 u"NUMDOCPGTO) VALUES ('01', 'DP', '00000500', '000009', '000000000031', '9', 100, '5100000010')"_s);
    }
    // Inserts one CREDITOS row. Registro 'C' is the credit itself, with Aproveitado as the amount
    // already used; 'M' is a use of it, repeating the credit's Tipo and Documento and naming the
    // consuming document in TipoBaixa and Baixa.
    void credito(const QString& Empresa, const QString& Origem, const QString& Tipo, const QString& Documento,
                 const QString& Registro, const QString& TipoBaixa, const QString& Baixa, double Valor,
                 double Aproveitado)
    {
        // The doubles are turned into strings so that a single arg call fills all nine places;
        // chained calls could replace a marker that came in with an earlier value.
        executar(u"INSERT INTO CREDITOS (CODEMPRESA, CODEMPRESAORIGEM, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                 u"TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO, VALORAPROVEITADO) VALUES "
                 u"('%1', '%2', '%3', '%4', '00000001', '%5', '%6', '%7', %8, %9)"_s.arg(
                     Empresa, Origem, Tipo, Documento, Registro, TipoBaixa, Baixa, QString::number(Valor),
                     QString::number(Aproveitado)));
    }
    QString texto(const QString& Sql) const { return valor(Sql).toString(); }
};

TEST_F(CreditosCancelaFatur, DevolucaoDeCompraDevolveOAbatimentoDoPagavel)
{
    struct Caso {
        double pago;
        QString situacao;
    };
    // Both cases end with a discount of 150 - 100 = 50. The status starts as '2' and must become
    // '1' when nothing was paid and '3' when 20 was.
    for (const Caso& caso : {Caso{0, u"1"_s}, Caso{20, u"3"_s}}) {
        SCOPED_TRACE(caso.pago);
        // Only DOCUPAG needs clearing between cases, because the reversal itself removes the
        // MOVIPAG row, as the last check of the loop confirms.
        executar(u"DELETE FROM DOCUPAG"_s);
        pagavel(caso.pago);
        devolucaoDeCompra();
        comTransacao([&] { ctx().Creditos().PEstornaDevolucaoCompra(); });
        EXPECT_DOUBLE_EQ(valor(u"SELECT VALORDESC FROM DOCUPAG"_s).toDouble(), 50);
        EXPECT_EQ(texto(u"SELECT SITUACAO FROM DOCUPAG"_s), caso.situacao);
        EXPECT_EQ(valor(u"SELECT COUNT(*) FROM MOVIPAG"_s).toInt(), 0);
    }
}

TEST_F(CreditosCancelaFatur, SoADevolucaoDeCompraDoTipo51MexeNosPagaveis)
{
    pagavel(0);
    comTransacao([&] { ctx().Creditos().PEstornaDevolucaoCompra(); });  // no operation loaded
    devolucaoDeCompra();
    ctx().Operacao->SetDevcmp(u"N"_s);
    comTransacao([&] { ctx().Creditos().PEstornaDevolucaoCompra(); });
    ctx().Operacao->SetDevcmp(u"S"_s);
    // The operation is back to 'S', so the order type alone must stop this third call.
    ctx().TipoPedido = u"55"_s;
    comTransacao([&] { ctx().Creditos().PEstornaDevolucaoCompra(); });
    EXPECT_DOUBLE_EQ(valor(u"SELECT VALORDESC FROM DOCUPAG"_s).toDouble(), 150);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM MOVIPAG"_s).toInt(), 1);
}

TEST_F(CreditosCancelaFatur, PagavelQueSumiuRecusa)
{
    pagavel(0);
    executar(u"DELETE FROM DOCUPAG"_s);
    devolucaoDeCompra();
    try {
        comTransacao([&] { ctx().Creditos().PEstornaDevolucaoCompra(); });
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  u"Não foi localizado o documento de Contas a Pagar \"DP 00000500\" do fornecedor \"000009\" na "
                  u"filial \"01\"."_s);
    }
    // The movement outlives the refusal, so the link between order and payable is not lost.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM MOVIPAG"_s).toInt(), 1);
}

// Stands in for the apportionment service and records each call as one string joined by '|',
// leaving out the connection.
class RateioGravado : public IExclusaoRateio {
public:
    QStringList chamadas;
    void PExcluiRateio(const QString& CodEmpresa, const QString& TipoDocto, const QString& Documento,
                       const QString& CodAgente, const QString& CentroCusto, const QString& ContaCx,
                       const QString& TipoOrigem, const QString& NumOrd, TSQLConnection*) override
    {
        chamadas << QStringList{CodEmpresa, TipoDocto, Documento, CodAgente, CentroCusto, ContaCx, TipoOrigem, NumOrd}
                        .join(u'|');
    }
};

TEST_F(CreditosCancelaFatur, RateioDoPagavelSaiQuandoUsado)
{
    executar(u"UPDATE PARANF SET USARATEIOCXACENTROCUSTO = 'S'"_s);
    pagavel(0);
    devolucaoDeCompra();
    RateioGravado rateio;
    // The substitute receives the address of rateio, which is declared earlier and therefore
    // destroyed later.
    Registro<IExclusaoRateio>::Substituicao registro(&rateio);
    comTransacao([&] { ctx().Creditos().PEstornaDevolucaoCompra(); });
    // The two empty fields are the cost centre and the cash account; the rest identifies the
    // payable, with 'P' as origin type.
    EXPECT_THAT(rateio.chamadas, ::testing::ElementsAre(u"01|DP|00000500|000009|||P|000000000031"_s));
}

TEST_F(CreditosCancelaFatur, ChequesVoltamAoDocumentoDeOrigemOuSaem)
{
    // Each cheque points to this order in NUMDOCORIG; OrigemPed is the document it came from
    // before, if any.
    const auto cheque = [&](const QString& Numero, const QString& OrigemPed, const QString& Lancado) {
        executar(u"INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, DT_EMISSAO, HISTORICO, "
                 u"LANCADO, NUMDOCORIG, NUMDOCORIGPED) VALUES ('01', '001', '1234', '98765', '%1', '2026-05-04', "
                 u"'Cheque da venda', '%2', '5100000010', '%3')"_s.arg(Numero, Lancado, OrigemPed));
    };
    cheque(u"123"_s, u"5512345678"_s, u"N"_s);
    cheque(u"124"_s, u"5100000009"_s, u"N"_s);
    cheque(u"125"_s, {}, u"S"_s);
    cheque(u"126"_s, {}, u"N"_s);
    comTransacao([&] { ctx().Creditos().PEstornaChequesTerceiros(); });

    const auto linha = [&](const QString& Numero) {
        // COALESCE keeps the whole string from turning NULL when NUMDOCORIGPED is NULL.
        return texto(u"SELECT NUMDOCORIG || '|' || COALESCE(NUMDOCORIGPED, '') || '|' || HISTORICO FROM PRETERC "
                     u"WHERE NUMCHEQUE = '%1'"_s.arg(Numero));
    };
    // Origin 5512345678 splits into type 55 and number 12345678, which the text shows padded to
    // ten digits, with the cheque number padded to nine.
    EXPECT_EQ(linha(u"123"_s), u"5512345678||Ref.PDV 0012345678 do dia 04/05/2026 Ch 000000123"_s);
    EXPECT_EQ(linha(u"124"_s), u"5100000009||Cheque Ref. Pedido 5100000009 do dia 04/05/2026"_s);
    EXPECT_EQ(linha(u"125"_s), u"5100000010||Cheque da venda"_s) << "a posted cheque stays";
    // With no earlier origin and not yet posted, the cheque is deleted.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PRETERC WHERE NUMCHEQUE = '126'"_s).toInt(), 0);
}

TEST_F(CreditosCancelaFatur, CreditoUsadoPelaVendaVoltaInteiro)
{
    // The credit of 100 has 30 used, all by this order, so undoing that use brings the used amount
    // to 30 - 30 = 0.
    credito(u"01"_s, u"01"_s, u"51"_s, u"00000003"_s, u"C"_s, u"0"_s, u"00000000"_s, 100, 30);
    credito(u"01"_s, u"01"_s, u"51"_s, u"00000003"_s, u"M"_s, u"51"_s, u"00000010"_s, 30, 0);
    comTransacao([&] { ctx().Creditos().PEstornaCreditos(false); });
    EXPECT_DOUBLE_EQ(valor(u"SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C'"_s).toDouble(), 0);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"_s).toInt(), 0);
}

TEST_F(CreditosCancelaFatur, CreditoDeOutraFilialEAchadoPelaOrigem)
{
    executar(u"UPDATE PARATLM SET USARCREDITOTODASFILIAIS = 'S'"_s);
    credito(u"02"_s, u"02"_s, u"51"_s, u"00000003"_s, u"C"_s, u"0"_s, u"00000000"_s, 100, 30);
    // The use is stored in branch 01 but its origin column says 02, which is where the credit row
    // must be found.
    credito(u"01"_s, u"02"_s, u"51"_s, u"00000003"_s, u"M"_s, u"51"_s, u"00000010"_s, 30, 0);
    comTransacao([&] { ctx().Creditos().PEstornaCreditos(false); });
    EXPECT_DOUBLE_EQ(valor(u"SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C'"_s).toDouble(), 0);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"_s).toInt(), 0);
}

TEST_F(CreditosCancelaFatur, CreditoGeradoPelaNotaSaiParaQualquerCliente)
{
    ctx().NumNF = u"123"_s;
    ctx().Serie = u"1"_s;
    // A credit generated by the invoice has type VP and the number and series joined as its
    // document: 123 and 1 give 1231.
    credito(u"01"_s, u"01"_s, u"VP"_s, u"1231"_s, u"C"_s, u"0"_s, u"00000000"_s, 80, 0);
    credito(u"01"_s, u"01"_s, u"51"_s, u"00000010"_s, u"C"_s, u"0"_s, u"00000000"_s, 50, 0);
    comTransacao([&] { ctx().Creditos().PEstornaCreditos(true); });
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CREDITOS WHERE DOCUMENTO = '1231'"_s).toInt(), 0);
    // The credit filed under the order's own number is not the invoice's and must remain.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CREDITOS WHERE DOCUMENTO = '00000010'"_s).toInt(), 1);
}

TEST_F(CreditosCancelaFatur, CreditoGeradoJaUsadoPorOutroDocumentoRecusa)
{
    ctx().NumNF = u"123"_s;
    ctx().Serie = u"1"_s;
    credito(u"01"_s, u"01"_s, u"VP"_s, u"1231"_s, u"C"_s, u"0"_s, u"00000000"_s, 80, 25);
    // Order 00000077 has used 25 of the 80, so removing the credit would leave that use without
    // its source.
    credito(u"01"_s, u"01"_s, u"VP"_s, u"1231"_s, u"M"_s, u"51"_s, u"00000077"_s, 25, 0);
    try {
        comTransacao([&] { ctx().Creditos().PEstornaCreditos(true); });
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  u"Esta nota fiscal gerou crédito para outros pedidos.\rPara cancelar esta nota fiscal você terá "
                  u"que cancelar antes os seguintes documentos:\rPedido nº 00000077"_s);
    }
    EXPECT_EQ(ctx().ModoErro, 1);
    // Neither the credit nor its use may be gone after the refusal.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CREDITOS"_s).toInt(), 2);
}

}  // namespace
