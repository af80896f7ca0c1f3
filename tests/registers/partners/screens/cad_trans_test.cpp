// The carrier register as a user works it: the window opened by its menu
// item "&Transportadora", its table of controls held against the real form,
// a size that fits the smallest screen, a carrier typed and saved, and the
// search grid driven through its widgets, on a real database.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/funcoes/registro.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "registers/partners/controles_cad_trans.h"
#include "registers/partners/screens/cad_trans.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_partners_screens_cad_trans_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Opens the carrier window from the main window's menu on a seeded database, drives its widgets,
// then checks the result on screen, in the recorded dialogs and by SQL. SetUp works in a fixed
// order: rows first, then the connections, FormCreate, the session with its access level, and the
// screen registrations, so that abrir() finds a menu action with a form behind it. The tests go
// through abrir() and clicar() and read the form back by control name. Session, login values and
// registrations are shared by the whole process, so TearDown puts them back for the next test.
class TelaCadTrans : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Matching on the key updates the branch when the database already has it, so the seed
        // does not fail on a duplicate.
        banco.executar(u"update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', 'MATRIZ', "
                       "'SP') matching (CODEMPRESA)"_s);
        banco.executar(u"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, ESTADO, CIDADE) VALUES ('50308', 'SP', 'SAO PAULO')"_s);
        banco.executar(u"UPDATE PARACAD SET BUSCACEPBRASILAPI = 0"_s);
        banco.executar(u"INSERT INTO TRANSPT (CODTRANSPT, NOME, CODCIDADE, ESTADO) VALUES ('0001', 'RAPIDO SUL', "
                       "'50308', 'SP')"_s);
        // City 99999 is not seeded in CIDADES, so a search that demanded a matching city would
        // lose this carrier. Its code is also the highest one, which makes 0003 the next code
        // offered.
        banco.executar(u"INSERT INTO TRANSPT (CODTRANSPT, NOME, CODCIDADE, ESTADO) VALUES ('0002', 'LENTO NORTE', "
                       "'99999', 'SP')"_s);
        // An empty handler, so that a request to end the program cannot take the test process with
        // it.
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        janela->DbMovanta.SetParamValue(u"SERVER NAME"_s, banco.caminho());
        janela->DbMovanta.SetParamValue(u"USER NAME"_s, u"SYSDBA"_s);
        janela->DbMovanta.Open();
        // The second connection gets its parameters from the first, so server and user must be set
        // before this copy for both to reach the test database.
        PCopiaParametrosBDE(&janela->CnMovanta, &janela->DbMovanta);
        janela->CnMovanta.Open();
        // A fatal failure here makes GoogleTest skip the test body, while TearDown still runs; it
        // must therefore cope with a SetUp left halfway.
        ASSERT_TRUE(janela->FormCreate());
        ValoresLogin().CodigoSistema = u"KWF"_s;
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        TSessao::getInstancia()->DefineNivelAcesso(u"3"_s, u"FCadTrans"_s);
        registrarTelasRegisters();
        janela->LoginRealizado = true;
        janela->setGeometry(0, 0, 1366, 738);
        janela->show();
        QApplication::processEvents();
        // The executor answers with the dialog's current result instead of calling exec(), which
        // would wait for a user. A dialog nobody has accepted thus counts as rejected.
        Registro<dialogoModal::Executor>::registrar([](QDialog& d) { return d.result(); });
    }
    void TearDown() override
    {
        // The window goes first, while the session, parameters and registrations it was built on
        // still exist.
        janela.reset();
        RemoverTelaMenu(u"CadTrans"_s);
        TParametrosBO::destruirInstancia();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        servicosDesktop::definirEncerrador({});
        Registro<dialogoModal::Executor>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
    }

    TFCadTrans* abrir()
    {
        QAction* acao = janela->AcaoMenu(u"CadTrans"_s);
        if (!acao)
            return nullptr;
        EXPECT_EQ(acao->text(), u"&Transportadora"_s);
        // A disabled action ignores trigger(), so the item is enabled by hand and the test does
        // not hang on the menu's own rights.
        acao->setEnabled(true);
        acao->trigger();
        QApplication::processEvents();
        // Null when no window is open under that name or when it is of another class, so callers
        // assert on the result before using it.
        return qobject_cast<TFCadTrans*>(janela->TelaAberta(u"CadTrans"_s));
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on. The checks matter
    // because click() does nothing on a disabled button yet works on a hidden one, which no user
    // could press.
    static void clicar(TFCadTrans* Tela, const char* Botao)
    {
        auto* b = Tela->findChild<QAbstractButton*>(QString::fromLatin1(Botao));
        ASSERT_NE(b, nullptr) << Botao;
        ASSERT_TRUE(b->isEnabled()) << Botao;
        ASSERT_TRUE(b->isVisible()) << Botao;
        b->click();
        QApplication::processEvents();
    }

    std::unique_ptr<TMenuPrin> janela;
    DialogosRoteirizados dialogos;
};

