// A billing undone as the operator does it in the running program: the main
// window's "&Cancelar Faturamento" (Ctrl+F6), the order typed, the reason
// and OK, at 1366×768.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/interface/impressao/impressora_padrao.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "sales/billingcancel/cancela_fatur.h"
#include "sales/cancelform/motor_canc_fat.h"
#include "sales/screens/registro_telas_sales.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/janela_principal_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace teste_sales_billingcancel_screens_programa {

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers that a default printer is there, so the run does not depend on the machine having one
// installed.
class ImpressoraPresente : public IImpressoraPadrao {
public:
    bool VerificarImpressoraPadrao(bool, int) override { return true; }
};

// The main window over a store whose order 00000001 of MARIA (two coffees,
// 20,00) was billed on paper as invoice 00000005 series 1 with two
// receivables, the administrator allowed to cancel orders "51".
class CancelamentoNoPrograma : public TesteComBanco {
protected:
    // The rows and the clock come before the window, the session and the registrations after it,
    // and the window is shown only once all are in place. If the window fails to open, the ASSERT
    // skips the test body but TearDown still runs, so it has to cope with guards that were not
    // filled.
    void SetUp() override
    {
        // The rows agree with one another: 2 coffees at 10 make the order's 20, split into two
        // receivables of 10. Their NUMDOCORIG '5100000001' is the order's type 51 followed by its
        // code, and the cash period covers the whole of December. The branch and the user are
        // written with UPDATE OR INSERT, which works whether or not the row exists; a plain INSERT
        // would fail on a repeated key.
        for (const QString& sql : {
                 u"update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', 'MATRIZ', 'SP') "
                 "matching (CODEMPRESA)"_s,
                 u"UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME, TIPOSPEDIDOCANCELA) VALUES ('ADMIN', 'ADMIN', '51/55/') "
                 "MATCHING (USUARIO)"_s,
                 u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC) VALUES ('500', 'VENDA', '2', 'S')"_s,
                 u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000001', 'MARIA', 'S')"_s,
                 u"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', '2026-12-31')"_s,
                 u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, DATAPEDIDO, "
                 "DATAFATURA, TOTALPEDIDO, FATURADO) VALUES ('01', '51', '00000001', '00000001', '500', '2026-12-09', "
                 "'2026-12-09', 20, 'S')"_s,
                 u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, SEQUENCIA, "
                 "ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) VALUES ('01', '51', '00000001', '00000001', "
                 "'000001', '0000', 1, 1, 2, 10, 20, 'N')"_s,
                 u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                 "DT_EMISSAO, TOTALNF, CANCELADO) VALUES ('01', '00000005', '1', '51', '00000001', '00000001', '500', "
                 "'2026-12-09', 20, 'N')"_s,
                 u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE, "
                 "PRECOUNIT) VALUES ('01', '00000005', '01', '000001', '0000', 1, 2, 10)"_s,
                 u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
                 "DT_VENCIMENTO, VALORDOCTO, SITUACAO) VALUES ('01', '00000001', 'DP', '10000005-A', '5100000001', "
                 "'2026-12-09', '2027-01-08', 10, '0')"_s,
                 u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
                 "DT_VENCIMENTO, VALORDOCTO, SITUACAO) VALUES ('01', '00000001', 'DP', '10000005-B', '5100000001', "
                 "'2026-12-09', '2027-02-08', 10, '0')"_s})
            banco.executar(sql);
        // The clock stands on the day after the billing and on the same date as the session's
        // movement date, so the result does not change with the day the test is run.
        relogio::fixar(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
        // An ending routine that does nothing keeps a request to close the program from ending the
        // test process.
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        ASSERT_TRUE(abrirJanelaPrincipal(*janela, banco));
        // The session is kept in two places, the ValoresLogin values and the TSessao instance.
        // Both must name the same branch, user and date; the first holds the date as
        // day/month/year text, the second as a QDateTime.
        ValoresLogin().CodigoSistema = u"KWF"_s;
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().DataMovimento = u"10/12/2026"_s;
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        TSessao::getInstancia()->DefineUsuario(u"ADMIN"_s);
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2026, 12, 10), QTime()));
        // OK stays disabled for a user without a level on this screen, so ADMIN needs one before
        // the screen is opened.
        TSessao::getInstancia()->DefineNivelAcesso(u"3"_s, u"FCancFat"_s);
        registrarTelasSales();
        // Each guard takes hold of the entry found now, so that TearDown can put it back. They
        // must be filled before the two calls below register the real services.
        fabrica.emplace(Registro<TFabricaCancelaFatur>::atual());
        permite.emplace(Registro<TPermiteCancelarFaturamento>::atual());
        TCancelaFatur::RegistrarNasRotinas();
        registrarPermiteCancelarFaturamento();
        janela->LoginRealizado = true;
        // setGeometry leaves out the window frame, so the inside of the window is 738 high, 30
        // less than the screen's 768.
        janela->setGeometry(0, 0, 1366, 738);
        mostrarAtiva(*janela);
        // A modal dialog returns its present result at once instead of waiting for an operator who
        // is not there. A QDialog that nobody has answered gives 0, which is Rejected.
        Registro<dialogoModal::Executor>::registrar([](QDialog& D) { return D.result(); });
    }
    void TearDown() override
    {
        // The window goes first, while the registrations, parameters and session it was opened
        // with still exist.
        janela.reset();
        permite.reset();
        fabrica.reset();
        RemoverTelaMenu(u"CanFat"_s);
        TParametrosBO::destruirInstancia();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        servicosDesktop::definirEncerrador({});
        Registro<dialogoModal::Executor>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        // From here on the process-wide state returns to its defaults, the clock with a null date
        // and the value holders with fresh objects. Otherwise the next test would start with ADMIN
        // logged in on this date.
        relogio::fixar(QDateTime());
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
    }
    static void tecla(Qt::Key Tecla, Qt::KeyboardModifiers Modificadores = Qt::NoModifier)
    {
        // The key goes to whatever widget has the focus, as on a keyboard, so one must have it
        // before the call. The pending events are then run so that the field's exit work is done
        // before the next step.
        QTest::keyClick(QApplication::focusWidget(), Tecla, Modificadores);
        QApplication::processEvents();
    }
    // Returns the first value of the query as a number; the callers pass a COUNT, so it is the
    // number of rows found.
    int linhas(const QString& Sql) { return banco.valor(Sql).toInt(); }

    // Members are destroyed in reverse order, so the window would outlive the fakes declared below
    // it. That is why TearDown resets it explicitly.
    std::unique_ptr<TMenuPrin> janela;
    DialogosRoteirizados dialogos;
    ImpressoraPresente impressora;
    // Holds the address of the printer above, so it has to stay declared after it.
    Registro<IImpressoraPadrao>::Substituicao regImpressora{&impressora};
    std::optional<Registro<TFabricaCancelaFatur>::Substituicao> fabrica;
    std::optional<Registro<TPermiteCancelarFaturamento>::Substituicao> permite;
};

