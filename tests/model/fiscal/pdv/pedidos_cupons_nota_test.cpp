// The orders billed in an invoice (NFEPEDI), the coupons an NF-e refers to
// (NFECUPOM) and the fiscal printers of those coupons (PDVFISC).
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

#include <functional>

namespace teste_model_fiscal_pdv_pedidos_cupons_nota_test {

namespace {

// Covers the links between invoices and the orders and coupons they bill, and the fiscal printers
// behind those coupons. The helpers store a closed coupon with its order, an invoice header that
// is valid or cancelled, and link objects. The coupon tests start from the same accepted coupon,
// add one obstacle and ask aceito, which turns the exception of ValidaCupom into a yes or no. A
// cancelled invoice releases a coupon in that check, while PedidoFaturado still counts its orders
// as billed.
class PedidosCuponsNota : public TesteComBanco {
public:
    // The members are public because the lambdas in CupomRecusado reach them through a
    // PedidosCuponsNota reference, which protected access would not allow from the class that
    // TEST_F derives.
    void SetUp() override { cn = banco.novaConexao(); }
    void sql(const char* Texto) { banco.executar(QLatin1String(Texto)); }

    // The invoice's branch is 01 and the order's is 02, so a query that mixes up the two columns
    // fails.
    TNfepedi pedido(const QString& Codpedido, const QString& Numnf = QStringLiteral("00000009"))
    {
        TNfepedi p;
        p.SetCodempresa(QStringLiteral("01"));
        p.SetNumnf(Numnf);
        p.SetSerie(QStringLiteral("01"));
        p.SetCodpedido(Codpedido);
        p.SetTipopedido(QStringLiteral("55"));
        p.SetCodempresapedido(QStringLiteral("02"));
        return p;
    }
    // A closed coupon 000123 of point of sale 0005 with its order "56"
    // 05000123.
    void cupom(const char* Cancelado = "'N'", const char* Flag = "S")
    {
        // Cancelado goes in without added quotes, so callers pass a whole SQL literal such as
        // "'S'", quotes included; Flag is quoted here. The order code 05000123 is made of the end
        // of point of sale 0005 and coupon 000123.
        banco.executar(QStringLiteral("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CANCELADO, FLAG, MAQUINA) "
                                      "VALUES ('01', '0005', '000123', %1, '%2', '0001')")
                           .arg(QLatin1String(Cancelado), QLatin1String(Flag)));
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV) VALUES ('01', '56', '05000123', '1')");
    }
    void nota(const char* Numnf, const char* Cancelado)
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO) VALUES ('01', '%1', '01', '%2')")
                           .arg(QLatin1String(Numnf), QLatin1String(Cancelado)));
    }
    // Holds just the order code and its branch, which is what ValidaCupom is given. The invoice's
    // fields and the order type stay unset, so code that inserts the object must fill them first.
    TNFeCupom entrada()
    {
        TNFeCupom c;
        c.SetCodpedido(QStringLiteral("05000123"));
        c.SetCodempresapedido(QStringLiteral("01"));
        return c;
    }
    // The return of ValidaCupom without an exception means accepted. A refusal must also carry the
    // expected message, so an Exception raised for another reason is reported as a failure and
    // does not pass as a refusal.
    bool aceito()
    {
        try {
            TNFeCupomDao(cn.get()).ValidaCupom(entrada());
            return true;
        } catch (const Exception& e) {
            // The two sentences are joined by a carriage return alone, and the comparison is
            // exact.
            EXPECT_EQ(MensagemDe(e), QStringLiteral("Cupom informado não pode ser inserido.\r"
                                                    "Verifique se o mesmo já foi importado ou está cancelado."));
            return false;
        }
    }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(PedidosCuponsNota, PedidosDaNotaEFaturadosMesmoComNotaCancelada)
{
    TNfepediDao dao(cn.get());
    for (const char* codigo : {"00000001", "00000002", "00000003"})
        ASSERT_TRUE(dao.Inserir(pedido(QLatin1String(codigo))));
    // The invoice header is cancelled, yet the orders below still count as billed.
    nota("00000009", "S");

    auto pedidos = dao.RetornaPedidosNota(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("01"));
    ASSERT_TRUE(pedidos);
    EXPECT_EQ(pedidos->Count(), 3);
    for (const char* codigo : {"00000001", "00000002", "00000003"})
        EXPECT_TRUE(dao.PedidoFaturado(QLatin1String(codigo), QStringLiteral("55"), QStringLiteral("02"))) << codigo;
    EXPECT_FALSE(dao.PedidoFaturado(QStringLiteral("00000004"), QStringLiteral("55"), QStringLiteral("02")));
    // The order's branch counts, not the invoice's.
    EXPECT_FALSE(dao.PedidoFaturado(QStringLiteral("00000001"), QStringLiteral("55"), QStringLiteral("01")));

    // Goes from an order to its invoice. The key is the order's code, type and branch, and the
    // link returned names invoice 00000009.
    auto daNota = dao.RetornaNotaPedido(QStringLiteral("00000002"), QStringLiteral("55"), QStringLiteral("02"));
    ASSERT_TRUE(daNota);
    EXPECT_EQ(daNota->GetNumnf(), QStringLiteral("00000009"));
    EXPECT_EQ(daNota->GetCodempresapedido(), QStringLiteral("02"));
    // An invoice without orders gives null, not an empty list.
    EXPECT_FALSE(dao.RetornaPedidosNota(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("01")));
}

