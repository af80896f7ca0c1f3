/*
 * Exercises the printing side of the several-orders engine against a test database, without a
 * printer or real dialogs. The fixture stores one invoice with two order links, feeds the engine
 * scripted dialog answers and registers a callback that turns each print request into a short
 * string. The tests then compare those strings, the screen texts and the stored rows for reprints
 * and for billings. The callback sits in a shared registry, so it must be registered before a
 * print is asked for and removed before the fixture goes away.
 */
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"

#include "invoicing/several_orders/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_printing_impressao_nf_var_ped_test {

namespace {

// Answers the engine's questions from plain fields, so a test steers the next call by changing
// destino or nota beforehand. Both keep their values between calls within one test.
class DialogosReimpressaoFalsos : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString&) override { return false; }
    QString DestinoImpressao(const QString&) override { return destino; }
    TNotaLocalizadaNfVarPed FLocalizaNF() override { return nota; }
    QString destino = QStringLiteral("I");
    TNotaLocalizadaNfVarPed nota;
};

// Invoice 000123 series "1" of several orders, its orders linked only in
// NFEPEDI; the layout walk a recording stand-in.
class ReimpressaoNfVarPed : public MotorNfVarPedTeste {
protected:
    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, OBSERVACAO) "
                                      "VALUES ('01', '000123', '1', '00000001', '500', 'OBS DA NOTA')"));
        // The literals bring their own SQL quotes, so %1 stands unquoted in the statement. Two
        // links exist so that the reprint has to choose one: the test expects 00000007.
        for (const char* p : {"'00000007'", "'00000008'"})
            banco.executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                          "CODEMPRESAPEDIDO) VALUES ('01', '000123', '1', '51', %1, '01')")
                               .arg(QLatin1String(p)));
        Registro<TImpressaoFormularioNfVarPed>::registrar(
            [this](const QString& Empresa, const QStringList& Notas, const QStringList& Series, bool Preview,
                   bool Reimpressao) {
                // Builds one entry per print request: branch, numbers, slash, series, then " V"
                // for a preview and " R" for a reprint. Reprinting invoice 000123 of series 1
                // gives "01 000123/1 R".
                impressos << Empresa + QLatin1Char(' ') + Notas.join(u',') + QLatin1Char('/') + Series.join(u',') +
                                 (Preview ? QStringLiteral(" V") : QString()) +
                                 (Reimpressao ? QStringLiteral(" R") : QString());
                // The texts are copied during the print call because the series is back to "U"
                // once the reprint returns; read afterwards, the invoice's own series would be
                // lost.
                observacao = visao.textos[QStringLiteral("Observacao")];
                serie = visao.textos[QStringLiteral("Serie")];
            });
        // Number, series and customer match the NFSAIDC row inserted above, so the reprint finds
        // its texts and links.
        dlg.nota = {QStringLiteral("00000001"), QStringLiteral("000123"), QStringLiteral("1"),
                    QStringLiteral("18/12/2026")};
    }
    void TearDown() override
    {
        // The callback captures this fixture; leaving it registered would let a later print write
        // into a destroyed object.
        Registro<TImpressaoFormularioNfVarPed>::registrar({});
        MotorNfVarPedTeste::TearDown();
    }
    // Condenses invoices, order links and the number of orders into one string to compare before
    // and after. A LIST over no rows is null and would make the whole concatenation null, so both
    // invoice tables need their fixture rows.
    QString estado() const
    {
        return banco
            .valor(QStringLiteral("SELECT (SELECT LIST(NUMNF || SERIE || COALESCE(CODPEDIDO, '')) FROM NFSAIDC) || "
                                  "(SELECT LIST(CODPEDIDO) FROM NFEPEDI) || (SELECT COUNT(*) FROM PEDIDOC) "
                                  "FROM RDB$DATABASE"))
            .toString();
    }
    DialogosReimpressaoFalsos dlg;
    QStringList impressos;
    QString observacao, serie;
};

