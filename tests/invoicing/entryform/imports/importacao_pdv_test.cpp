#include "importacao_teste.h"

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "params/faturamento/cdoperc.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_imports_importacao_pdv_test {

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// A PDV order 00000777 of type "55" of the client 00000001 (seller 0012)
// pending for import, with the pens 000123 (grade 0102) and 000456 in it.
class ImportacaoPdv : public ImportacaoTeste {
protected:
    void SetUp() override
    {
        ImportacaoTeste::SetUp();
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, FATURADO, "
                       "TOTALPEDIDO, DESCONTOVLR, DESCONTOPERC, TIPOFRETE, FRETE) VALUES ('01', '55', '00000777', "
                       "'00000001', '0012', 'N', 100, 0, 0, '0', 0)");
        item("000123", "0102", 1, 2, 10);
        item("000456", "0000", 2, 3, 4);
        pendente();
    }

    void item(const char* Produto, const char* Grade, int Id, double Quantidade, double Preco,
              const char* Pedido = "00000777")
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT, UNIDADESAIDA, CANCELADO) VALUES ('01', "
                                      "'55', '%1', '00000001', '%2', '%3', %4, %5, %6, 'UN', 'N')")
                           .arg(QLatin1String(Pedido), QLatin1String(Produto), QLatin1String(Grade))
                           .arg(Id)
                           .arg(Quantidade)
                           .arg(Preco));
    }
    void pendente()
    {
        importacao().DefinirOrigemPendente(QStringLiteral("01"), QStringLiteral("55"));
        motor->Importacao().DefinirCodPedidoImp(QStringLiteral("00000777"));
    }

    QString statusOrigem()
    {
        return banco.valor("SELECT COALESCE(STATUSPEDIDO, '') FROM PEDIDOC WHERE TIPOPEDIDO = '55'").toString();
    }
};

// A whole copy: the header of type "51" names its origin, every item is
// written with the origin's quantity and price, the origin is taken and
// nothing stays pending.
TEST_F(ImportacaoPdv, CopiaCabecalhoEItensEMarcaAOrigem)
{
    EXPECT_TRUE(importacao().PImportaPDV()) << textosLegiveis(dialogos.textos());
    EXPECT_EQ(banco.valor("SELECT CODPEDIDOIMPORTADO || ':' || TIPOPEDIDOIMPORTADO || ':' || CODEMPRESAIMPORTADO "
                          "FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000200'")
                  .toString()
                  .toStdString(),
              "00000777:55:01");
    EXPECT_EQ(banco.valor("SELECT LIST(CODPROD || ':' || CODGRADE || ':' || CAST(QUANTIDADE AS INTEGER) || ':' || "
                          "CAST(PRECOUNIT AS INTEGER) || ':' || ID_ITEM, ',') FROM (SELECT * FROM PEDIDOI WHERE "
                          "TIPOPEDIDO = '51' AND CODPEDIDO = '00000200' ORDER BY ID_ITEM)")
                  .toString(),
              QStringLiteral("000123:0102:2:10:1,000456:0000:3:4:2"));
    EXPECT_EQ(statusOrigem(), QStringLiteral("02"));
    EXPECT_TRUE(motor->Importacao().CodPedidoImp().isEmpty());
    EXPECT_FALSE(visao.Visivel(QStringLiteral("painelDaBarra")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtFatCab")));
}

// An origin without a client is refused and the activation goes on; one
// of another client than the typed one ends it. Neither writes a row.
TEST_F(ImportacaoPdv, ClienteDaOrigemRecusado)
{
    struct Caso {
        const char* clienteOrigem;
        const char* clienteDigitado;
        bool continua;
        const char* aviso;
    };
    const Caso casos[] = {
        {"", "00000001", true, "não é de um cliente cadastrado"},
        {"00000001", "00000002", false, "O cliente do pedido é diferente do cliente que você já informou."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso);
        banco.executar(QStringLiteral("UPDATE PEDIDOC SET CODCLIENTE = '%1' WHERE TIPOPEDIDO = '55'")
                           .arg(QLatin1String(c.clienteOrigem)));
        visao.textos[QStringLiteral("CodCliente")] = QString::fromLatin1(c.clienteDigitado);
        pendente();
        dialogos.limpar();
        EXPECT_EQ(importacao().PImportaPDV(), c.continua);
        ASSERT_EQ(dialogos.textos().size(), 1);
        EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr(c.aviso));
        EXPECT_EQ(linhasImportadas(), 0);
        EXPECT_TRUE(motor->Importacao().CodPedidoImp().isEmpty());
    }
}

// A database failure in the middle of the items leaves nothing of the
// import: no header, no item, the origin not taken, the DAV's sale let go.
TEST_F(ImportacaoPdv, FalhaNoMeioDaCopiaNaoDeixaNada)
{
    falhaAoGravar("000456");
    importacao().DefinirVendaImportacao(std::make_shared<TVenda>());
    EXPECT_FALSE(importacao().PImportaPDV());
    EXPECT_EQ(linhasImportadas(), 0);
    EXPECT_EQ(statusOrigem(), QString());
    EXPECT_FALSE(importacao().VendaImportacao());
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().last().startsWith(QStringLiteral("Ocorreu um erro durante a importação do PDV:\r")));
    EXPECT_THAT(dialogos.textos().last().toStdString(), HasSubstr("falha do teste"));
    EXPECT_TRUE(motor->Importacao().CodPedidoImp().isEmpty());
}

