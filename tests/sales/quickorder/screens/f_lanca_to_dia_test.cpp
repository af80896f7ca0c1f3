/*
 * Drives the day's totals screen and its users' register through their widgets, against the
 * fixture's database, and checks what the user sees, what reaches CADUSUA and what reaches the
 * options file. Most tests prepare rows, call abrir() and then click or type; the register is run
 * directly through TfrmUsuSomatoria::Executar. A modal dialog would block the test, so a function
 * registered as dialogoModal::Executor answers in the user's place and returns the dialog's
 * result. That registration, the main connection and the working folder outlive a single test, so
 * TearDown resets them.
 */
#include "sales/quickorder/screens/f_lanca_to_dia.h"

#include "../lancamento_teste.h"
#include "core/db/erro_banco.h"
#include "core/screens/dialogo_modal.h"
#include "printing/screens/tela_imp.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace teste_sales_quickorder_screens_f_lanca_to_dia_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The day's totals screen over the counter order's fixture, its options
// file in the test's own folder.
class TelaTotaisLancamento : public LancamentoTeste {
protected:
    std::unique_ptr<TFLancaToDia> tela;
    // The working folder found before the test, put back by TearDown.
    QString pastaAnterior;

    void SetUp() override
    {
        LancamentoTeste::SetUp();
        pastaAnterior = QDir::currentPath();
        // Only the folder part of the path is used, so "x" need not exist. The folder must be
        // current before a screen opens, because ArquivoOpcoes() is given no folder of its own.
        QDir::setCurrent(QFileInfo(banco.pasta().arquivo(u"x"_s)).absolutePath());
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        // Listed on the screen in this order, DI at row 0 and VC at row 1, which the saved filters
        // test relies on.
        banco.executar("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('DI', 'DINHEIRO')");
        banco.executar("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('VC', 'VARIOS CHEQUES')");
    }
    void TearDown() override
    {
        // The screen goes first, while its connection is still registered and the base fixture
        // still stands.
        tela.reset();
        Registro<dialogoModal::Executor>::registrar({});
        TTelaImp::DestruirTelaImp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        // The test's folder stops being the current one before the base fixture is torn down.
        QDir::setCurrent(pastaAnterior);
        LancamentoTeste::TearDown();
    }
    // Called a second time, it builds the new screen before the old one is destroyed, and the new
    // one reads permissions and options afresh.
    void abrir()
    {
        tela = std::make_unique<TFLancaToDia>();
        mostrarAtiva(*tela);
    }
    QPushButton* botao(const QString& Nome) { return tela->findChild<QPushButton*>(Nome); }
    QCheckBox* caixa(const QString& Nome) { return tela->findChild<QCheckBox*>(Nome); }
    QLineEdit* campo(const QString& Nome) { return tela->findChild<QLineEdit*>(Nome); }
};

