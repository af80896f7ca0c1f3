/*
 * Checks how a partner's order (DAV) is imported as a pre-sale, replaced, billed and cleaned up. A
 * fake dialog hands the engine a prepared DAV, the engine writes an order of type 55 and remembers
 * its code in PedidosImportados, and the tests then look at the tables and the view. Whether an
 * import may still be replaced or deleted is decided by its invoice link in NFEPEDI, which the
 * tests insert by hand. The last test follows an imported order into the closing of the selection.
 */
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"

#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_closing_parceiro_nf_var_ped_test {

namespace {

// Stands in for the partner dialogs. The search returns the same prepared DAV on every call, which
// lets a test import it twice, and an empty optional as long as none was set. The registration
// step only notes the DAV number, so a test can tell that it was reached and how often.
class DialogosParceiroFalsos : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString&) override { return false; }
    std::optional<PortoCAPS::buscarDAV> FBuscarOSParceiro() override { return dav; }
    void PImportaCadastrosParceiro(TSQLConnection*, const PortoCAPS::buscarDAV& Dados) override
    {
        importados << Dados.DAV;
    }
    std::optional<PortoCAPS::buscarDAV> dav;
    QStringList importados;
};

// Partner mode on for branch "01"; the partner's DAV 1234 of customer
// 00000001 with one line of product 000001 (reference "PS-1").
class ParceiroNfVarPed : public MotorNfVarPedTeste {
protected:
    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        // CREATE SEQUENCE fails on a name that exists, so the system table is asked first.
        if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GENPDV01'"))
                .toInt() == 0)
            banco.executar(QStringLiteral("CREATE SEQUENCE GENPDV01"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARAMECF (CODEMPRESA, IMPORTAOSPORTOSEGURO) "
                                      "VALUES ('01', 'S') MATCHING (CODEMPRESA)"));
        banco.executar(QStringLiteral("UPDATE PRODUTO SET REFERENCIA = 'PS-1' WHERE CODPROD = '000001'"));
        // The order matters: the parameters are written, the old parameter object is dropped, and
        // only then does FormCreate run and turn partner mode on.
        TParametrosBO::destruirInstancia();
        motor.FormCreate();
        ASSERT_TRUE(motor.ModoParceiro());
        PortoCAPS::buscarDAV d;
        // The number is given as typed, without padding. The import stores it with eight digits,
        // so 1234 becomes "DAV:00001234" in the order's observation.
        d.DAV = QStringLiteral("1234");
        d.cliente = PortoCAPS::cliente{};
        d.cliente->CNPJ = QStringLiteral("12345678000199");
        PortoCAPS::produto p;
        // This code equals the REFERENCIA given to product 000001 above, by which the partner's
        // line finds its product.
        p.cProd = QStringLiteral("PS-1");
        p.clas = QStringLiteral("P");
        p.NCM = QStringLiteral("12345678");
        p.qCom = 2;
        p.vUnVen = 10;
        p.CFOP = QStringLiteral("5102");
        p.uVen = QStringLiteral("UN");
        d.produto = QList<PortoCAPS::produto>{p};
        d.formpag = PortoCAPS::formPag{};
        // The total agrees with the single line: 2 units at 10 make 20.
        d.formpag->totalPed = 20;
        dialogosParceiro.dav = d;
        visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
    }
    // Counts the imported orders by their type, 55, whatever their code.
    int preVendas() const
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDO = '55'")).toInt();
    }
    DialogosParceiroFalsos dialogosParceiro;
};

// The import writes the pre-sale marked "DAV:00001234", selects it for the
// customer and closes the selection; the same DAV again is refused.
TEST_F(ParceiroNfVarPed, TheSameDavTwiceIsRefused)
{
    // The button also fills the view and sets ImportacaoRealizada, while FImportaOSParceiro, used
    // below, returns whether the import went through.
    motor.btOSPortoSeguroClick(dialogosParceiro);
    ASSERT_EQ(motor.PedidosImportados().size(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT OBSERVACAO FROM PEDIDOC WHERE TIPOPEDIDO = '55'")).toString(),
              QStringLiteral("DAV:00001234"));
    EXPECT_EQ(visao.textos[QStringLiteral("CodCliente")], QStringLiteral("00000001"));
    // The additional data carry the number as typed, unlike the padded observation above.
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")], QStringLiteral("DAV:1234;"));
    EXPECT_TRUE(motor.ImportacaoRealizada());
    EXPECT_EQ(dialogosParceiro.importados, QStringList{QStringLiteral("1234")});

    // Clears the earlier messages, so that the refusal looked for can only come from the second
    // attempt.
    dialogos.limpar();
    EXPECT_FALSE(motor.FImportaOSParceiro(dialogosParceiro));
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("DAV já importado."))) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(preVendas(), 1);
}

