// Returns against an invoice of several orders: the invoice (read through a
// fake invoice reader) billed orders 00000001 and 00000002; what they took
// out (serials, lots) and the return orders already entered live in a real
// database.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/documentos/devolucao_bo.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/lotes_teste.h"

#include <gtest/gtest.h>
#include <memory>

namespace teste_model_estoque_documentos_devolucao_bo_test {

namespace {

class NotasFalsas : public INotasSaida {
public:
    std::unique_ptr<TNotaSaida> Busca(const QString& CodEmpresa, const QString& NumNF, bool ComItens,
                                      const QString& Serie) override
    {
        seriesPedidas << Serie;
        for (const auto& n : notas)
            if (n.Codempresa == CodEmpresa && n.Numnf == NumNF && n.Serie == Serie) {
                auto nota = std::make_unique<TNotaSaida>(n);
                if (!ComItens)
                    nota->Itens.clear();
                return nota;
            }
        return nullptr;
    }
    QList<TPedidoNota> RetornaPedidosNota(const QString& CodEmpresa, const QString& NumNF,
                                          const QString& Serie) override
    {
        QList<TPedidoNota> pedidos;
        for (const auto& p : pedidosNota)
            if (p.Codempresa == CodEmpresa && p.Numnf == NumNF && p.Serie == Serie)
                pedidos << p;
        return pedidos;
    }

    QList<TNotaSaida> notas;
    QList<TPedidoNota> pedidosNota;
    QStringList seriesPedidas;
};

class DevolucaoVariosPedidos : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // The product is read for the logged branch.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        notas = std::make_shared<NotasFalsas>();
        TNotaSaida nota;
        nota.Codempresa = "01";
        nota.Numnf = "000123";
        nota.Serie = "01";
        nota.Itens = {{"000001", "0000", 10, 10.00}, {"000002", "0000", 2, 150}, {"000003", "0000", 8, 5}};
        notas->notas << nota;
        notas->pedidosNota << TPedidoNota{"01", "000123", "01", "00000001", "55", "01"}
                           << TPedidoNota{"01", "000123", "01", "00000002", "55", "01"};
        bo = std::make_unique<TDevolucaoBO>(cn.get(), notas);
    }

    void TearDown() override { TSessao::destruirInstancia(); }

    // A return order against invoice 000123 with one item.
    void devolucao(const char* Codpedido, const char* Codprod, double Quantidade, const char* Faturado = "N",
                   const char* Cancelado = "N")
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (ID_DAVPV, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, "
                                      "CODPEDIDODEVOLUCAO, TIPOPEDIDODEVOLUCAO) VALUES (' ', '01', '51', '%1', '%2', "
                                      "'000123', 'VP')")
                           .arg(QLatin1String(Codpedido), QLatin1String(Faturado)));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                      "SEQUENCIA, ID_ITEM, QUANTIDADE, CANCELADO) VALUES ('01', '51', '%1', '%2', "
                                      "'0000', 1, 1, %3, '%4')")
                           .arg(QLatin1String(Codpedido), QLatin1String(Codprod))
                           .arg(Quantidade)
                           .arg(QLatin1String(Cancelado)));
    }
    void serie(const char* Numero, const char* Tipo, const char* Documento, const char* Atual)
    {
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, MOVATUAL, DT_MOVIMENTO) VALUES ('%1', '000002', '01', '%2', "
                                      "'%3', '0001', '%4', '2026-03-10')")
                           .arg(QLatin1String(Numero), QLatin1String(Tipo), QLatin1String(Documento),
                                QLatin1String(Atual)));
    }
    void baixaDeLote(const char* Documento, const char* Lote, double Quantidade)
    {
        banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "ID_ITEM, QUANTIDADE, QUANTRESERVADA) VALUES ('01', '55', '%1', '000003', "
                                      "'%2', 1, %3, 0)")
                           .arg(QLatin1String(Documento), QLatin1String(Lote))
                           .arg(Quantidade));
    }
    QString mensagem()
    {
        QString texto;
        bo->RetornaMensagem(texto);
        return texto;
    }

    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
    std::shared_ptr<NotasFalsas> notas;
    std::unique_ptr<TDevolucaoBO> bo;
};