// Only a manager, or a user his register allows, may print.
TEST_F(TelaTotaisLancamento, AcessoSoDeQuemORegistroPermite)
{
    abrir();
    // JOAO is the user at work here: changing his row alone turns the refusal into access below.
    EXPECT_FALSE(botao(u"BtOk"_s)->isEnabled());
    EXPECT_FALSE(botao(u"btnUsuarios"_s)->isVisible());
    EXPECT_EQ(dialogos.textos(), QStringList{u"Acesso não liberado a este usuário."_s});
    dialogos.limpar();
    banco.executar("UPDATE CADUSUA SET ACESSASOMATORIATREVALONS = 1 WHERE USUARIO = 'JOAO'");
    // The permission is looked up on opening, so a new screen is needed to see the change.
    abrir();
    EXPECT_TRUE(botao(u"BtOk"_s)->isEnabled());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// The seller's code is padded and looked up; an unknown one is refused and
// cleared. Enter on an empty date gives the open end of the period.
TEST_F(TelaTotaisLancamento, VendedorEDatasPeloEnter)
{
    // Allows every user, so opening adds no refusal and the only message recorded is the seller's.
    banco.executar("UPDATE CADUSUA SET ACESSASOMATORIATREVALONS = 1");
    abrir();
    campo(u"CodVendedor"_s)->setFocus();
    campo(u"CodVendedor"_s)->setText(u"9"_s);
    QTest::keyClick(campo(u"CodVendedor"_s), Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Vendedor Não Cadastrado !"_s});
    EXPECT_EQ(campo(u"CodVendedor"_s)->text(), QString());
    EXPECT_TRUE(campo(u"CodVendedor"_s)->hasFocus());
    campo(u"CodVendedor"_s)->setText(u"1"_s);
    QTest::keyClick(campo(u"CodVendedor"_s), Qt::Key_Return);
    EXPECT_EQ(campo(u"CodVendedor"_s)->text(), u"0001"_s);
    EXPECT_EQ(tela->Controles().Texto(u"MostraVendedor"_s), u"0001"_s);

    // DataFim is left empty, so Enter fills in the far date that stands for no end.
    campo(u"DataFim"_s)->setFocus();
    QTest::keyClick(campo(u"DataFim"_s), Qt::Key_Return);
    EXPECT_EQ(campo(u"DataFim"_s)->text(), u"01/01/2999"_s);
}

// "Salvar Filtros" keeps the choices and the payment forms for the next
// opening; the destination dialog's "Cancelar" closes the screen.
TEST_F(TelaTotaisLancamento, FiltrosSalvosECancelarFecha)
{
    banco.executar("UPDATE CADUSUA SET ACESSASOMATORIATREVALONS = 1");
    abrir();
    caixa(u"Liquidados"_s)->setChecked(true);
    // These assertions stop the test before item(1) is touched if ticking Liquidados did not leave
    // the list shown with its two rows.
    ASSERT_TRUE(tela->FormasPgto()->isVisible());
    ASSERT_EQ(tela->FormasPgto()->count(), 2);
    EXPECT_EQ(tela->FormasPgto()->item(0)->text(), u"DI - DINHEIRO"_s);
    tela->FormasPgto()->item(1)->setCheckState(Qt::Checked);
    caixa(u"Cheques"_s)->setChecked(true);
    caixa(u"SalvarFiltros"_s)->setChecked(true);
    // The dialog is shown and its events processed before the click, and result() is read after
    // it, when the button has already closed the dialog.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        d.show();
        QApplication::processEvents();
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtCancelar"_s), Qt::LeftButton);
        return d.result();
    });
    QTest::mouseClick(botao(u"BtOk"_s), Qt::LeftButton);
    EXPECT_FALSE(tela->isVisible());

    // Read from the file itself, which shows that the options were written although the printing
    // was cancelled.
    const TOpcoesTotaisLancamento salvas =
        TTotaisLancamentoBO::CarregarOpcoes(TTotaisLancamentoBO::ArquivoOpcoes(), u"FLancaToDia"_s);
    EXPECT_TRUE(salvas.Liquidados && salvas.Cheques && salvas.SalvarFiltros);
    EXPECT_FALSE(salvas.CaixaDia);
    // Only the code of the ticked row is kept, without its description.
    EXPECT_EQ(salvas.FormasPgto, QStringList{u"VC"_s});
    abrir();
    EXPECT_TRUE(caixa(u"Cheques"_s)->isChecked());
    ASSERT_EQ(tela->FormasPgto()->count(), 2);
    EXPECT_EQ(tela->FormasPgto()->item(1)->checkState(), Qt::Checked);
}

// Without "Salvar Filtros" only that key is written.
TEST(OpcoesTotaisLancamento, SemSalvarFiltrosSoGravaAChave)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"Trevalon.ini"_s);
    TOpcoesTotaisLancamento o;
    o.Cheques = true;
    TTotaisLancamentoBO::SalvarOpcoes(arquivo, u"FLancaToDia"_s, o);
    // Cheques was set but SalvarFiltros was not, so reading back gives the defaults.
    EXPECT_EQ(TTotaisLancamentoBO::CarregarOpcoes(arquivo, u"FLancaToDia"_s), TOpcoesTotaisLancamento{});
    o.SalvarFiltros = true;
    o.FormasPgto = {u"VC"_s, u"DI"_s};
    TTotaisLancamentoBO::SalvarOpcoes(arquivo, u"FLancaToDia"_s, o);
    EXPECT_EQ(TTotaisLancamentoBO::CarregarOpcoes(arquivo, u"FLancaToDia"_s), o);
    QSettings ini(arquivo, QSettings::IniFormat);
    // The codes keep the order given, not a sorted one, and each is followed by a slash: VC, DI
    // becomes "VC/DI/".
    EXPECT_EQ(ini.value(u"FLancaToDia/CkFormasPgto"_s).toString(), u"VC/DI/"_s);
}

