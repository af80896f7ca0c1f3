// SAT coupons (CFESATC, CFESATI) read as origin documents of returns, and
// the NFC-e complement (COMPLNFCE) looked up by its typed series.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/pdv/cfesat_dao.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/fiscal/complementos/complnfce_dao.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_pdv_cupom_sat_test {

namespace {

// Checks how SAT coupons and their items are found, summed and offered as origins of returns, and
// how an NFC-e complement is found by series. A coupon has two numbers here, and the tests turn on
// which one a lookup takes. The helper cupom stores the header and its order, item hangs rows on
// the internal number, and devolvido points a return at the number of the device. SetUp supplies
// the session branch, products, customer and operation that these rows refer to.
class CupomSat : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFE', 'R')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000124', 'ACUCAR', 'R')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO) VALUES ('500', 'V')");
    }
    // Drops the session singleton so that branch 01 does not reach the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // A coupon of device "SAT0001" whose internal number differs from the
    // number the device gave it.
    void cupom(const char* Interno, const char* NumSat, const char* Cancelado = "N",
               const char* Cliente = "00000001")
    {
        // The internal number fills two columns, NUMCUPOMINTERNO and CODPEDIDO, because %1 stands
        // in both places. That makes it the link between the coupon and its order.
        banco.executar(QStringLiteral("INSERT INTO CFESATC (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO, NUMCUPOMSAT, "
                                      "CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CANCELADO, DT_EMISSAO, TOTALCUPOM) VALUES "
                                      "('01', 'SAT0001', '%1', '%2', '%1', '56', '%3', '%4', '2024-03-05', 12.5)")
                           .arg(QLatin1String(Interno), QLatin1String(NumSat), QLatin1String(Cliente),
                                QLatin1String(Cancelado)));
        // The order carries operation 500, which SetUp stored with TPOPERACAO 'V'.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODOPER) "
                                      "VALUES ('01', '56', '%1', '1', '500')")
                           .arg(QLatin1String(Interno)));
    }
    void item(const char* Interno, const char* Item, const char* Produto, double Quantidade)
    {
        // The markers are out of order in the text, %3 before %2, but arg fills them by number, so
        // Item still lands in ITEM and Produto in CODPROD. The price 2.5 and the kit sequence 7
        // are fixed because ItensComSeuProduto reads them back.
        banco.executar(QStringLiteral("INSERT INTO CFESATI (CODEMPRESA, NUMCUPOMINTERNO, CODPROD, CODGRADE, ITEM, "
                                      "QUANTIDADE, PRECOUNIT, IDSEQKIT) VALUES ('01', '%1', '%3', '0000', '%2', %4, 2.5, 7)")
                           .arg(QLatin1String(Interno), QLatin1String(Item), QLatin1String(Produto))
                           .arg(Quantidade));
    }
    // The return refers to the coupon by device number, device series and type 'ST', not by the
    // internal number. Product 000123 and origin item 1 are fixed, so it suits coupons with that
    // single item.
    void devolvido(const char* NumSat, const char* Pedido, int Sequencia, double Quantidade)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, "
                                      "COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', '51', "
                                      "'%2', '000123', '0000', %3, 1, '1', 'P', '%1', 'SAT0001', 'ST', 1, %4)")
                           .arg(QLatin1String(NumSat), QLatin1String(Pedido))
                           .arg(Sequencia)
                           .arg(Quantidade));
    }

    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

// The columns carry the table name CFESATC, and cancelled coupons are left out by this condition
// itself.
const TCondicaoSQL kGrupoCupons(QStringLiteral("CFESATC.CODEMPRESA = :CODEMPRESA AND CFESATC.CANCELADO <> 'S'"),
                                 {{QStringLiteral("CODEMPRESA"), QStringLiteral("01")}});

}  // namespace

