// A counter sale as the clerk makes it in the running program: the main
// window's "&Lançamentos" (Ctrl+F2), a sale typed, F12, the cash typed on
// "Finalizar Venda" and its F12.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "sales/closing/screens/f_pdv_enc.h"
#include "sales/quickorder/screens/f_lanca.h"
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
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace teste_sales_closing_screens_programa_fechamento_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The main window over a store that sells coffee at 10,00 to MARIA, its
// cash open on the movement date, the clerk logged in.
class FechamentoNoPrograma : public TesteComBanco {
protected:
    // Rows and parameters are written before the main window is built, and the login values before
    // the screens are registered. If the assert on the window fails, GoogleTest skips the test
    // body but still runs TearDown, which therefore has to cope with a half-finished setup.
    void SetUp() override
    {
        // Codes are stored at full width, eight digits for the customer and four for the seller,
        // although the clerk types just 1. The branch uses update or insert, so a row 01 that
        // already exists is no error. The product's price of 10 is what makes two units come to
        // 20,00.
        for (const QString& sql : {
                 u"update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', 'MATRIZ', 'SP') "
                 "matching (CODEMPRESA)"_s,
                 u"INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')"_s,
                 u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATUALEST) VALUES ('001', '1', 'S')"_s,
                 u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, PRODBLOQUEADO, "
                 "CODTIPOPRODUTO) VALUES ('000001', 'CAFÉ', 'UN', 10, 'S', 'N', 0)"_s,
                 u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000001', 'MARIA', 'S')"_s,
                 u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'CARLOS')"_s,
                 u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('000', 'A VISTA')"_s,
                 u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES ('01', '2026-01-01', "
                 "'S', 0)"_s,
                 u"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', '2026-12-31')"_s})
            banco.executar(sql);
        parametro(u"PARAPED"_s, u"CODOPERLANC"_s, u"'001'"_s);
        parametro(u"PARAPED"_s, u"CASASDECIMAISVALOR"_s, u"2"_s);
        parametro(u"PARAPED"_s, u"MERCCONTCX"_s, u"'001'"_s);
        parametro(u"PARAFAT"_s, u"INFPRAZ"_s, u"'S'"_s);
        // The clock shows the same day as the movement date set below, 10/12/2026, and that day
        // lies inside the PERICXA period from 1 to 31 December. Moving one of these dates means
        // moving the others.
        relogio::fixar(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        ASSERT_TRUE(abrirJanelaPrincipal(*janela, banco));
        // The login is written twice, as plain values in ValoresLogin and through the setters of
        // TSessao; user, branch and date have to agree in both.
        ValoresLogin().CodigoSistema = u"KWF"_s;
        ValoresLogin().UsuarioLogado = u"JOAO"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().DataMovimento = u"10/12/2026"_s;
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        TSessao::getInstancia()->DefineUsuario(u"JOAO"_s);
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2026, 12, 10), QTime()));
        TSessao::getInstancia()->DefineNivelAcesso(u"3"_s, u"FLanca"_s);
        registrarTelasSales();
        janela->LoginRealizado = true;
        janela->setGeometry(0, 0, 1366, 738);
        mostrarAtiva(*janela);
        // Returns at once without showing the dialog, so no modal loop can block the test. A
        // dialog whose result was never set gives 0, which is QDialog::Rejected.
        Registro<dialogoModal::Executor>::registrar([](QDialog& D) { return D.result(); });
    }
    void TearDown() override
    {
        // Removes a closing left open by a failed test, while the main window still exists. After
        // a normal run Atual() is null, and deleting null does nothing.
        delete TFPDVEnc::Atual();
        // Reset by hand instead of waiting for the member's destructor, so the window goes before
        // the singletons destroyed below.
        janela.reset();
        RemoverTelaMenu(u"Lanca"_s);
        TParametrosBO::destruirInstancia();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        servicosDesktop::definirEncerrador({});
        Registro<dialogoModal::Executor>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        relogio::fixar(QDateTime());
        // These objects are shared by the whole process; assigning fresh ones keeps the next test
        // from starting with JOAO logged in.
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
    }
    // Treats a parameter table as a single row: the first call may insert it, and later calls
    // update that same row, which is why the UPDATE has no WHERE. Valor goes into the SQL as it
    // stands, so text brings its own quotes, as in '001', while a number such as 2 does not.
    void parametro(const QString& Tabela, const QString& Coluna, const QString& Valor)
    {
        if (banco.valor(u"SELECT COUNT(*) FROM "_s + Tabela).toInt() > 0)
            banco.executar(u"UPDATE %1 SET %2 = %3"_s.arg(Tabela, Coluna, Valor));
        else
            banco.executar(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(Tabela, Coluna, Valor));
    }
    // The key goes to whichever widget has the focus, as it would for the clerk, so some widget
    // must hold it before the call. Pending events are then handled, letting the next line see the
    // effect.
    static void tecla(Qt::Key Tecla, Qt::KeyboardModifiers Modificadores = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Tecla, Modificadores);
        QApplication::processEvents();
    }
    int linhas(const QString& Sql) { return banco.valor(Sql).toInt(); }

    std::unique_ptr<TMenuPrin> janela;
    DialogosRoteirizados dialogos;
};

