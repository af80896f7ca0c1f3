// An exchange over a document that the issuing form's real run billed: the
// document is found by the origin search, one of its items taken, and the
// exchange saved with its credit and stock movement; the billing can no
// longer be cancelled while its items are exchanged, and a stored exchange
// is consulted again by its short number.
#include "origem_trocas_teste.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "sales/billingcancel/faturamento_cancelado_teste.h"
#include "sales/exchanges/gravacao_lancamento_trocas.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
#include "sales/exchanges/trocas_gravadas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_troca_documento_faturado {

class TrocaDocumentoFaturado : public FaturamentoCanceladoTeste {
protected:
    VisaoLancamentoTrocasFalsa telaTroca;
    DetalheTrocaFalso detalhe;
    std::optional<Registro<IDetalheTroca>::Substituicao> regDetalhe;
    std::unique_ptr<TMotorLancamentoTrocas> troca;

    void SetUp() override
    {
        FaturamentoCanceladoTeste::SetUp();
        regDetalhe.emplace(&detalhe);
    }
    void TearDown() override
    {
        troca.reset();
        regDetalhe.reset();
        TTrocaBO::destruirInstancia();
        FaturamentoCanceladoTeste::TearDown();
    }

    // The exchange screen in include mode, the credit for the customer who
    // bought, the period of December.
    TContextoLancamentoTrocas& abreTroca()
    {
        banco.executar(QStringLiteral("UPDATE PARAMTROCAS SET MOVIMENTACAODEESTOQUE = 1, GERACREDITOFINALTROCA = 1, "
                                      "ABATERFINANCEIRO = 0, EMITECOMPROVANTEDETROCA = 0, INFORMARVENDEDOR = 0"));
        banco.executar(QStringLiteral("INSERT INTO TROCA_MOTIVOS (MOTIVO) VALUES ('TAMANHO')"));
        TParametrosBO::destruirInstancia();
        troca = std::make_unique<TMotorLancamentoTrocas>(telaTroca, TConexao::get()->GetConexao());
        TContextoLancamentoTrocas& c = troca->Contexto();
        c.RelerParamTrocas();
        c.FOperacao = modoTroca::Inclusao;
        c.FUsuario = QStringLiteral("ADMIN");
        c.FDataInicial = QDate(2026, 12, 1);
        c.FDataFinal = QDate(2026, 12, 19);
        for (const auto& [controle, texto] :
             {std::pair{"edtDtTroca", "19/12/2026"}, {"edtDtIni", "01/12/2026"}, {"edtDtFim", "19/12/2026"},
              {"chkTipo51", "S"}, {"edtQtdeDoctos", "10"}, {"vClienteCredito.edCodCliente", "00000001"}})
            telaTroca.textos[QLatin1String(controle)] = QLatin1String(texto);
        return c;
    }
    QString valorTexto(const QString& Sql) { return banco.valor(Sql).toString(); }
};

TEST_F(TrocaDocumentoFaturado, ItemDaNotaFaturadaTrocadoComCreditoEEstoque)
{
    faturar();
    // The entry form leaves each item's share of the header's discounts.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET TOTALRATEADO = TOTALITEM"));
    TContextoLancamentoTrocas& c = abreTroca();

    troca->Pesquisa().btnLocalizarDoctosClick();
    ASSERT_TRUE(c.cdsCabec.Active());
    ASSERT_TRUE(c.cdsCabec.Locate(QStringLiteral("CODPEDIDO"), {QStringLiteral("00000001")}))
        << "the billed invoice is an origin document";
    ASSERT_TRUE(c.cdsItens.Locate(QStringLiteral("Codprod"), {QStringLiteral("000002")}));
    EXPECT_DOUBLE_EQ(c.cdsItens.FieldByName(QStringLiteral("Quantidade")).AsFloat(), 1);

    detalhe.quantidade = 1;
    troca->ItensOrigem().grdItensDoctoDblClick();
    ASSERT_EQ(c.cdsTrocas.Active() ? c.cdsTrocas.RecordCount() : 0, 1) << dialogos.textos().join(u'|').toStdString() << detalhe.chamadas.join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(c.cdsTrocas.FieldByName(QStringLiteral("Valor")).AsFloat(), 10);

    troca->Gravacao().btnOkClick();
    const QString id = valorTexto("SELECT IDTROCA FROM TROCA_CAB");
    ASSERT_EQ(id, QStringLiteral("2600000001")) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(valorTexto("SELECT CODPROD || TIPODOCTOORIGEM || CODDOCTOORIGEM FROM TROCA_ITEM"),
              QStringLiteral("0000025100000001"));
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT VALORMOVIMENTO FROM CREDITOS WHERE DOCUMENTO = '2600000001' "
                                                "AND TIPOREGISTRO = 'C'"))
                         .toDouble(),
                     10);
    EXPECT_EQ(conta(QStringLiteral("MVGERAL"), QStringLiteral("DOCUMENTO = '2600000001' AND CODPROD = '000002'")), 1)
        << "the exchange moved the goods back into stock";

    // The billing of an exchanged item is not undone.
    dialogos.limpar();
    EXPECT_FALSE(cancelar(opcoesDaTela()));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC"), QStringLiteral("NUMNF = '00000001'")), 1);

    // The exchange consulted again by its short number ("&Consulta").
    troca->Modos().btnIncluirClick(4);
    EXPECT_EQ(c.FOperacao, modoTroca::Consulta);
    EXPECT_TRUE(telaTroca.Habilitado(QStringLiteral("edtIdTroca")));
    telaTroca.textos[QStringLiteral("edtIdTroca")] = QStringLiteral("1");
    c.FUltimaTecla = 13;
    EXPECT_TRUE(troca->Gravadas().FCarregaTroca());
    ASSERT_NE(c.FTroca(), nullptr);
    EXPECT_EQ(c.FTroca()->GetIdtroca(), QStringLiteral("2600000001"));
}

}  // namespace teste_sales_exchanges_troca_documento_faturado
