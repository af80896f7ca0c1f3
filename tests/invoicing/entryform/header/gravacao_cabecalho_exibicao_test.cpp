#include "gravacao_cabecalho_fixture.h"

#include "core/db/sql_query.h"
#include "invoicing/entryform/engine/consultas_dig_em_nf.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_gravacao_cabecalho_exibicao_test {

using ::testing::ElementsAre;

namespace {

using digEmNf::CodPedido;

class ExibicaoCabecalho : public GravacaoCabecalhoTeste {
protected:
    void item(int Id, const char* Tipo, const char* Cancelado)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                      "CODCLIENTE, ID_ITEM, CANCELADO) VALUES ('01', '%1', '00000150', '00001', "
                                      "'0000', '00000001', %2, '%3')")
                           .arg(QLatin1String(Tipo))
                           .arg(Id)
                           .arg(QLatin1String(Cancelado)));
    }
    bool mostrar(const char* Pedido)
    {
        const bool achou = gravacao().FMontaSqlPedidoC("1", "51", CodPedido(QString::fromLatin1(Pedido)));
        if (achou)
            gravacao().PMostraDadosCab();
        return achou;
    }
};

// The item query narrows by each given argument in a fixed order and always
// leaves cancelled items out; the values only ever go in as parameters.
TEST(CondicoesDigEmNf, ItensSoComOsArgumentosDados)
{
    digEmNf::FiltroPedidoI filtro;
    filtro.CodEmpresa = QStringLiteral("1");
    filtro.TipoPedido = QStringLiteral("51");
    const TCondicaoSQL c = digEmNf::CondicaoPedidoI(filtro);
    EXPECT_EQ(c.Texto, QStringLiteral("WHERE PEDIDOI.CODEMPRESA = :PCODEMPRESA AND PEDIDOI.TIPOPEDIDO = :PTIPOPEDIDO "
                                      "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"));
    ASSERT_EQ(c.Parametros.size(), 2);
    EXPECT_EQ(c.Parametros[0].second.toString(), QStringLiteral("01"));

    const TCondicaoSQL todos = digEmNf::CondicaoPedidoI({QStringLiteral("01"), QStringLiteral("51"),
                                                          CodPedido(QStringLiteral("1' OR '1'='1")),
                                                          digEmNf::CodCliente(QStringLiteral("00000001")),
                                                          digEmNf::CodProd(QStringLiteral("00001")),
                                                          digEmNf::CodGrade(QStringLiteral("0000")), digEmNf::IdItem(0),
                                                          digEmNf::CodProd(QStringLiteral("00009"))});
    EXPECT_EQ(todos.Texto,
              QStringLiteral("WHERE PEDIDOI.CODEMPRESA = :PCODEMPRESA AND PEDIDOI.TIPOPEDIDO = :PTIPOPEDIDO "
                             "AND PEDIDOI.CODPEDIDO = :PCODPEDIDO AND PEDIDOI.CODCLIENTE = :PCODCLIENTE "
                             "AND PEDIDOI.CODPROD = :PCODPROD AND PEDIDOI.CODGRADE = :PCODGRADE "
                             "AND PEDIDOI.CODPRODAGRUPADO = :PCodProdAgrupado "
                             "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"));
    EXPECT_EQ(todos.Parametros[2].second.toString(), QStringLiteral("1' OR '1'='1"));
}

// With only branch and type every not-cancelled item of that type in the
// branch comes back.
TEST_F(ExibicaoCabecalho, ItensDaFilialEDoTipoSemOsCancelados)
{
    item(1, "51", "N");
    item(2, "51", "S");
    item(3, "51", "N");
    item(4, "55", "N");
    EXPECT_TRUE(gravacao().FMontaSqlPedidoI("01", "51", {}, {}, {}, {}));
    ASSERT_EQ(motor->PedidoI().size(), 2);
    EXPECT_EQ(motor->PedidoI()[0].GetId_Item(), 1);
    EXPECT_EQ(motor->PedidoI()[1].GetId_Item(), 3);
    EXPECT_FALSE(gravacao().FMontaSqlPedidoI("01", "51", CodPedido(QStringLiteral("00000150")), {}, {}, {}, nullptr,
                                             {}, digEmNf::IdItem(2)));
}

// A voided order is not found by the header query.
TEST_F(ExibicaoCabecalho, PedidoAnuladoNaoEAchado)
{
    banco.executar("UPDATE PEDIDOC SET FATURADO = 'X'");
    EXPECT_FALSE(mostrar("00000150"));
    EXPECT_FALSE(motor->PedidoC().has_value());
}

