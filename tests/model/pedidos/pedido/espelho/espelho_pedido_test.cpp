// The DAV mirror rows (ESPELHOPEDIDOC, ESPELHOPEDIDOI) against a real
// database: their digests checked against MD5 computed here from the text
// the layouts must produce, and how each operation inserts, updates or
// deletes them inside the caller's transaction.
#include "core/db/sql_connection.h"
#include "model/pedidos/pedido/espelho/espelho_pedido_bo.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/falha.h"
#include "support/venda_dav_teste.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace teste_model_pedidos_pedido_espelho_espelho_pedido_test {

namespace {

// MD5 as the mirrors store it, of bytes written out by hand (Windows-1252).
QString md5(const QByteArray& Texto)
{
    return QString::fromLatin1(QCryptographicHash::hash(Texto, QCryptographicHash::Md5).toHex().toUpper());
}

class EspelhoPedido : public TesteComBanco {
protected:
    void SetUp() override
    {
        vendaDav::gravarCliente(banco);
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, TIPOPROD, ALIQICMSREG00) "
                       "VALUES ('000123', 'CAFÉ', 'REF-1', 'R', 18)");
        cn = banco.novaConexao();

        vendaDav::iniciar(venda, QStringLiteral("2026000000123"));
        venda.vCabecalho->SetTotalpedido(1234.5);

        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(QStringLiteral("000123"));
        produto->SetReferencia(QStringLiteral("REF-1"));
        produto->SetDescricao(QStringLiteral("DESCRIÇÃO EM MEMÓRIA"));
        produto->SetTipoprod(QStringLiteral("R"));
        produto->SetAliqicmsreg00(18);
        item.SetProduto(produto);
        item.SetVenda(&venda);
        item.SetDt_Inclusao(QDateTime(QDate(2026, 3, 5), QTime(10, 21)));
        item.SetSequencial(2);
        item.SetQuantidade(2.5);
        item.SetUnidade(QStringLiteral("UN"));
        item.SetPrecoVenda(10);
        item.SetDesconto(0.5);
        item.SetAcrescimo(0.3);

        pedidoi.SetCodempresa(QStringLiteral("01"));
        pedidoi.SetTipopedido(QStringLiteral("55"));
        pedidoi.SetCodpedido(QStringLiteral("00000042"));
        pedidoi.SetCodprod(QStringLiteral("000123"));
        pedidoi.SetCodgrade(QStringLiteral("0000"));
        pedidoi.SetSequencia(7);
        pedidoi.SetCancelado(QStringLiteral("N"));
    }
    void TearDown() override { TItemBO::destruirInstancia(); }

    QVariant md5Cabecalho() const
    {
        return banco.valor("SELECT MD5 FROM ESPELHOPEDIDOC WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '55' "
                           "AND CODPEDIDO = '00000042'");
    }
    QVariant md5Item() const
    {
        return banco.valor("SELECT MD5 FROM ESPELHOPEDIDOI WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '55' "
                           "AND CODPEDIDO = '00000042' AND CODPROD = '000123' AND CODGRADE = '0000' AND SEQUENCIA = 7");
    }

    std::unique_ptr<TSQLConnection> cn;
    TVenda venda;
    TItem item;
    TPedidoi pedidoi;
};

}  // namespace

TEST_F(EspelhoPedido, CabecalhoGuardaOResumoDoSeuLeiauteEMudaComOCliente)
{
    TEspelhoPedidoBO bo(cn.get());
    bo.AtualizaEspelhoPedidoC(venda, 1);

    // Blank COO and coupon numbers are 0, right-aligned in 6 and 3 places.
    const QByteArray leiaute = "Numero COO:      0\r\n"
                               "Numero COODAV: 2026000000123\r\n"
                               "Numero ECF:   0\r\n"
                               "Cliente: JOS\xC9 DA SILVA\r\n"
                               "CNPJ Cliente: 12345678901\r\n"
                               "Numero DAV: 2026000000123\r\n"
                               "Data DAV: 05/03/2026\r\n"
                               "Valor DAV: 1234,50\r\n";
    EXPECT_EQ(md5Cabecalho().toString(), md5(leiaute));
    EXPECT_EQ(banco.valor("SELECT CODCLIENTE FROM ESPELHOPEDIDOC").toString(), QStringLiteral("00000001"));

    // The customer is read again: renaming it changes the digest although
    // the header did not change.
    banco.executar("UPDATE CLIENTE SET NOME = 'JOSE DA SILVA' WHERE CODCLIENTE = '00000001'");
    bo.AtualizaEspelhoPedidoC(venda, 2);
    EXPECT_EQ(md5Cabecalho().toString(), md5(QByteArray(leiaute).replace("JOS\xC9", "JOSE")));

    bo.AtualizaEspelhoPedidoC(venda, 3);
    EXPECT_TRUE(md5Cabecalho().isNull());
}