// An earlier import left unbilled is found by its padded number although
// the DAV comes as typed, and goes; one that was billed stays.
TEST_F(ParceiroNfVarPed, AnEarlierUnbilledImportIsReplacedABilledOneKept)
{
    // FATURADO is 'S' here and the order still counts as unbilled, since no invoice is linked to
    // it.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                                  "OBSERVACAO) VALUES ('01', '55', '00000900', '00000001', 'S', 'DAV:00001234')"));
    EXPECT_EQ(motor.FPedidoDAVNaoFaturado(QStringLiteral("1234")), QStringLiteral("00000900"));
    ASSERT_TRUE(motor.FImportaOSParceiro(dialogosParceiro));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000900'")).toInt(), 0);
    // The one pre-sale left is the new import, as 00000900 was deleted.
    EXPECT_EQ(preVendas(), 1);

    const QString novo = motor.PedidosImportados().front();
    // With the invoice and its link to the new order in place, the same lookup that found 00000900
    // returns an empty code.
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '000123', 'U')"));
    banco.executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                                  "VALUES ('01', '000123', 'U', '55', '%1')")
                       .arg(novo));
    EXPECT_EQ(motor.FPedidoDAVNaoFaturado(QStringLiteral("1234")), QString()) << "the billed import is kept";
}

// Cancelling the screen deletes the imported order left unbilled, in one
// go with its items.
TEST_F(ParceiroNfVarPed, CancellingDeletesTheUnbilledImports)
{
    ASSERT_TRUE(motor.FImportaOSParceiro(dialogosParceiro));
    ASSERT_EQ(preVendas(), 1);
    // Runs on the unbilled import, so both the header and its items must go and the remembered
    // codes must be emptied.
    motor.BtCancelarClick();
    EXPECT_EQ(preVendas(), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '55'")).toInt(), 0);
    EXPECT_TRUE(motor.PedidosImportados().isEmpty());
}

// An imported order an invoice took is never deleted by the clean-up.
TEST_F(ParceiroNfVarPed, TheCleanUpKeepsAnImportAnInvoiceTook)
{
    ASSERT_TRUE(motor.FImportaOSParceiro(dialogosParceiro));
    // The link alone is enough to keep the order; no row is added to NFSAIDC here.
    banco.executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                                  "VALUES ('01', '000123', 'U', '55', '%1')")
                       .arg(motor.PedidosImportados().front()));
    motor.PExcluiPedidosImportados();
    EXPECT_EQ(preVendas(), 1);
    EXPECT_GT(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '55'")).toInt(), 0);
}

// Once a partner order was imported, the closing checks an order only for
// its multiples and ST highlight; an order whose invoice was cancelled is
// checked in full.
TEST_F(ParceiroNfVarPed, AfterAnImportTheClosingSkipsItsChecksUnlessTheInvoiceWasCancelled)
{
    ListaGravada lista;
    motor.btOSPortoSeguroClick(dialogosParceiro);
    ASSERT_TRUE(motor.ImportacaoRealizada());
    ASSERT_EQ(motor.PedidosImportados().size(), 1);
    const QString codigo = motor.PedidosImportados().front();
    // Runs one round of the closing: executes the statements, reloads the parameters, finds and
    // marks the orders again and closes the selection. It returns the first inconsistency list
    // shown as "code:description" entries, or an empty string when none was shown. Recusado queues
    // a "no" for the question that comes with such a list.
    const auto fecha = [&](const char* Sql, bool Recusado) {
        // Statements are split at a semicolon followed by a blank, so that pair must not occur
        // inside a literal.
        for (const QString& sql : QString::fromUtf8(Sql).split(QStringLiteral("; ")))
            banco.executar(sql);
        TParametrosBO::destruirInstancia();
        // The lists and messages of the previous round are cleared, or value(0) would return an
        // old list.
        lista.exibidas.clear();
        dialogos.limpar();
        if (Recusado)
            dialogos.responder(false);
        EXPECT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(u'|').toStdString();
        motor.Selecao().PMarcaTodosPedidos(true);
        motor.Selecao().BtEncerraSelecaoClick();
        QStringList r;
        for (const TLinhaInconsistencia& l : lista.exibidas.value(0))
            r << l.Codigo + QLatin1Char(':') + l.Descricao;
        return r.join(QLatin1Char(' '));
    };
    // The blind check is switched on, yet nothing is reported, because the order was imported. The
    // lock expected next shows that the closing went through.
    EXPECT_EQ(fecha("UPDATE PARAPDV SET USACONFCEGAPDV = 'S'", false), QString());
    EXPECT_EQ(travasDoBanco(banco), codigo + QStringLiteral(":ADMIN"));
    // The same parameter now brings the order up, since a cancelled invoice is linked to it.
    EXPECT_EQ(fecha("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO) VALUES ('01', '000123', 'U', 'S'); "
                    "INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) SELECT '01', '000123', "
                    "'U', TIPOPEDIDO, CODPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '55'",
                    true),
              codigo + QStringLiteral(":CONFERÊNCIA CEGA"));
    // Removing the link returns the order to the reduced checks, of which the one for multiples
    // still reports it.
    EXPECT_EQ(fecha("DELETE FROM NFEPEDI; UPDATE PARAPDV SET USACONFCEGAPDV = 'N', VALIDARMULTIPLOS = 'S'", true),
              codigo + QStringLiteral(":MÚLTIPLOS ITENS"));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_closing_parceiro_nf_var_ped_test