TEST_F(DevolucaoVariosPedidos, CarregaANotaDeVariosPedidosPelaSerie)
{
    // Series "1": "U" is tried first, then "01".
    ASSERT_TRUE(bo->CarregarNotaVariosPedidos("01", "000123", "1"));
    EXPECT_EQ(notas->seriesPedidas, QStringList({"U", "01"}));
    EXPECT_EQ(bo->PedidosNota().size(), 2);
    QString pedidos = "Pedidos: ";
    bo->ListaPedidos(pedidos);
    EXPECT_EQ(pedidos, QStringLiteral("Pedidos: 00000001, 00000002"));

    // Series "01": only "01".
    notas->seriesPedidas.clear();
    ASSERT_TRUE(bo->CarregarNotaVariosPedidos("01", "000123", "01"));
    EXPECT_EQ(notas->seriesPedidas, QStringList({"01"}));

    // An empty text changes nothing.
    EXPECT_FALSE(bo->CarregarNotaVariosPedidos("01", "", "01"));
    EXPECT_TRUE(bo->Nota());
    EXPECT_EQ(mensagem(), QString());
}

TEST_F(DevolucaoVariosPedidos, RecusaNotaAusenteCanceladaDeUmPedidoOuDeServico)
{
    notas->notas << notas->notas.first() << notas->notas.first() << notas->notas.first();
    notas->notas[1].Numnf = "000200";
    notas->notas[1].Cancelado = "S";
    notas->notas[2].Numnf = "000300";
    notas->notas[2].Codpedido = "00000009";
    notas->notas[2].Tipopedido = "55";
    notas->notas[3].Numnf = "000400";
    notas->notas[3].Codoper = "510";
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('510', 'SERVICO', '1')");

    const struct {
        const char* numnf;
        int mensagem;
    } casos[] = {{"000999", 3}, {"000200", 7}, {"000300", 3}, {"000400", 2}};
    for (const auto& c : casos) {
        EXPECT_FALSE(bo->CarregarNotaVariosPedidos("01", c.numnf, "01")) << c.numnf;
        QString esperado;
        TDevolucaoBO::RetornaMensagemPadrao(c.mensagem, esperado);
        EXPECT_EQ(mensagem(), esperado) << c.numnf;
    }
    // The text is handed over once.
    EXPECT_EQ(mensagem(), QString());
}