// The shown order fills the header; one with no observation lines shows an
// empty observation even after a document that had one; the billed label
// follows the order.
TEST_F(ExibicaoCabecalho, MostraOPedidoSemObservacaoDoAnterior)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, OBSERVACAO1, "
                   "FATURADO) VALUES ('01', '51', '00000149', '00000001', '007', 'ENTREGAR CEDO', 'N')");
    banco.executar("UPDATE PEDIDOC SET CODCLIENTE = '00000001', CODOPER = '007', CODVENDEDOR = '0012', "
                   "FATURADO = 'S' WHERE CODPEDIDO = '00000150'");
    ASSERT_TRUE(mostrar("00000149"));
    EXPECT_EQ(visao.Texto("Observacao"), QStringLiteral("ENTREGAR CEDO"));
    EXPECT_EQ(visao.Texto("lblFaturado"), QStringLiteral("Não Faturado"));

    ASSERT_TRUE(mostrar("00000150"));
    EXPECT_EQ(visao.Texto("Observacao"), QString());
    EXPECT_EQ(motor->GravacaoCab().Observacoes()[0], QString());
    EXPECT_EQ(visao.Texto("CodPedido"), QStringLiteral("00000150"));
    EXPECT_EQ(visao.Texto("MostraCliente"), QStringLiteral("MARIA"));
    EXPECT_EQ(visao.Texto("MostraOperacao"), QStringLiteral("VENDA"));
    EXPECT_EQ(visao.Texto("CodVendedor"), QStringLiteral("0012"));
    EXPECT_EQ(visao.Texto("lblFaturado"), QStringLiteral("Faturado"));
    EXPECT_FALSE(visao.Habilitado("CodCliente"));
    EXPECT_EQ(banco.valor("SELECT USADOPOR FROM PEDIDOC WHERE CODPEDIDO = '00000150'").toString().trimmed(),
              QStringLiteral("JOAO"));
}

// An order another user holds is not shown: the clerk is told who holds it
// and the header is left.
TEST_F(ExibicaoCabecalho, PedidoEmUsoPorOutroUsuarioNaoEMostrado)
{
    banco.executar("UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = 'ANA', USUARIO = 'ANA', "
                   "OBSERVACAO1 = 'X'");
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("A"));
    ASSERT_TRUE(mostrar("00000150"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O pedido selecionado está em uso pelo usuário ANA.\rA operação será cancelada.")));
    EXPECT_EQ(visao.Texto("Observacao"), QString());
    EXPECT_EQ(motor->Quadro().OpcaoCab(), QString());
    EXPECT_FALSE(motor->Quadro().PedidoSelecionado());
    EXPECT_FALSE(visao.Habilitado("CodPedido"));
}

// A reversed order can be consulted but neither altered nor opened to its
// items.
TEST_F(ExibicaoCabecalho, PedidoEstornadoNaoVaiAosItens)
{
    banco.executar("INSERT INTO PEDIDOESTORNO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', '00000150')");
    ASSERT_TRUE(mostrar("00000150"));
    EXPECT_TRUE(motor->GravacaoCab().ItensDaOrigem());
    EXPECT_FALSE(visao.Habilitado("BtDown"));
    EXPECT_FALSE(visao.Habilitado("BtAltCab"));
}

// Clearing the header empties it and frees the clerk's orders, while the
// form's connection stays open for what follows.
TEST_F(ExibicaoCabecalho, LimparCabecalhoLiberaPedidosEMantemAConexao)
{
    ASSERT_TRUE(mostrar("00000150"));
    ASSERT_EQ(banco.valor("SELECT REGISTROEMUSO FROM PEDIDOC").toString(), QStringLiteral("S"));
    gravacao().PCamposLimpaCab();
    EXPECT_EQ(visao.Texto("CodPedido"), QString());
    EXPECT_EQ(visao.Texto("CodCliente"), QString());
    EXPECT_EQ(banco.valor("SELECT REGISTROEMUSO FROM PEDIDOC").toString(), QStringLiteral("N"));
    EXPECT_TRUE(cn->Connected());
    EXPECT_TRUE(gravacao().FMontaSqlPedidoC("01", "51", CodPedido(QStringLiteral("00000150"))));
}

// The shown document's sale is the tax engine's model of it; a cleared
// header leaves none.
TEST_F(ExibicaoCabecalho, MostrarCarregaAVendaDoDocumento)
{
    ASSERT_TRUE(mostrar("00000150"));
    ASSERT_TRUE(motor->VendaNF().VendaAtual());
    EXPECT_EQ(motor->VendaNF().VendaAtual()->vCabecalho->GetCodpedido(), QStringLiteral("00000150"));
    gravacao().PCamposLimpaCab();
    EXPECT_FALSE(motor->VendaNF().VendaAtual());
}

}  // namespace