TEST_F(CancelamentoNoPrograma, DoMenuAteOFaturamentoDesfeito)
{
    QAction* menu = janela->AcaoMenu(u"CanFat"_s);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->text(), u"&Cancelar Faturamento"_s);
    EXPECT_EQ(menu->shortcut(), QKeySequence(u"Ctrl+F6"_s));
    // Qt ignores the shortcut of a disabled action, so the action is enabled by hand before
    // Ctrl+F6 is sent.
    menu->setEnabled(true);
    QTest::keyClick(janela.get(), Qt::Key_F6, Qt::ControlModifier);
    QApplication::processEvents();
    QWidget* tela = janela->TelaAberta(u"CanFat"_s);
    ASSERT_TRUE(tela) << dialogos.textos().join(u'|').toStdString();
    // Fields are found by object name, as the operator's steps name them. An unknown name gives
    // null, and the next use of it would crash the test.
    const auto campo = [tela](const QString& Nome) { return tela->findChild<QLineEdit*>(Nome); };
    // The whole screen, its buttons included, fits the main window's work
    // area at 1366×768.
    QWidget* area = tela->parentWidget() ? tela->parentWidget()->parentWidget() : nullptr;
    ASSERT_TRUE(area);
    // The minimum size hint is the least height the layout accepts; above the height of the area
    // two levels up, the buttons would be cut off.
    EXPECT_LE(tela->minimumSizeHint().height(), area->height()) << area->height();

    // The focus is set before the text so that Return reaches this field and runs its exit check.
    // The code field below depends on the type having been accepted.
    campo(u"TipoPedido"_s)->setFocus();
    campo(u"TipoPedido"_s)->setText(u"51"_s);
    tecla(Qt::Key_Return);
    campo(u"CodPedido"_s)->setFocus();
    campo(u"CodPedido"_s)->setText(u"1"_s);
    tecla(Qt::Key_Return);
    // The typed "1" must come back filled to eight digits, which shows that the exit routine ran
    // and took the order.
    ASSERT_EQ(campo(u"CodPedido"_s)->text(), u"00000001"_s) << dialogos.textos().join(u'|').toStdString();
    campo(u"Motivo"_s)->setText(u"NOTA EMITIDA COM ERRO"_s);
    // Yes: the invoice's number is to be issued again.
    dialogos.responder(true);
    QPushButton* ok = tela->findChild<QPushButton*>(u"BtOk"_s);
    ASSERT_TRUE(ok->isEnabled()) << dialogos.textos().join(u'|').toStdString();
    ok->click();
    QApplication::processEvents();

    // Both receivables are gone, the order stays but is no longer billed, and the invoice is
    // removed with its item, although the item's series was stored as '01' and the header's as
    // '1'.
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM DOCUREC"_s), 0) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOC WHERE FATURADO = 'N'"_s), 1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM NFSAIDC"_s), 0);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM NFSAIDI"_s), 0);
}

}  // namespace

}  // namespace teste_sales_billingcancel_screens_programa
