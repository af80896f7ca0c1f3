// The two dialogs of the NF parameters screen, driven headless: the users
// who may bill invoices, and the payment terms that generate no bank slips.
#include "core/db/sql_connection.h"
#include "core/screens/dialogo_modal.h"
#include "model/fiscal/screens/dlg_sel_usu.h"
#include "model/fiscal/screens/prazos_nao_gerar_boletos.h"
#include "support/banco_teste.h"
#include "support/tela_ativa.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace teste_model_fiscal_screens_usuarios_prazos_test {

namespace {

// Drives both dialogs without a user: a test registers a function as modal executor, the static
// call under test opens its dialog through it, and the function ticks items, clicks a button and
// returns the dialog's result, which decides what the call saves or hands back. What was on screen
// is copied into locals of the test, to be checked once the call has ended. TearDown clears what
// would outlive a test: the registered function and the payment-terms dialog, which is kept from
// one call to the next.
class DialogosParametrosNf : public TesteComConexao {
protected:
    void TearDown() override
    {
        // The registered lambdas capture locals of the test by reference, so one left behind would
        // point at variables that are gone.
        Registro<dialogoModal::Executor>::registrar({});
        TFPrazosnaogerarboletos::Liberar();
    }
    // Runs the modal dialog through the action given, which answers the
    // dialog's result.
    void aoAbrir(std::function<int(QDialog&)> acao) { Registro<dialogoModal::Executor>::registrar(std::move(acao)); }

    // Answers the texts in list order, so comparing the result checks the order of the items as
    // well as their marks.
    static QStringList marcados(const QListWidget* lista)
    {
        QStringList nomes;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->checkState() == Qt::Checked)
                nomes << lista->item(i)->text();
        return nomes;
    }
};