TEST_F(TelaCadTrans, AbrePeloMenuCabeNaTelaETemOsControlesDoMotor)
{
    TFCadTrans* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Transportadoras"_s);
    // The helper gives the missing names as text, so a failure prints which controls are absent.
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCadTrans::Nomes), "");
    // Inside an MDI area the frame and title bar belong to the subwindow around the form, so the
    // parent is measured when there is one.
    const QWidget* quadro = tela->parentWidget() ? tela->parentWidget() : tela;
    EXPECT_LE(quadro->frameGeometry().width(), 1366);
    // 768 less 30 is 738, the height SetUp gives the main window.
    EXPECT_LE(quadro->frameGeometry().height(), 768 - 30);
    // At idle: the modes by the level, the data off but the home page.
    EXPECT_TRUE(tela->Habilitado(u"BtInc"_s));
    EXPECT_FALSE(tela->Habilitado(u"BtOk"_s));
    EXPECT_FALSE(tela->Habilitado(u"Nome"_s));
    EXPECT_FALSE(tela->Visivel(u"GridTrans"_s));
}

TEST_F(TelaCadTrans, InclusaoDigitadaEGravada)
{
    TFCadTrans* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(tela, "BtInc");
    // Codes 0001 and 0002 are seeded, so the inclusion offers the next one with its zeros kept.
    EXPECT_EQ(tela->Texto(u"CodTranspt"_s), u"0003"_s);
    EXPECT_EQ(tela->Status(0), u"Inclusão"_s);
    // State and city repeat the row seeded in CIDADES. The CPF goes with person type F and has
    // matching check digits: 162 mod 11 is 8, giving 3, and 204 mod 11 is 6, giving 5.
    const QPair<const char*, QString> campos[] = {
        {"Nome", u"NOVA CARGAS"_s},     {"Endereco", u"RUA UM"_s},  {"Bairro", u"CENTRO"_s},
        {"Estado", u"SP"_s},            {"CodCidade", u"50308"_s},  {"TipoPessoa", u"F"_s},
        {"CGCCPF", u"11144477735"_s},   {"PlacaIni", u"ABC1D23"_s}, {"Cep", u"01310100"_s},
    };
    for (const auto& [campo, valor] : campos)
        tela->DefinirTexto(QString::fromLatin1(campo), valor);
    // The remark typed on its own tab, whose caption stays.
    auto* memo = tela->findChild<QPlainTextEdit*>(u"MeObservacoes"_s);
    ASSERT_NE(memo, nullptr);
    // QTest sends the keys to the memo itself, so its tab need not be brought to the front.
    QTest::keyClicks(memo, u"ENTREGA DE MANHA"_s);
    auto* abas = tela->findChild<QTabWidget*>(u"PageControl1"_s);
    ASSERT_NE(abas, nullptr);
    EXPECT_EQ(abas->tabText(1), u"Observações"_s);
    clicar(tela, "BtOk");
    // Checked before the table is read, so a refused save shows its message next to the missing
    // values.
    EXPECT_THAT(dialogos.textos(TipoMensagem::Erro), IsEmpty());
    EXPECT_EQ(banco.valor(u"SELECT OBSERVACAO FROM TRANSPT WHERE CODTRANSPT = '0003'"_s).toString(),
              u"ENTREGA DE MANHA"_s);
    EXPECT_EQ(abas->tabText(1), u"Observações"_s);
    EXPECT_EQ(banco.valor(u"SELECT NOME FROM TRANSPT WHERE CODTRANSPT = '0003'"_s).toString(), u"NOVA CARGAS"_s);
    EXPECT_EQ(banco.valor(u"SELECT CGCCPF FROM TRANSPT WHERE CODTRANSPT = '0003'"_s).toString(), u"11144477735"_s);
    EXPECT_EQ(banco.valor(u"SELECT CEP FROM TRANSPT WHERE CODTRANSPT = '0003'"_s).toString(), u"01310100"_s);
    // Saving leaves the form ready for another inclusion, with the code moved on from 0003 to
    // 0004.
    EXPECT_EQ(tela->Texto(u"CodTranspt"_s), u"0004"_s);
}

TEST_F(TelaCadTrans, GradeDePesquisaPeloTecladoEMouse)
{
    TFCadTrans* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(tela, "BtPesq");
    auto* grade = tela->findChild<QTableWidget*>(u"GridTrans"_s);
    ASSERT_NE(grade, nullptr);
    EXPECT_TRUE(grade->isVisible());
    EXPECT_EQ(grade->rowCount(), 0);
    auto* texto = tela->findChild<QLineEdit*>(u"EPesquisa"_s);
    texto->setFocus();
    // The seeded names are in capitals, so the lower-case text must be turned to NOR as it is
    // typed.
    QTest::keyClicks(texto, u"nor"_s);
    EXPECT_EQ(texto->text(), u"NOR"_s);
    // NOR stands in the middle of LENTO NORTE, so this choice has to match inside the name and not
    // just at its start.
    tela->DefinirIndice(u"RGConteudo"_s, 1);
    clicar(tela, "Btpesquisa");
    // The carrier of an unregistered city is found.
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 0)->text(), u"0002"_s);
    grade->setFocus();
    // The test selects no cell itself; Return has to take the single row found and load it into
    // the form.
    QTest::keyClick(grade, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(grade->isVisible());
    EXPECT_EQ(tela->Texto(u"Nome"_s), u"LENTO NORTE"_s);
    EXPECT_EQ(tela->Status(0), u"Consulta"_s);
    // Cancel and Esc: idle, a second Esc closes.
    clicar(tela, "BtCancelar");
    QTest::keyClick(tela, Qt::Key_Escape);
    QApplication::processEvents();
    // One Esc has been sent since Cancel, and the window must still be open after it.
    ASSERT_NE(janela->TelaAberta(u"CadTrans"_s), nullptr);
    EXPECT_TRUE(tela->Habilitado(u"BtInc"_s));
}

}  // namespace teste_registers_partners_screens_cad_trans_test