TEST_F(PedidosCuponsNota, CupomValidoAceito)
{
    // The refused cases that add rows start from this same call, so what they add is what causes
    // the refusal.
    cupom();
    EXPECT_TRUE(aceito());
}

TEST_F(PedidosCuponsNota, CupomRecusado)
{
    struct Caso {
        const char* nome;
        std::function<void(PedidosCuponsNota&)> preparar;
    } casos[] = {
        {"cancelado", [](PedidosCuponsNota& t) { t.cupom("'S'"); }},
        {"não fechado", [](PedidosCuponsNota& t) { t.cupom("'N'", "N"); }},
        {"importado por outro pedido",
         [](PedidosCuponsNota& t) {
             t.cupom();
             // Order 55 00000001 names the coupon's order, 56 05000123 of branch 01, as the one it
             // imported. That link is enough to refuse the coupon, with no invoice involved.
             t.sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, TIPOPEDIDOIMPORTADO, "
                              "CODPEDIDOIMPORTADO, CODEMPRESAIMPORTADO) VALUES ('01', '55', '00000001', '2', '56', "
                              "'05000123', '01')");
         }},
        {"faturado como pedido de nota válida",
         [](PedidosCuponsNota& t) {
             t.cupom();
             // The invoice has to exist and not be cancelled for the link to block the coupon;
             // CupomDeNotaCanceladaVoltaASerAceito stores the same link under a cancelled one.
             t.nota("00000009", "N");
             t.sql("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODEMPRESAPEDIDO) "
                              "VALUES ('01', '00000009', '01', '05000123', '56', '01')");
         }},
        {"referido por NF-e válida",
         [](PedidosCuponsNota& t) {
             t.cupom();
             t.nota("00000009", "N");
             // The entry is completed with the invoice's key and the order type before it is
             // stored, because entrada leaves them out.
             TNFeCupom c = t.entrada();
             c.SetCodempresa(QStringLiteral("01"));
             c.SetNumnf(QStringLiteral("00000009"));
             c.SetSerie(QStringLiteral("01"));
             c.SetTipopedido(QStringLiteral("56"));
             TNFeCupomDao(t.cn.get()).Inserir(c);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases reuse the same coupon, order and invoice numbers, so the tables are emptied
        // before each one prepares its own rows.
        for (const char* tabela : {"ENCERRA", "PEDIDOC", "NFEPEDI", "NFECUPOM", "NFSAIDC"})
            banco.executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        c.preparar(*this);
        EXPECT_FALSE(aceito());
    }
}

TEST_F(PedidosCuponsNota, CupomDeNotaCanceladaVoltaASerAceito)
{
    cupom();
    nota("00000009", "S");
    // Both kinds of link are stored, in NFECUPOM and in NFEPEDI, so the coupon is accepted only if
    // the cancelled invoice is ignored in each.
    banco.executar("INSERT INTO NFECUPOM (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODEMPRESAPEDIDO) "
                   "VALUES ('01', '00000009', '01', '05000123', '56', '01')");
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODEMPRESAPEDIDO) "
                   "VALUES ('01', '00000009', '01', '05000123', '56', '01')");
    EXPECT_TRUE(aceito());
}

TEST_F(PedidosCuponsNota, ImpressorasDosCupons)
{
    // The printer's machine has three characters, '001', and the closings below store four,
    // '0001'.
    banco.executar("INSERT INTO PDVFISC (MAQUINA, CODEMPRESA, MARCA, MODELO, NUMSERIEDESCRIPTOGRAFADO) "
                   "VALUES ('001', '01', 'BEMATECH', 'MP-4000', 'BE0001')");
    banco.executar("INSERT INTO PDVFISC (MAQUINA, CODEMPRESA) VALUES ('002', '01')");
    banco.executar("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA) VALUES ('01', '0005', '000001', '0001')");
    banco.executar("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA) VALUES ('01', '0005', '000002', '0001')");
    banco.executar("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA) VALUES ('01', '0006', '000003', '0002')");
    banco.executar("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA) VALUES ('01', '0007', '000004', '001')");
    TPdvfiscDao dao(cn.get());

    // Two coupons of the same printer give one printer.
    auto mesma = dao.RetornaImpressorasCupons({QStringLiteral("010005000001"), QStringLiteral("010005000002")});
    ASSERT_TRUE(mesma);
    ASSERT_EQ(mesma->Count(), 1);
    EXPECT_EQ(mesma->Get(0)->GetMarca(), QStringLiteral("BEMATECH"));
    // The series comes from the column NUMSERIEDESCRIPTOGRAFADO.
    EXPECT_EQ(mesma->Get(0)->GetSerie(), QStringLiteral("BE0001"));

    // Printer 002 was stored without brand or series. It is still returned, with empty texts in
    // place of the missing values.
    auto semDados = dao.RetornaImpressorasCupons({QStringLiteral("010006000003")});
    ASSERT_TRUE(semDados);
    EXPECT_TRUE(semDados->Get(0)->GetMarca().isEmpty());
    EXPECT_TRUE(semDados->Get(0)->GetSerie().isEmpty());

    // The closing's machine must be "0" + the printer's.
    EXPECT_FALSE(dao.RetornaImpressorasCupons({QStringLiteral("010007000004")}));
    // A key is only a value.
    EXPECT_FALSE(dao.RetornaImpressorasCupons({QStringLiteral("x')OR('1'='1")}));
    // No keys means no printers: the result is null, not the whole table.
    EXPECT_FALSE(dao.RetornaImpressorasCupons({}));
}

}  // namespace teste_model_fiscal_pdv_pedidos_cupons_nota_test