TEST_F(DialogosParametrosNf, UsuariosDoFaturamento)
{
    // USUARIO is stored with a trailing blank ('ANA ') and NOME without one. The names expected
    // below carry no blank.
    for (const char* nome : {"MARIANA", "ANA", "JOSE"})
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('%1 ', '%1')").arg(QLatin1String(nome)));

    QStringList vistos;
    QString titulo;
    aoAbrir([&](QDialog& d) {
        // The cast is unchecked. It holds because the next dialog opened after aoAbrir is the one
        // of SelecionaUsuarios.
        auto& dlg = static_cast<TFDlgSelUsu&>(d);
        titulo = d.windowTitle();
        vistos = marcados(dlg.Lista);
        EXPECT_EQ(dlg.Lista->count(), 4);  // with ADMIN
        EXPECT_EQ(dlg.LbAviso2->text(), QStringLiteral("As  permissões de faturamento  definidas aqui"));
        // Enter does not confirm.
        mostrarAtiva(d);
        QTest::keyClick(dlg.Lista, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        // The items are found by text, not by row. MARIANA is left alone, so her mark comes from
        // the list handed in.
        for (int i = 0; i < dlg.Lista->count(); ++i)
            if (dlg.Lista->item(i)->text() == QLatin1String("ANA") || dlg.Lista->item(i)->text() == QLatin1String("JOSE"))
                dlg.Lista->item(i)->setCheckState(Qt::Checked);
        QTest::mouseClick(dlg.BtOk, Qt::LeftButton);
        // The click on OK has already set the result. Returning it stands in for the answer a real
        // modal run would give.
        return d.result();
    });
    QString resultado;
    TFDlgSelUsu::SelecionaUsuarios(cn.get(), QStringLiteral("Permissões Faturamento NF"), resultado, true,
                                   QStringLiteral("/MARIANA/"));
    EXPECT_EQ(titulo, QStringLiteral("Permissões Faturamento NF"));
    // ANA is not taken for MARIANA: a name counts between two slashes.
    EXPECT_EQ(vistos, QStringList{QStringLiteral("MARIANA")});
    // Names come back in list order, not in the order of insertion, with a slash at both ends, so
    // the text can be handed in again as a starting selection.
    EXPECT_EQ(resultado, QStringLiteral("/ANA/JOSE/MARIANA/"));
}

TEST_F(DialogosParametrosNf, UsuariosSemNinguemCancelarEGravacao)
{
    aoAbrir([&](QDialog& d) {
        auto& dlg = static_cast<TFDlgSelUsu&>(d);
        // No user was inserted here, so row 0 is ADMIN, the sole item.
        dlg.Lista->item(0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(dlg.BtOk, Qt::LeftButton);
        return d.result();
    });
    QString resultado;
    TFDlgSelUsu::SelecionaUsuarios(cn.get(), QStringLiteral("Pesquisa"), resultado, true, QStringLiteral("/ADMIN/"));
    // A confirmed empty selection is a lone slash, not an empty text.
    EXPECT_EQ(resultado, QStringLiteral("/"));

    QString aviso;
    aoAbrir([&](QDialog& d) {
        auto& dlg = static_cast<TFDlgSelUsu&>(d);
        aviso = dlg.LbAviso2->text() + QLatin1Char('|') + dlg.LbAviso6->text();
        // The mark is removed before Cancelar, to show that the change on screen is dropped.
        dlg.Lista->item(0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(dlg.BtCancelar, Qt::LeftButton);
        return d.result();
    });
    TFDlgSelUsu::SelecionaUsuarios(cn.get(), QStringLiteral("Pesquisa"), resultado, false, QStringLiteral("/ADMIN/"));
    // The variable still held "/" from the first call. Cancelar overwrites it with the starting
    // selection.
    EXPECT_EQ(resultado, QStringLiteral("/ADMIN/"));
    EXPECT_EQ(aviso, QStringLiteral("As  permissões  de  gravação  definidas  aqui|"
                                    "acesso/consulta  poderão  gravar  pedidos se"));
}

TEST_F(DialogosParametrosNf, PrazosQueNaoGeramBoletos)
{
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'A VISTA')");
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')");
    // A code of one character gives the item "7 - SETE", whose first three characters are "7 -".
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('7', 'SETE')");
    banco.executar("INSERT INTO PRAZONAOGERABOLETO (CODPRAZO) VALUES ('030')");
    // Lists which of the three keys are in the table. The last is looked for as "7 -", so a row
    // saved as plain "7" would not show up.
    const auto linhas = [&] {
        QStringList c;
        for (const char* cod : {"001", "030", "7 -"})
            if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM PRAZONAOGERABOLETO WHERE CODPRAZO = '%1'")
                                .arg(QLatin1String(cod)))
                    .toInt())
                c << QLatin1String(cod);
        return c;
    };

    QStringList aoAbrirMarcados;
    aoAbrir([&](QDialog& d) {
        auto& dlg = static_cast<TFPrazosnaogerarboletos&>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Não gerar boletos para"));
        aoAbrirMarcados = marcados(dlg.CheckPrazos);
        QTest::mouseClick(dlg.BtMarcaTodos, Qt::LeftButton);
        // Row 1 is 030, the term already stored, so OK has to delete a row as well as add the two
        // others.
        dlg.CheckPrazos->item(1)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(dlg.BtOk, Qt::LeftButton);
        return d.result();
    });
    TFPrazosnaogerarboletos::Executar(cn.get());
    EXPECT_EQ(aoAbrirMarcados, QStringList{QStringLiteral("030 - 30 DIAS")});
    // The short code is kept by the first three characters of its item.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("001"), QStringLiteral("7 -")}));

    // The same dialog comes back with the marks as left on screen; Cancelar
    // writes nothing.
    banco.executar("DELETE FROM PRAZONAOGERABOLETO WHERE CODPRAZO = '001'");
    aoAbrir([&](QDialog& d) {
        auto& dlg = static_cast<TFPrazosnaogerarboletos&>(d);
        aoAbrirMarcados = marcados(dlg.CheckPrazos);
        QTest::mouseClick(dlg.BtDesmarcaTodos, Qt::LeftButton);
        QTest::mouseClick(dlg.BtCancelar, Qt::LeftButton);
        return d.result();
    });
    TFPrazosnaogerarboletos::Executar(cn.get());
    // 001 is still ticked although its row was just deleted: the marks come from the kept dialog,
    // not from a new read of the table.
    EXPECT_EQ(aoAbrirMarcados, (QStringList{QStringLiteral("001 - A VISTA"), QStringLiteral("7 - SETE")}));
    EXPECT_EQ(linhas(), QStringList{QStringLiteral("7 -")});
}

}  // namespace

}  // namespace teste_model_fiscal_screens_usuarios_prazos_test
