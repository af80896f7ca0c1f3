// Coupons closed at a point of sale: their closing rows (ENCERRA) and items
// (VENDPDV) read as origin documents of returns.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/pdv/cupom_pdv_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_pdv_cupom_pdv_test {

namespace {

// Reads point-of-sale coupons back through TEncerraDaoImpl and TVendpdvDaoImpl and checks what the
// objects hold. SetUp opens the connection, puts branch 01 in the session and stores one product,
// one customer and one seller. The tests then add closings with encerra and item rows with
// vendpdv, both fixed to branch 01 and point of sale 0002, so the coupon number is what ties an
// item to its closing. Rows are written through banco, while the DAOs work on cn.
class CupomPdv : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The fixture owns the connection and the DAOs get a bare pointer to it, so a DAO must not
        // be used after the fixture has gone.
        cn = banco.novaConexao();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFE', 'R')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'JOAO')");
    }
    // The session is a singleton, so without this the branch set in SetUp would still be there for
    // the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // The defaults make a valid coupon: not cancelled and with FLAG 'S'. The total, the instalment
    // date and the instalment value are fixed because EncerramentoComItensESeusObjetos compares
    // them.
    void encerra(const char* Cupom, const char* Cancelado = "N", const char* Flag = "S")
    {
        banco.executar(QStringLiteral("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CODCLIENTE, CODVENDEDOR, CANCELADO, "
                                      "FLAG, TOTALVENDA, DT_PARC24, VLRPARC24) VALUES ('01', '0002', '%1', '00000001', "
                                      "'0001', '%2', '%3', 30.5, '2024-03-05', 7)")
                           .arg(QLatin1String(Cupom), QLatin1String(Cancelado), QLatin1String(Flag)));
    }
    // Product 000123 and ID_ITEM 1 are fixed, so rows of one coupon differ by Item and, when
    // given, by Grade. The stored description 'CAFE 500G' is not the product's 'CAFE', which shows
    // whose text an item returns.
    void vendpdv(const char* Cupom, const char* Item, double Quantidade, const char* Cancelado = "N",
                 const char* Cliente = "00000001", const char* Grade = "0000")
    {
        // The order of the arg calls matters: the three strings take %1 to %3 together, the number
        // then takes %4, the lowest marker left, and the last two strings take %5 and %6.
        banco.executar(QStringLiteral("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, ID_ITEM, "
                                      "QUANTIDADE, CANCELADO, CODCLIENTE, DESCRICAO) VALUES ('01', '0002', '%1', '%2', "
                                      "'000123', '%3', 1, %4, '%5', '%6', 'CAFE 500G')")
                           .arg(QLatin1String(Cupom), QLatin1String(Item), QLatin1String(Grade))
                           .arg(Quantidade)
                           .arg(QLatin1String(Cancelado), QLatin1String(Cliente)));
    }

    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(CupomPdv, EncerramentoComItensESeusObjetos)
{
    encerra("000010");
    encerra("000011");
    vendpdv("000010", "001", 2);
    vendpdv("000010", "002", 1, "N", "");
    TEncerraDaoImpl dao(cn.get());

    // With false the items are not loaded, yet the list exists and is empty. Callers can tell this
    // from a closing read with true that has no items, where the list is null.
    auto semItens = dao.RetornaEncerra(QStringLiteral("0002"), QStringLiteral("000010"), QStringLiteral("01"), false);
    ASSERT_TRUE(semItens);
    ASSERT_TRUE(semItens->GetItens());
    EXPECT_EQ(semItens->GetItens()->Count(), 0);
    EXPECT_EQ(semItens->GetTotalvenda(), 30.5);
    EXPECT_EQ(semItens->GetVlrparc24(), 7);
    EXPECT_EQ(semItens->GetDt_parc24().date(), QDate(2024, 3, 5));
    ASSERT_TRUE(semItens->GetCliente() && semItens->GetVendedor() && semItens->GetFilial());
    EXPECT_EQ(semItens->GetCliente()->GetNome(), QStringLiteral("MARIA"));
    EXPECT_EQ(semItens->GetVendedor()->GetNome(), QStringLiteral("JOAO"));
    ASSERT_TRUE(semItens->GetFilialDav());  // no DAV branch: the empty object stays

    auto comItens = dao.RetornaEncerra(QStringLiteral("0002"), QStringLiteral("000010"), QStringLiteral("01"), true);
    ASSERT_TRUE(comItens && comItens->GetItens());
    ASSERT_EQ(comItens->GetItens()->Count(), 2);
    // The order of the list is not assumed. There are two items, so if the first is not 002 the
    // second must be.
    TVendpdv* semCliente = comItens->GetItens()->Get(0)->GetItem() == QLatin1String("002") ? comItens->GetItens()->Get(0)
                                                                                           : comItens->GetItens()->Get(1);
    // An empty customer code still gives a customer object, with an empty code, so callers need no
    // null test here.
    ASSERT_TRUE(semCliente->GetCliente());
    EXPECT_TRUE(semCliente->GetCliente()->GetCodcliente().isEmpty());
    // The row stores 000123, but the item's own code field stays empty; the code is reached
    // through GetProduto.
    EXPECT_TRUE(semCliente->GetCodprod().isEmpty());
    EXPECT_TRUE(semCliente->GetTotalizadoricms().isEmpty());
    EXPECT_EQ(semCliente->GetProduto()->GetCodprod(), QStringLiteral("000123"));

    // A closing without item rows has no list at all.
    auto vazio = dao.RetornaEncerra(QStringLiteral("0002"), QStringLiteral("000011"), QStringLiteral("01"), true);
    ASSERT_TRUE(vazio);
    EXPECT_FALSE(vazio->GetItens());
    EXPECT_FALSE(dao.RetornaEncerra(QStringLiteral("0002"), QStringLiteral("000099"), QStringLiteral("01"), true));
}

