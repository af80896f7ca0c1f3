/*
 * Exercises the two delivery-side steps of a billing cancellation: taking an order out of its
 * delivery control, and removing the links between an invoice and its orders. The first fixture
 * seeds controls and orders and fills the context with an order's keys; the second derives from
 * it, seeds invoice links and fills in an invoice's keys instead. Rows are written directly, the
 * context is filled, the step runs in a transaction, and the tables are then read back as short
 * strings. The context must be filled before the step runs, since both steps take their document
 * from it and not from arguments.
 */
#include "cancela_fatur_teste.h"

#include "sales/billingcancel/entrega_cancela_fatur.h"

namespace {

class EntregaCancelaFatur : public CancelaFaturTeste {
protected:
    TEntregaCancelaFatur& entrega() { return ctx().Entrega(); }
    // Fills the keys by which PRetiraControleEntrega finds the order. They match what
    // pedidoNoControle writes, including branch 01 and customer 000001.
    void documento(const char* Tipo, const char* Pedido)
    {
        ctx().CodEmpresa = QStringLiteral("01");
        ctx().TipoPedido = QLatin1String(Tipo);
        ctx().CodPedido = QLatin1String(Pedido);
        ctx().CodCliente = QStringLiteral("000001");
    }
    // Writes both sides of the relation, the control's row and the order's header, with the same
    // control number 00000003 and route R1. The step has to undo both, so seeding only one would
    // hide half of its work.
    void pedidoNoControle(const char* Tipo, const char* Pedido)
    {
        executar(QStringLiteral("INSERT INTO CONTROLEENTREGA (CODEMPRESA, CODCONTENTREGA, TIPOPEDIDO, CODPEDIDO, CODROTA) "
                                "VALUES ('01', '00000003', '%1', '%2', 'R1')")
                     .arg(QLatin1String(Tipo), QLatin1String(Pedido)));
        executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, STATUSPEDIDO, "
                                "CODROTA, CODCONTENTREGA) VALUES ('01', '%1', '%2', '000001', '02', 'R1', '00000003')")
                     .arg(QLatin1String(Tipo), QLatin1String(Pedido)));
    }
    QString resto() const
    {
        // Gives rows/headers/routes, for example "1/0/R2". Concatenating a null gives null and
        // LIST over no rows is null, so the text is readable only while some route is left; route
        // R2 stays in all the cases below.
        return valor(QStringLiteral("SELECT (SELECT COUNT(*) FROM CONTROLEENTREGA) || '/' || "
                                    "(SELECT COUNT(*) FROM CONTROLEENTREGACABEC) || '/' || "
                                    "(SELECT LIST(CODROTA) FROM CONTROLEENTREGAROTA) FROM RDB$DATABASE"))
            .toString();
    }
    int conta(const QString& Sql) const { return valor(Sql).toInt(); }
};