TEST_F(FechamentoNoPrograma, VendaDoMenuAteOEncerramento)
{
    QAction* menu = janela->AcaoMenu(u"Lanca"_s);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->text(), u"&Lançamentos"_s);
    EXPECT_EQ(menu->shortcut(), QKeySequence(u"Ctrl+F2"_s));
    // Enabled by hand, since the shortcut of a disabled action does not fire.
    menu->setEnabled(true);
    QTest::keyClick(janela.get(), Qt::Key_F2, Qt::ControlModifier);
    QApplication::processEvents();
    auto* lanca = qobject_cast<TFLanca*>(janela->TelaAberta(u"Lanca"_s));
    ASSERT_TRUE(lanca) << dialogos.textos().join(u'|').toStdString();
    const auto campoLanca = [lanca](const QString& Nome) { return lanca->findChild<QLineEdit*>(Nome); };

    tecla(Qt::Key_F2);
    campoLanca(u"CodCliente"_s)->setFocus();
    campoLanca(u"CodCliente"_s)->setText(u"1"_s);
    tecla(Qt::Key_Return);
    // The name appears only if the typed 1 was matched to customer 00000001; without it the rest
    // of the sale would mean nothing.
    ASSERT_EQ(campoLanca(u"MostraCliente"_s)->text(), u"MARIA"_s) << dialogos.textos().join(u'|').toStdString();
    campoLanca(u"CodVendedor"_s)->setText(u"1"_s);
    auto* grade = lanca->findChild<QTableWidget*>(u"GridProd"_s);
    grade->setFocus();
    grade->setCurrentCell(0, 0);
    grade->item(0, 0)->setText(u"000001"_s);
    QTest::keyClick(grade, Qt::Key_Return);
    QApplication::processEvents();
    // Column 3 takes the quantity: 2 units at 10,00 make the 20,00 expected on the closing.
    grade->item(0, 3)->setText(u"2"_s);
    QTest::keyClick(grade, Qt::Key_Return);
    QApplication::processEvents();
    tecla(Qt::Key_F12);

    // A QPointer turns null when the screen is deleted, so it can still be examined after the
    // final F12.
    QPointer<TFPDVEnc> fechamento = TFPDVEnc::Atual();
    ASSERT_TRUE(fechamento) << dialogos.textos().join(u'|').toStdString();
    // Makes the closing the active window, so that Entrada can hold the focus and tecla reaches
    // it.
    mostrarAtiva(*fechamento);
    EXPECT_EQ(fechamento->Controles().Texto(u"TotalVenda"_s), u"20,00"_s);
    auto* entrada = fechamento->findChild<QLineEdit*>(u"Entrada"_s);
    ASSERT_TRUE(entrada->hasFocus());
    QTest::keyClicks(entrada, u"20"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(fechamento->Controles().Texto(u"ValorPago"_s), u"20,00"_s);
    // From here on, the text printed on failure holds only dialogs raised by the final F12.
    dialogos.limpar();
    tecla(Qt::Key_F12);

    EXPECT_TRUE(telaFechada(fechamento)) << dialogos.textos().join(u'|').toStdString();
    // Exactly one row is expected in each table: MARIA's order marked as invoiced, and a closing
    // with the 20 in cash under term 000.
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOC WHERE CODCLIENTE = '00000001' AND FATURADO = 'S'"_s), 1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM ENCEFAT WHERE VLRDINHEIRO = 20 AND CODPRAZO = '000'"_s), 1);
    // The counter screen waits for the next sale, cleared.
    EXPECT_EQ(janela->TelaAberta(u"Lanca"_s), lanca);
    EXPECT_EQ(campoLanca(u"CodCliente"_s)->text().trimmed(), QString());
    // A cleared cell may have no item at all or an item with empty text; both count as empty.
    EXPECT_EQ(grade->item(0, 0) ? grade->item(0, 0)->text() : QString(), QString());
}

}  // namespace

}  // namespace teste_sales_closing_screens_programa_fechamento_test