TEST_F(CupomPdv, CupomExisteSoValidoFechadoEComItemAtivo)
{
    // The first case is the valid coupon, and each later one changes a single mark from it, so a
    // wrong result points at one condition.
    struct Caso {
        const char* nome;
        const char* cancelado;
        const char* flag;
        const char* itemCancelado;
        bool existe;
    } casos[] = {{"válido", "N", "S", "N", true},
                 {"cupom cancelado", "S", "S", "N", false},
                 {"não fechado", "N", "N", "N", false},
                 {"itens cancelados", "N", "S", "S", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case writes the same coupon and item numbers again, so the rows of the previous
        // case have to go first.
        banco.executar("DELETE FROM ENCERRA");
        banco.executar("DELETE FROM VENDPDV");
        encerra("000010", c.cancelado, c.flag);
        vendpdv("000010", "001", 2, c.itemCancelado);
        TEncerraDaoImpl dao(cn.get());
        EXPECT_EQ(dao.ExisteCupom(QStringLiteral("000010"), QStringLiteral("01"), QStringLiteral("000123"),
                                  QStringLiteral("0000"), QStringLiteral("0002"), {}),
                  c.existe);
    }
}

TEST_F(CupomPdv, ProdutoSemGradeTestaSoOCupomEQuantidadeSomaItensAtivos)
{
    encerra("000010");
    vendpdv("000010", "001", 2);
    vendpdv("000010", "002", 3);
    // Neither this cancelled item nor the next one, of grade 0001, may enter the sum for grade
    // 0000: 2 + 3 = 5, not 9 or 10.
    vendpdv("000010", "003", 4, "S");
    vendpdv("000010", "004", 5, "N", "00000001", "0001");
    TEncerraDaoImpl dao(cn.get());
    const QString cupom = QStringLiteral("000010"), emp = QStringLiteral("01"), pdv = QStringLiteral("0002");
    // Product 999999 is not in the coupon. With an empty grade the product is not tested and the
    // coupon alone decides; with grade 0000 the item must exist, so the next call fails.
    EXPECT_TRUE(dao.ExisteCupom(cupom, emp, QStringLiteral("999999"), {}, pdv, {}));
    EXPECT_FALSE(dao.ExisteCupom(cupom, emp, QStringLiteral("999999"), QStringLiteral("0000"), pdv, {}));
    EXPECT_EQ(dao.RetornaQuantidadeCupom(cupom, emp, QStringLiteral("000123"), QStringLiteral("0000"), pdv), 5);
    EXPECT_EQ(dao.RetornaQuantidadeCupom(cupom, emp, QStringLiteral("999999"), QStringLiteral("0000"), pdv), 0);
}

TEST_F(CupomPdv, ItemPorCondicao)
{
    vendpdv("000010", "001", 2);
    vendpdv("000010", "002", 3);
    TVendpdvDaoImpl dao(cn.get());
    // This condition comes without the word "where" and binds its value by name.
    auto item = dao.RetornaItem(TCondicaoSQL(QStringLiteral("ITEM = :ITEM"), {{QStringLiteral("ITEM"), QStringLiteral("002")}}));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetQuantidade(), 3);
    EXPECT_EQ(item->GetDescricao(), QStringLiteral("CAFE 500G"));
    EXPECT_FALSE(dao.RetornaItens(TCondicaoSQL(QStringLiteral("where ITEM = '009'"))));
    // An empty condition filters nothing, so both rows come back, although no closing was stored
    // for their coupon.
    auto todos = dao.RetornaItens({});
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 2);
}

}  // namespace teste_model_fiscal_pdv_cupom_pdv_test