// The control header and route R1 go only when no other order of the same type is left in the
// control; an order of another type does not hold them.
TEST_F(EntregaCancelaFatur, PedidoSaiDoControleQueSoSomeComOUltimoDoTipo)
{
    const struct {
        const char* outroTipo;  // type of the other order in the control ("" none)
        // With another 51 both routes and the header stay. With no other order the header and R1
        // go, leaving "0/0/R2". With a 55 its row stays, but the header and R1 still go, giving
        // "1/0/R2". R2 belongs to neither order and is never removed.
        const char* resto;      // control rows / headers / routes left
    } casos[] = {
        {"51", "1/1/R1,R2"},
        {"", "0/0/R2"},
        {"55", "1/0/R2"},
    };
    for (const auto& c : casos) {
        // The cases share one test database, so rows left by the previous case would change the
        // counts of the next.
        executar(QStringLiteral("DELETE FROM CONTROLEENTREGA"));
        executar(QStringLiteral("DELETE FROM CONTROLEENTREGACABEC"));
        executar(QStringLiteral("DELETE FROM CONTROLEENTREGAROTA"));
        executar(QStringLiteral("DELETE FROM PEDIDOC"));
        executar(QStringLiteral("INSERT INTO CONTROLEENTREGACABEC (CODEMPRESA, CODCONTENTREGA) VALUES ('01', '00000003')"));
        executar(QStringLiteral("INSERT INTO CONTROLEENTREGAROTA (CODEMPRESA, CODCONTENTREGA, CODROTA) "
                                "VALUES ('01', '00000003', 'R1')"));
        executar(QStringLiteral("INSERT INTO CONTROLEENTREGAROTA (CODEMPRESA, CODCONTENTREGA, CODROTA) "
                                "VALUES ('01', '00000003', 'R2')"));
        pedidoNoControle("51", "00000010");
        // An empty string starts with the terminating zero, so this is false for the case without
        // a second order.
        if (*c.outroTipo)
            pedidoNoControle(c.outroTipo, "00000011");

        // Comes before documento so that the keys land in the context this case's step will use,
        // with nothing carried over from the case before.
        novoCancelamento();
        documento("51", "00000010");
        // Set to true so that the check after the step shows it being cleared.
        ctx().EntregaConfirmada = true;
        comTransacao([&] { entrega().PRetiraControleEntrega(); });
        EXPECT_EQ(resto(), QLatin1String(c.resto)) << c.outroTipo;
        EXPECT_FALSE(ctx().EntregaConfirmada);
        // The order header is kept; only its status, route and control number are emptied, which
        // lets it enter a control again.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000010' AND STATUSPEDIDO "
                                       "IS NULL AND CODROTA IS NULL AND CODCONTENTREGA IS NULL")),
                  1)
            << c.outroTipo;
        if (*c.outroTipo)
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTROLEENTREGA WHERE CODPEDIDO = '00000011'")), 1);
    }
}

// Without a row in CONTROLEENTREGA the step must leave the order alone: status 02 survives and
// EntregaConfirmada stays true, unlike in the test above, where removal cleared it.
TEST_F(EntregaCancelaFatur, PedidoForaDeControleNaoMudaNada)
{
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, STATUSPEDIDO) "
                            "VALUES ('01', '51', '00000010', '000001', '02')"));
    documento("51", "00000010");
    ctx().EntregaConfirmada = true;
    comTransacao([&] { entrega().PRetiraControleEntrega(); });
    EXPECT_TRUE(ctx().EntregaConfirmada);
    EXPECT_EQ(valor(QStringLiteral("SELECT STATUSPEDIDO FROM PEDIDOC")).toString(), QStringLiteral("02"));
}

// Adds invoice links to the delivery fixture. The context gets only the invoice, so the step has
// to find the orders through NFEPEDI.
class VinculosCancelaFatur : public EntregaCancelaFatur {
protected:
    // Writes the link and a matching PRDNCADNF row. The product code is the last six digits of the
    // order, "00000010" giving "000010", so two orders on one invoice get different products.
    void vinculo(const char* Numero, const char* Serie, const char* Tipo, const char* Pedido)
    {
        executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO) "
                                "VALUES ('01', '%1', '%2', '01', '%3', '%4')")
                     .arg(QLatin1String(Numero), QLatin1String(Serie), QLatin1String(Tipo), QLatin1String(Pedido)));
        executar(QStringLiteral("INSERT INTO PRDNCADNF (CODEMPRESA, NUMNF, SERIE, CODPROD) VALUES ('01', '%1', '%2', '%3')")
                     .arg(QLatin1String(Numero), QLatin1String(Serie), QLatin1String(Pedido).right(6)));
    }
    void nota(const char* Numero, const char* Serie)
    {
        ctx().CodEmpresa = QStringLiteral("01");
        ctx().NumNF = QLatin1String(Numero);
        ctx().Serie = QLatin1String(Serie);
    }
    // DISTINCT shows an invoice linked to several orders once. With no links LIST is null, which
    // toString turns into the empty string the tests compare with.
    QString notasLigadas() const
    {
        return valor(QStringLiteral("SELECT LIST(NUMNF || '-' || SERIE, ' ') FROM "
                                    "(SELECT DISTINCT NUMNF, SERIE FROM NFEPEDI ORDER BY NUMNF)"))
            .toString();
    }
    QString descricoes() const
    {
        return valor(QStringLiteral("SELECT LIST(NUMNF || '-' || SERIE, ' ') FROM "
                                    "(SELECT DISTINCT NUMNF, SERIE FROM PRDNCADNF ORDER BY NUMNF)"))
            .toString();
    }
};