// The reprint takes the invoice's order from NFEPEDI, prints the invoice
// as a reprint with its own texts and series, writes nothing and leaves the
// series "U".
TEST_F(ReimpressaoNfVarPed, AReprintTakesItsOrderFromTheLinksAndWritesNothing)
{
    const QString antes = estado();
    motor.Impressao().BtReimpressaoClick(dlg);
    EXPECT_EQ(impressos, QStringList{QStringLiteral("01 000123/1 R")});
    EXPECT_EQ(motor.Impressao().PedidoReimpressao(), (QStringList{QStringLiteral("51"), QStringLiteral("00000007")}));
    EXPECT_EQ(observacao, QStringLiteral("OBS DA NOTA"));
    EXPECT_EQ(serie, QStringLiteral("1"));
    EXPECT_EQ(visao.textos[QStringLiteral("Serie")], QStringLiteral("U"));
    EXPECT_EQ(estado(), antes);
}

// "C" in the destination stops the printing only; nothing picked, nothing
// printed.
TEST_F(ReimpressaoNfVarPed, ACancelledDestinationOrNoInvoicePrintsNothing)
{
    dlg.destino = QStringLiteral("C");
    motor.Impressao().BtReimpressaoClick(dlg);
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_EQ(visao.textos[QStringLiteral("Serie")], QStringLiteral("U"));

    // A destination that would print is set again, so only the emptied invoice number can stop
    // this second attempt.
    dlg.destino = QStringLiteral("V");
    dlg.nota.NumNF.clear();
    motor.Impressao().BtReimpressaoClick(dlg);
    EXPECT_TRUE(impressos.isEmpty());
}

// With the NF-e in production, or with a branch without NFS-e whose
// services go on the continuous form that the layout prints them on, a
// billing prints only its service invoices; otherwise all of them.
TEST_F(ReimpressaoNfVarPed, OnlyTheServiceInvoicesPrintWhenTheFormCarriesServicesOnly)
{
    // Repeats one billing print under whatever parameters the database holds at that moment. The
    // number and series lists run in parallel: 000123 goes with series 1 and 000124 with A, the
    // service series given separately.
    auto faturou = [this] {
        impressos.clear();
        motor.Impressao().DefineNotasImpressao({QStringLiteral("000123"), QStringLiteral("000124")},
                                               {QStringLiteral("1"), QStringLiteral("A")}, QStringLiteral("A"), true);
        // Dropping the parameter singleton makes the next use load the rows just changed;
        // otherwise values cached by an earlier step could decide the result.
        TParametrosBO::destruirInstancia();
        motor.Impressao().PImprimeNota(dlg);
    };
    faturou();
    EXPECT_EQ(impressos, QStringList{QStringLiteral("01 000123,000124/1,A")});

    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, NFSERVFORMCONT) VALUES "
                                  "('01', '2', 'S') MATCHING (CODEMPRESA)"));
    faturou();
    EXPECT_EQ(impressos, QStringList{QStringLiteral("01 000123,000124/1,A")}) << "the layout prints no services";

    // Adds the selected services field to the layout, the one condition still lacking, so the same
    // parameters now leave only 000124.
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO, FIXO, DADOPRODUTO, "
                                  "LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO) VALUES (1, 'Serviços', 'S', 'N', 'N', 0, 1, "
                                  "3, 0, 'M')"));
    faturou();
    EXPECT_EQ(impressos, QStringList{QStringLiteral("01 000124/A")});

    // Switches the continuous-form option off together with the change of environment, so
    // production alone must account for the unchanged result.
    banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = '1', NFSERVFORMCONT = 'N'"));
    faturou();
    EXPECT_EQ(impressos, QStringList{QStringLiteral("01 000124/A")});

    // A reprint prints the invoice it picked whatever the environment.
    impressos.clear();
    motor.Impressao().BtReimpressaoClick(dlg);
    EXPECT_EQ(impressos, QStringList{QStringLiteral("01 000123/1 R")});
}

}  // namespace

}  // namespace teste_invoicing_several_orders_printing_impressao_nf_var_ped_test