// The users' register: users by name, ticked when allowed; OK writes every
// tick, "Sair" nothing.
TEST_F(TelaTotaisLancamento, UsuariosDaSomatoria)
{
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, ACESSASOMATORIATREVALONS) VALUES ('ANA', 'ANA', 1)");
    // A row with an empty user code, which must not appear in the list.
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('', 'SEM NOME')");
    // Ticks JOAO, clears ANA and ends with the button given.
    const auto responder = [](const char* Botao) {
        // Botao is captured by value because the function runs after responder has returned; the
        // literal it points to lives on.
        Registro<dialogoModal::Executor>::registrar([Botao](QDialog& d) {
            d.show();
            QApplication::processEvents();
            auto* lista = d.findChild<QListWidget*>(u"chklbUsuAutSomat"_s);
            QStringList nomes;
            for (int i = 0; i < lista->count(); ++i)
                nomes << lista->item(i)->text();
            // The inner parentheses keep the macro from splitting the list at its commas. The
            // order fixes the rows used below: ANA is 1, JOAO is 2.
            EXPECT_EQ(nomes, (QStringList{u"ADMIN"_s, u"ANA"_s, u"JOAO"_s}));
            EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);
            EXPECT_EQ(lista->item(2)->checkState(), Qt::Unchecked);
            lista->item(1)->setCheckState(Qt::Unchecked);
            lista->item(2)->setCheckState(Qt::Checked);
            QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(Botao)), Qt::LeftButton);
            return d.result();
        });
    };
    // "Sair" must come first: the second run expects the same starting ticks, so it also proves
    // that the first one wrote nothing.
    responder("btnSair");
    TfrmUsuSomatoria::Executar(cn.get());
    // JOAO's column was never set, so the test asks only that it is not 1.
    EXPECT_NE(banco.valor("SELECT ACESSASOMATORIATREVALONS FROM CADUSUA WHERE USUARIO = 'JOAO'").toInt(), 1);
    EXPECT_EQ(banco.valor("SELECT ACESSASOMATORIATREVALONS FROM CADUSUA WHERE USUARIO = 'ANA'").toInt(), 1);
    responder("btnOk");
    TfrmUsuSomatoria::Executar(cn.get());
    EXPECT_EQ(banco.valor("SELECT ACESSASOMATORIATREVALONS FROM CADUSUA WHERE USUARIO = 'JOAO'").toInt(), 1);
    EXPECT_EQ(banco.valor("SELECT ACESSASOMATORIATREVALONS FROM CADUSUA WHERE USUARIO = 'ANA'").toInt(), 0);
}

// A failure while saving stops at the failing user, those before it
// written and the rest as they were; it reaches the screen as a database
// error with both prefixes and its kind.
TEST_F(TelaTotaisLancamento, FalhaAoGravarUsuarios)
{
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, ACESSASOMATORIATREVALONS) VALUES ('ANA', 'ANA', 1)");
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('ZECA', 'ZECA')");
    banco.executar("CREATE EXCEPTION E_SOMATORIA_TESTE 'JOAO travado'");
    // Fires on any update of JOAO's row. His tick is not touched in this test, so the failure also
    // shows that unchanged users are written.
    banco.executar("CREATE TRIGGER T_SOMATORIA_TESTE FOR CADUSUA BEFORE UPDATE AS BEGIN "
                   "IF (NEW.USUARIO = 'JOAO') THEN EXCEPTION E_SOMATORIA_TESTE; END");
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        d.show();
        QApplication::processEvents();
        auto* lista = d.findChild<QListWidget*>(u"chklbUsuAutSomat"_s);
        // By name the rows are ADMIN, ANA, JOAO, ZECA: ANA is cleared before the failing row and
        // ZECA ticked after it.
        lista->item(1)->setCheckState(Qt::Unchecked);
        lista->item(3)->setCheckState(Qt::Checked);
        QTest::mouseClick(d.findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton);
        return d.result();
    });
    try {
        TfrmUsuSomatoria::Executar(cn.get());
        ADD_FAILURE() << "no failure raised";
    } catch (const db::EDatabaseError& e) {
        // The message is a chain separated by carriage returns: the outer prefix, the inner one,
        // the database's own text and last the kind of error.
        const QStringList partes = e.Message().split(u'\r');
        ASSERT_GE(partes.size(), 4);
        EXPECT_EQ(partes[0], u"Houve um problema ao mostrar os usuários com acesso a somatória."_s);
        EXPECT_EQ(partes[1], u"Houve um problema ao gravar os usuários autorizados a acessar a somatória."_s);
        EXPECT_EQ(partes.last(), u"EDatabaseError"_s);
    }
    // ANA's change stays although the call failed, so the users are not saved as one
    // all-or-nothing step.
    EXPECT_EQ(banco.valor("SELECT ACESSASOMATORIATREVALONS FROM CADUSUA WHERE USUARIO = 'ANA'").toInt(), 0);
    EXPECT_NE(banco.valor("SELECT ACESSASOMATORIATREVALONS FROM CADUSUA WHERE USUARIO = 'ZECA'").toInt(), 1);
}

// Run by its own event loop, as in the program, the dialog closes and
// the call returns (the dialog lives on the caller's stack).
TEST_F(TelaTotaisLancamento, UsuariosDaSomatoriaNoLacoProprio)
{
    // With no function registered the dialog runs its own loop.
    Registro<dialogoModal::Executor>::registrar({});
    // Queued before Executar, which blocks; the timer fires inside the dialog's loop, where the
    // dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        QTest::mouseClick(dialogo->findChild<QPushButton*>(u"btnSair"_s), Qt::LeftButton);
    });
    TfrmUsuSomatoria::Executar(cn.get());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace

}  // namespace teste_sales_quickorder_screens_f_lanca_to_dia_test