// A locked pre-sale is checked for stock first: "A" names every short
// product (its grade unless "0000") and goes on; "B" stops.
TEST_F(ImportacaoPdv, EstoqueInsuficienteDaPreVenda)
{
    banco.executar("UPDATE CDOPERC SET ATUALEST = 'S' WHERE CODOPER = '007'");
    motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
    const QString lista = QStringLiteral("O(s) Produto(s): 000123 (Grade 0102), 000456\r");
    struct Caso {
        const char* acao;
        bool continua;
        QString texto;
    };
    const Caso casos[] = {
        {"A", true, lista + QStringLiteral("não possui(em) estoque suficiente para cobrir a demanda do pedido.")},
        {"B", false,
         QStringLiteral("A configuração da NF está para bloquear produto sem estoque.\r") + lista +
             QStringLiteral("não possui(em) estoque suficiente e a importação será cancelada.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        banco.executar(QStringLiteral("UPDATE PARATLM SET ACAONFSEMESTOQUE = '%1'").arg(QLatin1String(c.acao)));
        TParametrosBO::destruirInstancia();
        banco.executar("DELETE FROM PEDIDOI WHERE TIPOPEDIDO = '51'");
        banco.executar("DELETE FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000200'");
        banco.executar("UPDATE PEDIDOC SET STATUSPEDIDO = NULL WHERE TIPOPEDIDO = '55'");
        motor->ProdutosSemEst().Close();
        importacao().DefinirImportacaoPreVendaPendente(true);
        pendente();
        dialogos.limpar();
        EXPECT_EQ(importacao().PImportaPDV(), c.continua);
        EXPECT_THAT(dialogos.textos(), Contains(c.texto));
        EXPECT_EQ(linhasImportadas() > 0, c.continua);
    }
}

// The exchange discount is added when it is below the order's total by
// more than 0,001; closer, the clerk is asked and No copies nothing.
TEST_F(ImportacaoPdv, DescontoDeTrocaPertoDoTotalPergunta)
{
    const QString pergunta =
        QStringLiteral("O valor de desconto referente a troca é maior ou igual o valor do pedido!\rSe o pedido for "
                       "importado, o valor do desconto referente a troca será zerado!\r\rDeseja continuar?");
    banco.executar("UPDATE PEDIDOC SET DESCONTOTROCA = 99.999 WHERE TIPOPEDIDO = '55'");
    dialogos.responder(false);
    EXPECT_FALSE(importacao().PImportaPDV());
    EXPECT_THAT(dialogos.textos(), Contains(pergunta));
    EXPECT_EQ(linhasImportadas(), 0);

    banco.executar("UPDATE PEDIDOC SET DESCONTOTROCA = 99.998 WHERE TIPOPEDIDO = '55'");
    pendente();
    dialogos.limpar();
    EXPECT_TRUE(importacao().PImportaPDV());
    EXPECT_THAT(dialogos.textos(), ::testing::Not(Contains(pergunta)));
    EXPECT_NEAR(banco.valor("SELECT DESCONTOVLR FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000200'")
                    .toDouble(),
                99.998, 0.0005);
}

// An origin of the "TW" system gives one item per product: the summed
// quantity at the mean price.
TEST_F(ImportacaoPdv, OrigemTWJuntaAsLinhasDoProduto)
{
    banco.executar("UPDATE PEDIDOC SET SISTEMAORIGEM = 'TW' WHERE TIPOPEDIDO = '55'");
    banco.executar("DELETE FROM PEDIDOI WHERE CODPROD = '000123'");
    item("000456", "0000", 3, 5, 6);
    EXPECT_TRUE(importacao().PImportaPDV());
    EXPECT_EQ(banco.valor("SELECT COUNT(*) || ':' || CAST(SUM(QUANTIDADE) AS INTEGER) || ':' || "
                          "CAST(MAX(PRECOUNIT) AS INTEGER) FROM PEDIDOI WHERE TIPOPEDIDO = '51'")
                  .toString(),
              QStringLiteral("1:8:5"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_imports_importacao_pdv_test