// Cancelling 000123-1 must also clear 000050-A, because both are linked to order 00000010. Invoice
// 000124-1 hangs on order 00000011 and keeps its link and its product row.
TEST_F(VinculosCancelaFatur, NotasDeProdutoEServicoDoMesmoPedidoPerdemSeusVinculos)
{
    vinculo("000123", "1", "51", "00000010");
    vinculo("000050", "A", "51", "00000010");
    vinculo("000124", "1", "51", "00000011");
    // A pre-sale with the same number as the order. No PARAMECF row exists here, so it must not be
    // marked.
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', '00000010')"));
    nota("000123", "1");
    comTransacao([&] { entrega().PExcluiVinculosNF(false); });
    EXPECT_EQ(notasLigadas(), QStringLiteral("000124-1"));
    EXPECT_EQ(descricoes(), QStringLiteral("000124-1"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC")).toString().isEmpty())
        << "a branch that imports no insurer's orders keeps the pre-sale";
}

// With IMPORTAOSPORTOSEGURO on, the linked pre-sale is marked with FATURADO = X while its row
// stays. Order 00000011 and delivery item 2 are controls that must not change.
TEST_F(VinculosCancelaFatur, EntregaDaNotaLiberadaEPreVendaDaSeguradoraExcluida)
{
    executar(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, IMPORTAOSPORTOSEGURO) VALUES ('01', 'S')"));
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', '00000010')"));
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', '00000011')"));
    for (int id : {1, 2})
        executar(QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA, NUMNF) VALUES (%1, '01', '%2')")
                     .arg(id)
                     .arg(id == 1 ? QStringLiteral("000123") : QStringLiteral("000999")));
    vinculo("000123", "1", "55", "00000010");
    // A second link of another type on the same invoice: it must go as well, so the removal is not
    // limited to pre-sales.
    vinculo("000123", "1", "CE", "00000090");
    nota("000123", "1");
    comTransacao([&] { entrega().PExcluiVinculosNF(false); });
    EXPECT_EQ(notasLigadas(), QString());
    EXPECT_EQ(descricoes(), QString());
    // COALESCE is needed because joining a null gives null and LIST skips nulls, which would drop
    // the released item from the text instead of showing it as NULL.
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(IDENTREGAI || ':' || COALESCE(NUMNF, 'NULL')) FROM "
                                   "(SELECT * FROM ENTREGAI ORDER BY IDENTREGAI)"))
                  .toString(),
              QStringLiteral("1:NULL,2:000999"));
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(CODPEDIDO || ':' || COALESCE(FATURADO, '')) FROM "
                                   "(SELECT * FROM PEDIDOC ORDER BY CODPEDIDO)"))
                  .toString(),
              QStringLiteral("00000010:X,00000011:"));
}

// Neither an invoice without links nor a blank number may reach rows of other invoices. The
// parameter is on and pre-sale 00000010 is linked to 000124, so a search that is too wide would
// show in FATURADO too.
TEST_F(VinculosCancelaFatur, NotaSemVinculosOuSemNumeroNaoApagaNada)
{
    executar(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, IMPORTAOSPORTOSEGURO) VALUES ('01', 'S')"));
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', '00000010')"));
    vinculo("000124", "1", "55", "00000010");
    for (const char* numero : {"000123", " "}) {
        nota(numero, "1");
        comTransacao([&] { entrega().PExcluiVinculosNF(false); });
        EXPECT_EQ(notasLigadas(), QStringLiteral("000124-1")) << numero;
        EXPECT_EQ(descricoes(), QStringLiteral("000124-1")) << numero;
    }
    EXPECT_TRUE(valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC")).toString().isEmpty());
}

}  // namespace