TEST_F(EspelhoPedido, ItemGuardaOResumoDoSeuLeiauteEAOperacaoDecideAGravacao)
{
    TEspelhoPedidoBO bo(cn.get());
    bo.AtualizaEspelhoPedidoI(pedidoi, item, 1);

    // The description comes from the product table; the surcharge is not
    // multiplied, the discount is; the net total is the item's own.
    const QByteArray leiaute = "DAV: 2026000000123\r\n"
                               "Data Inclusao: 05/03/2026\r\n"
                               "Numero do Item:   2\r\n"
                               "CodProd: 000123\r\n"
                               "Refer\xEAncia: REF-1\r\n"
                               "Descricao: CAF\xC9\r\n"
                               "Quantidade: 2,500\r\n"
                               "Unidade: UN\r\n"
                               "Valor Unit\xE1rio: 10,00\r\n"
                               "Desconto: 1,25\r\n"
                               "Acr\xE9scimo: 0,30\r\n"
                               "Total L\xEDquido: 24,05\r\n"
                               "Totalizador Parcial: T\r\n"
                               "Cancelado: N\r\n";
    EXPECT_EQ(md5Item().toString(), md5(leiaute));

    // Operation 1 on an item whose mirror exists updates it.
    item.SetQuantidade(3);
    ASSERT_NO_THROW(bo.AtualizaEspelhoPedidoI(pedidoi, item, 1));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ESPELHOPEDIDOI").toInt(), 1);
    EXPECT_NE(md5Item().toString(), md5(leiaute));

    // Any operation but 1, 2 and 4 leaves the row; 4 deletes it.
    bo.AtualizaEspelhoPedidoI(pedidoi, item, 3);
    EXPECT_FALSE(md5Item().isNull());
    bo.AtualizaEspelhoPedidoI(pedidoi, item, 4);
    EXPECT_TRUE(md5Item().isNull());
}

TEST_F(EspelhoPedido, FalhasDizemATabelaEOsEspelhosSeguemATransacaoDoChamador)
{
    TEspelhoPedidoBO bo(cn.get());
    bo.AtualizaEspelhoPedidoC(venda, 1);
    const QString texto = falha([&] { bo.AtualizaEspelhoPedidoC(venda, 1); });
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Houve um problema ao atualizar a tabela \"EspelhoPedidoC\".\r"
                                                "Ocorreu um erro ao tentar inserir os dados da "
                                                "TEspelhopedidocDaoImpl.\rMotivo: ")))
        << texto.toStdString();

    // A non-numeric COO number cannot be laid out.
    venda.vCabecalho->SetCoodavimpfiscal(QStringLiteral("X1"));
    EXPECT_TRUE(falha([&] { bo.AtualizaEspelhoPedidoC(venda, 2); })
                    .contains(QStringLiteral("Houve um problema na geração do layout do MD5 da EspelhoPedidoC.\r")));
    venda.vCabecalho->SetCoodavimpfiscal({});

    // Written in the caller's transaction, gone with its rollback.
    cn->StartTransaction({});
    bo.AtualizaEspelhoPedidoI(pedidoi, item, 1);
    bo.AtualizaEspelhoPedidoC(venda, 3);
    ASSERT_TRUE(cn->InTransaction());
    cn->Rollback({});
    EXPECT_TRUE(md5Item().isNull());
    EXPECT_FALSE(md5Cabecalho().isNull());
}

}  // namespace teste_model_pedidos_pedido_espelho_espelho_pedido_test