TEST_F(DevolucaoVariosPedidos, QuantidadeEPrecoFicamNoQueOsPedidosVenderam)
{
    ASSERT_TRUE(bo->CarregarNotaVariosPedidos("01", "000123", "01"));
    devolucao("00000101", "000001", 4);
    devolucao("00000102", "000001", 5, "X");  // voided: does not count
    devolucao("00000103", "000001", 3, "N", "S");  // cancelled item: does not count

    EXPECT_TRUE(bo->ProdutoPertenceNota("000001", "0000"));
    EXPECT_FALSE(bo->ProdutoPertenceNota("000001", "0001"));
    EXPECT_FALSE(bo->ProdutoPertenceNota("000009", "0000"));

    const struct {
        const char* nome;
        const char* codprod;
        const char* codgrade;
        double quantidade;
        const char* codpedido;
        bool aceita;
        const char* mensagem;
    } casos[] = {
        {"sold 10, 4 back, 7 more", "000001", "0000", 7, "00000200", false,
         "Não é possível devolver uma quantidade maior do que 6,00, pois essa é a quantidade disponível deste "
         "produto nos pedidos pertencentes à nota de vários pedidos."},
        {"sold 10, 4 back, 6 more", "000001", "0000", 6, "00000200", true, ""},
        {"editing the return of 4 itself", "000001", "0000", 10, "00000101", true, ""},
        {"grade not sold", "000001", "0001", 99, "00000200", true, ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(bo->ValidarQuantidadeDisponivel(c.codprod, c.codgrade, c.quantidade, c.codpedido), c.aceita)
            << c.nome;
        EXPECT_EQ(mensagem(), QString::fromUtf8(c.mensagem)) << c.nome;
    }

    EXPECT_TRUE(bo->ValidarTotalmenteDevolvido("000001", "0000", 1, "00000200"));
    devolucao("00000104", "000001", 6);
    EXPECT_FALSE(bo->ValidarTotalmenteDevolvido("000001", "0000", 1, "00000200"));
    EXPECT_EQ(mensagem(), QStringLiteral("Este produto já foi totalmente devolvido. Não será possível realizar mais "
                                         "devoluções do mesmo."));

    // Prices compare at two places; 0 always passes.
    EXPECT_TRUE(bo->ValidarPreco("000001", "0000", 10.004));
    EXPECT_TRUE(bo->ValidarPreco("000001", "0000", 0));
    EXPECT_FALSE(bo->ValidarPreco("000001", "0000", 10.01));
    EXPECT_EQ(mensagem(), QStringLiteral("O preço do produto que será devolvido, não pode ser maior do que o preço "
                                         "R$ 10,00 que o mesmo foi vendido nos pedidos pertencentes à nota de "
                                         "vários pedidos."));
}

TEST_F(DevolucaoVariosPedidos, SoVoltamSeriaisQueOsPedidosDaNotaTiraram)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CONTROLESERIE) "
                   "VALUES ('000002', 'CELULAR', 'R', 'S')");
    serie("S1", "55", "00000001", "S");
    serie("S2", "55", "00000002", "S");
    serie("S3", "55", "00000009", "S");  // another order, not on the invoice
    ASSERT_TRUE(bo->CarregarNotaVariosPedidos("01", "000123", "01"));

    EXPECT_TRUE(bo->SerialVendidoNaNota("000002", "S1"));
    EXPECT_TRUE(bo->SerialVendidoNaNota("000002", "S2"));
    EXPECT_FALSE(bo->SerialVendidoNaNota("000002", "S3"));
    EXPECT_FALSE(bo->SerialVendidoNaNota("000002", "S9"));

    EXPECT_DOUBLE_EQ(bo->QuantidadeSeriaisNota("000002"), 2.0);
    EXPECT_TRUE(bo->ValidarSeriaisDisponiveis("000002", 2, 0));
    EXPECT_FALSE(bo->ValidarSeriaisDisponiveis("000002", 3, 0));
    EXPECT_EQ(mensagem(), QStringLiteral("A nota fiscal de origem possui 2,00 seriais disponíveis para devolução."));
    EXPECT_TRUE(bo->ValidarSeriaisDisponiveis("000002", 3, 1));

    // The return document has no return serial yet, whatever the quantity.
    EXPECT_FALSE(bo->ValidarQuantidadeSeries("000002", "00000200", 1));
    EXPECT_EQ(mensagem(), QStringLiteral("A quantidade informada 1,00 do produto 000002 difere da quantidade 0,00 de "
                                         "série informada."));
    // S1 comes back on it: the exit is no longer its current row.
    banco.executar("UPDATE CONTSER SET MOVATUAL = 'N' WHERE NUMSERIE = 'S1'");
    serie("S1", "06", "00000200", "S");
    EXPECT_TRUE(bo->ValidarQuantidadeSeries("000002", "00000200", 1));
    EXPECT_FALSE(bo->ValidarQuantidadeSeries("000002", "00000200", 2));
    EXPECT_EQ(mensagem(), QStringLiteral("A quantidade informada 2,00 do produto 000002 difere da quantidade 1,00 de "
                                         "série informada."));
    EXPECT_DOUBLE_EQ(bo->QuantidadeSeriaisNota("000002"), 1.0);
    // A product without serial control is not asked.
    EXPECT_TRUE(bo->ValidarQuantidadeSeries("000001", "00000200", 5));
}