namespace {

// The walk-in client of the billing parameters shows as "CLIENTE AVULSO".
TEST_F(ExibicaoCabecalho, ClienteAvulso)
{
    banco.executar("UPDATE PARAFAT SET GERANFCLIENTEAV = 'S', CLIENTEAV = '00000001'");
    ASSERT_TRUE(mostrar("00000150"));
    EXPECT_EQ(visao.Texto("MostraCliente"), QStringLiteral("CLIENTE AVULSO"));
}

// A document naming a stored quote of its branch is one imported from it;
// one whose quote is gone, or that names none, is not.
TEST_F(ExibicaoCabecalho, DocumentoDeOrcamentoGuardado)
{
    banco.executar("UPDATE PEDIDOC SET CODORC = '00000050', CODEMPRESAORC = '01' WHERE CODPEDIDO = '00000150'");
    ASSERT_TRUE(mostrar("00000150"));
    EXPECT_FALSE(motor->Importacao().OrcamentoImportado());
    banco.executar("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE) VALUES ('01', '00000050', '00000001')");
    ASSERT_TRUE(mostrar("00000150"));
    EXPECT_TRUE(motor->Importacao().OrcamentoImportado());
    banco.executar("UPDATE PEDIDOC SET CODORC = NULL WHERE CODPEDIDO = '00000150'");
    ASSERT_TRUE(mostrar("00000150"));
    EXPECT_FALSE(motor->Importacao().OrcamentoImportado());
}

// A delivery of a future-delivery sale may not go to its items until it
// is billed.
TEST_F(ExibicaoCabecalho, RemessaDeEntregaFuturaNaoVaiAosItens)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, FATURAMENTOENTREGAFUTURA) "
                   "VALUES ('050', 'REMESSA', '2', 'S', 2)");
    banco.executar("UPDATE PEDIDOC SET CODOPER = '050'");
    ASSERT_TRUE(mostrar("00000150"));
    EXPECT_TRUE(motor->GravacaoCab().ItensDaOrigem());
    EXPECT_FALSE(visao.Habilitado("BtDown"));

    banco.executar("UPDATE PEDIDOC SET FATURADO = 'S'");
    ASSERT_TRUE(mostrar("00000150"));
    EXPECT_FALSE(motor->GravacaoCab().ItensDaOrigem());
    EXPECT_TRUE(visao.Habilitado("BtDown"));
}

}  // namespace

namespace {

// The shown total is the items' value after the header discount; a billed
// order whose operation relieves ICMS shows it without the relieved amount.
TEST_F(ExibicaoCabecalho, TotalSemOIcmsDesonerado)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, GERAICMSDESONERADO) "
                   "VALUES ('060', 'VENDA DESONERADA', '2', 'S', 1)");
    banco.executar("UPDATE PEDIDOC SET CODOPER = '060', DESCONTOVLR = 10, FATURADO = 'N'");
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, CODCLIENTE, ID_ITEM, "
                   "QUANTIDADE, PRECOUNIT, CANCELADO) VALUES ('01', '51', '00000150', '00001', '0000', '00000001', 1, "
                   "2, 55, 'N')");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODPEDIDO, TIPOPEDIDO, CANCELADO) "
                   "VALUES ('01', '00000301', '1', '00000001', '00000150', '51', 'N')");
    banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, CODPEDIDO, ID_ITEM, ICMSDESONERADO, "
                   "VLRICMSDESONERADO) VALUES ('01', '00000301', '1', '00001', '0000', '00000150', 1, 1, 12.5)");
    ASSERT_TRUE(mostrar("00000150"));
    EXPECT_EQ(visao.Texto("ValorTotal"), QStringLiteral("100,00"));

    banco.executar("UPDATE PEDIDOC SET FATURADO = 'S'");
    ASSERT_TRUE(mostrar("00000150"));
    EXPECT_EQ(visao.Texto("ValorTotal"), QStringLiteral("87,50"));
    EXPECT_EQ(visao.Painel(2), QStringLiteral("Número NF-e: 00000301/Série: 01"));
}

// The closing issuing form hands the order back: its header is read again
// and shown with its billed label.
TEST_F(ExibicaoCabecalho, OFormularioDeFaturamentoDevolveOPedido)
{
    banco.executar("UPDATE PEDIDOC SET FATURADO = 'S' WHERE CODPEDIDO = '00000150'");
    motor->Entrada().RetornaAoCabecalho(QStringLiteral("00000150"));
    EXPECT_EQ(visao.Texto("CodPedido"), QStringLiteral("00000150"));
    EXPECT_EQ(visao.Texto("lblFaturado"), QStringLiteral("Faturado"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_gravacao_cabecalho_exibicao_test