TEST_F(CupomSat, ExisteCupomPeloNumeroDoSat)
{
    cupom("00000010", "900010");
    item("00000010", "001", "000123", 2);
    // The cancelled coupon gets an item like the valid one, so a refusal cannot come from a
    // missing item.
    cupom("00000011", "900011", "S");
    item("00000011", "001", "000123", 2);
    TCfesatcDao dao(cn.get());
    // The item is tested when both product and grade are given; if either is empty, the coupon
    // alone decides. The customer counts unless qualquerCliente is true, and that flag does not
    // bring back a cancelled coupon.
    struct Caso {
        const char* nome;
        const char* numSat;
        const char* produto;
        const char* grade;
        const char* cliente;
        bool qualquerCliente;
        bool existe;
    } casos[] = {
        {"cupom e item", "900010", "000123", "0000", "00000001", false, true},
        {"o número interno não serve", "00000010", "000123", "0000", "00000001", false, false},
        {"produto fora do cupom", "900010", "000124", "0000", "00000001", false, false},
        {"produto sem grade: só o cupom", "900010", "000124", "", "00000001", false, true},
        {"grade sem produto: só o cupom", "900010", "", "0000", "00000001", false, true},
        {"outro cliente", "900010", "000123", "0000", "00000002", false, false},
        {"qualquer cliente", "900010", "000123", "0000", "00000002", true, true},
        {"cupom cancelado", "900011", "000123", "0000", "00000001", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The lookup takes the device's number, 900010; the internal 00000010 finds nothing.
        // RetornaQuantidadeCupom works the other way round.
        EXPECT_EQ(dao.ExisteCupom(QLatin1String(c.numSat), QStringLiteral("SAT0001"), QLatin1String(c.produto),
                                  QLatin1String(c.grade), QStringLiteral("01"), QLatin1String(c.cliente),
                                  c.qualquerCliente),
                  c.existe);
    }
}

TEST_F(CupomSat, QuantidadeDoCupomPeloNumeroInterno)
{
    cupom("00000010", "900010");
    item("00000010", "001", "000123", 2);
    item("00000010", "002", "000123", 1.5);
    // The 9 units belong to another product and must stay out of the sum, which is 2 + 1.5 = 3.5.
    item("00000010", "003", "000124", 9);
    TCfesatcDao dao(cn.get());
    // Fixes the device, product, grade and branch, so the calls below differ by coupon number and
    // customer rule.
    const auto quantidade = [&](const char* Cupom, const char* Cliente, bool Qualquer) {
        return dao.RetornaQuantidadeCupom(QLatin1String(Cupom), QStringLiteral("SAT0001"), QStringLiteral("000123"),
                                          QStringLiteral("0000"), QStringLiteral("01"), QLatin1String(Cliente),
                                          Qualquer);
    };
    EXPECT_DOUBLE_EQ(quantidade("00000010", "00000001", false), 3.5);
    EXPECT_DOUBLE_EQ(quantidade("900010", "00000001", false), 0);  // the SAT number finds nothing here
    // A customer who does not match gives 0, not an error; the next call ignores the customer and
    // gets 3.5 again.
    EXPECT_DOUBLE_EQ(quantidade("00000010", "00000002", false), 0);
    EXPECT_DOUBLE_EQ(quantidade("00000010", "00000002", true), 3.5);
}

TEST_F(CupomSat, CupomLidoComSerieENumeroInternoAparados)
{
    // A number of four characters is shorter than those of the other tests, so padding left on by
    // the read would show in the comparison with "0010" below.
    cupom("0010", "900010");
    TCfesatcDao dao(cn.get());
    auto c = dao.RetornaCupom(QStringLiteral("01"), QStringLiteral("SAT0001"), QStringLiteral("900010"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetNumeroserie(), QStringLiteral("SAT0001"));
    EXPECT_EQ(c->GetNumcupominterno(), QStringLiteral("0010"));
    EXPECT_EQ(c->GetNumCupomSAT(), QStringLiteral("900010"));
    EXPECT_EQ(c->GetCodcliente(), QStringLiteral("00000001"));
    EXPECT_EQ(c->GetDt_emissao().date(), QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(c->GetTotalcupom(), 12.5);
    // The coupon is read by the device's number, so its internal number gives null.
    EXPECT_FALSE(dao.RetornaCupom(QStringLiteral("01"), QStringLiteral("SAT0001"), QStringLiteral("0010")));
}

TEST_F(CupomSat, DocumentosDeOrigemSoComSaldo)
{
    TCfesatcDao dao(cn.get());
    // With no coupon to offer the result is null, not an empty list.
    EXPECT_FALSE(dao.RetornaDocumentosOrigem(kGrupoCupons));

    cupom("00000010", "900010");  // wholly returned
    item("00000010", "001", "000123", 2);
    devolvido("900010", "00000100", 1, 2);
    cupom("00000011", "900011");  // wholly returned in two rows of the return
    item("00000011", "001", "000123", 3);
    // Neither row covers the 3 units sold. The rows of a return have to be added up, 1.5 + 1.5 =
    // 3, before the coupon counts as wholly returned.
    devolvido("900011", "00000101", 1, 1.5);
    devolvido("900011", "00000101", 2, 1.5);
    cupom("00000012", "900012");  // nothing returned
    item("00000012", "001", "000123", 2);

    auto docs = dao.RetornaDocumentosOrigem(kGrupoCupons);
    ASSERT_TRUE(docs);
    // The balances are 2 - 2 = 0, 3 - 3 = 0 and 2 - 0 = 2, so 900012 is left.
    ASSERT_EQ(docs->Count(), 1);
    // The reference points into docs, which has to stay alive while it is used.
    const TDocumentoOrigem& d = *docs->GetItem(0);
    EXPECT_EQ(d.GetTipopedido(), QStringLiteral("56"));
    EXPECT_EQ(d.GetDescricao(), QStringLiteral("CF-e/SAT"));
    // The order code is the internal number, while the document and coupon fields both show the
    // number of the device.
    EXPECT_EQ(d.GetCodpedido(), QStringLiteral("00000012"));
    EXPECT_EQ(d.GetDocumento(), QStringLiteral("900012"));
    EXPECT_EQ(d.GetCupom(), QStringLiteral("900012"));
    // The series is compared after trimming, so padding in the origin document is accepted here,
    // unlike in the coupon read above.
    EXPECT_EQ(d.GetSerie().trimmed(), QStringLiteral("SAT0001"));
    EXPECT_EQ(d.GetNomecliente(), QStringLiteral("MARIA"));
    EXPECT_EQ(d.GetData().date(), QDate(2024, 3, 5));
    EXPECT_EQ(d.GetTipoDocumentoPedido(), tiposPedido::tdSAT);
}

TEST_F(CupomSat, ItensComSeuProduto)
{
    // No coupon header is stored: items are read from their own table, each with its product
    // object filled.
    item("00000010", "001", "000123", 2);
    item("00000010", "002", "000124", 1);
    TCfesatiDao dao(cn.get());
    // ORDER BY makes the positions used below certain: index 0 is item 001 and index 1 is item
    // 002.
    const TCondicaoSQL doCupom(QStringLiteral("WHERE NUMCUPOMINTERNO = :CUPOM ORDER BY ITEM"),
                               {{QStringLiteral("CUPOM"), QStringLiteral("00000010")}});
    auto itens = dao.RetornaItens(doCupom);
    ASSERT_TRUE(itens);
    ASSERT_EQ(itens->Count(), 2);
    EXPECT_EQ(itens->Get(1)->GetProduto()->GetDescricao(), QStringLiteral("ACUCAR"));
    EXPECT_EQ(itens->Get(0)->GetIdSeqKit(), 7);

    // RetornaItem takes a condition without the word WHERE here and one with it further down,
    // where no row matches and the result is null.
    auto um = dao.RetornaItem(TCondicaoSQL(QStringLiteral("ITEM = :ITEM"), {{QStringLiteral("ITEM"), QStringLiteral("001")}}));
    ASSERT_TRUE(um);
    EXPECT_EQ(um->GetProduto()->GetDescricao(), QStringLiteral("CAFE"));
    EXPECT_DOUBLE_EQ(um->GetPrecounit(), 2.5);

    EXPECT_FALSE(dao.RetornaItens(TCondicaoSQL(QStringLiteral("WHERE NUMCUPOMINTERNO = '99'"))));
    EXPECT_FALSE(dao.RetornaItem(TCondicaoSQL(QStringLiteral("WHERE ITEM = '999'"))));
}

TEST_F(CupomSat, ComplementoNfcePelaSerieDigitada)
{
    banco.executar("INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, CHAVEACESSO, NOME) VALUES "
                   "('01', '00000042', '01', '35240312345678000199650010000000421000000426', 'JOSE')");
    TComplnfceDao dao(cn.get());
    // The typed series "1" has to find the row stored as "01", and the object gives back the
    // stored form. Series "2" finds nothing.
    auto c = dao.RetornaComplemento(QStringLiteral("01"), QStringLiteral("00000042"), QStringLiteral("1"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetSerie(), QStringLiteral("01"));
    EXPECT_EQ(c->GetChaveacesso(), QStringLiteral("35240312345678000199650010000000421000000426"));
    EXPECT_EQ(c->GetNome(), QStringLiteral("JOSE"));
    EXPECT_FALSE(dao.RetornaComplemento(QStringLiteral("01"), QStringLiteral("00000042"), QStringLiteral("2")));
}

}  // namespace teste_model_fiscal_pdv_cupom_sat_test