TEST_F(DevolucaoVariosPedidos, OLoteVoltaAteOQueOsPedidosBaixaramMenosOJaDevolvido)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .produto = "000003", .lote = "L1", .quantidade = 20});
    gravarEntradaDeLote(banco, {.documento = "NF1", .produto = "000003", .lote = "L2", .quantidade = 20});
    baixaDeLote("00000001", "L1", 5);
    baixaDeLote("00000002", "L1", 3);
    baixaDeLote("00000009", "L1", 4);  // another order, not on the invoice
    ASSERT_TRUE(bo->CarregarNotaVariosPedidos("01", "000123", "01"));

    // 2 of L1 already came back by return order 00000101.
    devolucao("00000101", "000003", 2);
    gravarEntradaDeLote(banco, {.documento = "0600000101", .produto = "000003", .lote = "L1", .quantidade = 2});
    // A lot entry of a return against another invoice does not count.
    gravarEntradaDeLote(banco, {.documento = "0600000555", .produto = "000003", .lote = "L1", .quantidade = 1});

    auto baixados = bo->RetornaLotesBaixados("000003");
    ASSERT_TRUE(baixados);
    EXPECT_EQ(baixados->Count(), 2);
    auto devolvidos = bo->RetornaLotesDevolvidos("000003", "L1");
    ASSERT_TRUE(devolvidos);
    EXPECT_EQ(devolvidos->Count(), 1);
    EXPECT_FALSE(bo->RetornaLotesDevolvidos("000003", "L2"));

    EXPECT_TRUE(bo->ValidarTotalLote("000003", "L1", 6));
    EXPECT_FALSE(bo->ValidarTotalLote("000003", "L1", 6.5));
    EXPECT_EQ(mensagem(), QStringLiteral("Total do lote \"L1\" informado, é maior do que o total do lote disponível "
                                         "para devolução."));
    // A lot the orders never wrote off is not measured here.
    EXPECT_TRUE(bo->ValidarTotalLote("000003", "L2", 50));

    ASSERT_TRUE(bo->LocalizarLote("000003", "L1"));
    EXPECT_EQ(bo->DataFabricacao(), QStringLiteral("01/01/2026"));
    EXPECT_EQ(bo->DataValidade(), QStringLiteral("31/01/2027"));
    EXPECT_FALSE(bo->LocalizarLote("000003", "L2"));
}

TEST_F(DevolucaoVariosPedidos, NaoCancelaANotaComDevolucoes)
{
    EXPECT_TRUE(bo->PodeCancelarNota("01", "000123"));
    devolucao("00000101", "000001", 1);
    devolucao("00000102", "000001", 1);
    EXPECT_FALSE(bo->PodeCancelarNota("01", "000123"));
    EXPECT_EQ(mensagem(), QStringLiteral("Essa nota fiscal não poderá ser cancelada, pois existe(m) pedido(s) de "
                                         "devolução \"00000101, 00000102\"."));
    EXPECT_TRUE(bo->PodeCancelarNota("02", "000123"));
    EXPECT_TRUE(bo->PodeCancelarNota("01", ""));
}

TEST_F(DevolucaoVariosPedidos, SemLeitorDeNotasAFalhaVemComOTextoDaCarga)
{
    TDevolucaoBO semNotas(cn.get());
    try {
        semNotas.CarregarNotaVariosPedidos("01", "000123", "01");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(MensagemDe(e), QStringLiteral("Erro ao buscar a nota fiscal original! Motivo: A leitura das notas "
                                                "fiscais emitidas não está disponível."));
    }
}

}  // namespace

}  // namespace teste_model_estoque_documentos_devolucao_bo_test
