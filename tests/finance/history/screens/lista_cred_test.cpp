/*
 * Drives the credit listing screen through its real widgets on a test database: opening defaults,
 * check boxes, checks on Enter, customer search, Esc and printing. Tests open the screen with
 * abrir(), except the one that gets it from the form registry, and then type or click as a user
 * would. A registered executor answers modal dialogs, while dialogos collects the messages shown.
 * Printed pages go to a file whose bytes are read back. The session values, the executor and the
 * connection are shared state, so SetUp fills them and TearDown clears them once the screen is
 * deleted.
 */
#include "finance/history/screens/lista_cred.h"

#include "../lista_creditos_teste.h"
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "platform/ini_file.h"
#include "printing/screens/tela_imp.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "finance/screens/registro_telas_finance.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_finance_history_screens_lista_cred_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class TelaListaCred : public CreditosDeTeste {
protected:
    void SetUp() override
    {
        CreditosDeTeste::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().NomeFilial = u"LOJA CENTRO - SP"_s;
        ValoresLogin().CodigoSistema = u"KWF"_s;
        ValoresSistema().TituloSistema = u"Sistema de Pedidos - 1.0"_s;
        // Starts from default print values, and TearDown does the same, so a printer set-up left
        // by one test cannot reach the next.
        ValoresImpressao() = TValoresImpressao{};
        relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    }
    void TearDown() override
    {
        // The QPointer is null once the screen has gone, and deleting null does nothing, so this
        // also suits the test that closes it. It comes first so that the screen is destroyed while
        // its connection is still registered.
        delete tela.data();
        // Drops the scripted executor. One of them captures a local variable of its test by
        // reference, which would dangle after the test.
        Registro<dialogoModal::Executor>::registrar({});
        TTelaImp::DestruirTelaImp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        ValoresLogin() = TValoresLogin();
        ValoresImpressao() = TValoresImpressao{};
    }
    // The order matters: the parameter row is written, the TParametrosBO instance is dropped so
    // that the old values are not reused, and only then is the screen built. A row is inserted on
    // each call, so a second call needs PARACAD emptied first.
    void abrir(const char* AbrirComboFiliais = "N")
    {
        banco.executar(QStringLiteral("INSERT INTO PARACAD (ABRIRCOMBOFILIAIS) VALUES ('%1')")
                           .arg(QLatin1String(AbrirComboFiliais)));
        TParametrosBO::destruirInstancia();
        tela = new TFListaCred;
        mostrarAtiva(*tela);
    }
    // setText replaces the content without key events; the Return that follows is what sets off
    // the field's check. Focus is set beforehand so that the tests can tell whether Enter moved
    // it.
    void digitar(QLineEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->setText(Texto);
        QTest::keyClick(Campo, Qt::Key_Return);
    }
    // Answers the print-destination dialog with the button given.
    void destino(const QString& Botao)
    {
        // Botao is captured by value because the executor runs after destino() has returned. The
        // dialog is shown and its events processed before the click, and the result it then holds
        // is returned in place of a modal loop.
        Registro<dialogoModal::Executor>::registrar([Botao](QDialog& d) {
            d.show();
            QApplication::processEvents();
            QTest::mouseClick(d.findChild<QPushButton*>(Botao), Qt::LeftButton);
            return d.result();
        });
    }
    // The stored print set-up of the listing on a printer that writes to a
    // file of the test; the pages it was sent, decoded.
    void configurarImpressora()
    {
        // The row is keyed by KWF, the system code set in SetUp. Its port LPT1 is the key written
        // to Impressoras.ini below, where it maps to creditos.prn in the test folder.
        banco.executar(u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, TAMANHOFORM, "
                       "LINHASCABECALHO, LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, IMPRESSORA, "
                       "ESTILOWINDOWS, PAISAGEM) VALUES ('KWF', 'FListaCr', '*DEFAULT*', 0, 66, 2, 3, 'LPT1', "
                       "'pCompr175', 'F', 'F', 'F', 'pfEpson9pinos', 'F', 'F')"_s);
        TIniFile(banco.pasta().arquivo(u"Impressoras.ini"_s))
            .WriteString(u"Portas"_s, u"LPT1"_s, u"arquivo:"_s + banco.pasta().arquivo(u"creditos.prn"_s));
    }
    // The set-up and the scripted answer must be in place before the click, which runs the whole
    // print before returning. If the file cannot be opened the result is empty, so the caller's
    // content checks fail.
    QByteArray imprimirEmArquivo()
    {
        configurarImpressora();
        destino(u"BtImprimir"_s);
        QTest::mouseClick(tela->BtImp, Qt::LeftButton);
        QFile f(banco.pasta().arquivo(u"creditos.prn"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    QPointer<TFListaCred> tela;
};

TEST_F(TelaListaCred, AberturaComOsPadroesDentroDaTela)
{
    abrir();
    EXPECT_EQ(tela->windowTitle(), u"Listagem de Créditos"_s);
    EXPECT_LE(tela->width(), 1366);
    EXPECT_LE(tela->height(), 768);
    // Indexes count from 0, so the opening choices are the fourth order and the third settlement
    // option.
    EXPECT_EQ(tela->rgOrdem->ItemIndex(), 3);
    EXPECT_EQ(tela->grpLiquidados->ItemIndex(), 2);
    EXPECT_EQ(tela->MostraEmpresa1->count(), 3);
    EXPECT_FALSE(tela->MostraEmpresa1->isEnabled());
    EXPECT_FALSE(tela->Barra->isVisible());
    EXPECT_EQ(tela->focusWidget(), tela->CodEmpresa1);
    // The second opening needs the first screen gone and the "N" row deleted; otherwise PARACAD
    // would hold both an "N" and an "S" row.
    delete tela.data();
    banco.executar("DELETE FROM PARACAD");
    abrir("S");
    EXPECT_TRUE(tela->MostraEmpresa1->isEnabled());
    EXPECT_TRUE(tela->MostraEmpresa2->isEnabled());
}

// The credit entry's "&Lista" opens the listing by its form name.
TEST_F(TelaListaCred, RegistradaPeloNomeDoForm)
{
    registrarTelasFinance();
    const FabricaTelaMenu fabrica = TelaForm(u"FListaCred"_s);
    ASSERT_TRUE(fabrica);
    // qobject_cast gives null if the factory builds another class. Keeping the result in tela lets
    // TearDown delete it.
    tela = qobject_cast<TFListaCred*>(fabrica());
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->objectName(), u"FListaCred"_s);
    RemoverTelaForm(u"FListaCred"_s);
    // The other screens registered with it leave with the test as well.
    Registro<historicoClientePesquisa::Fabrica>::registrar({});
}

TEST_F(TelaListaCred, RegrasDasCaixas)
{
    abrir();
    tela->chkItensCred->setChecked(true);
    // The two boxes exclude each other. Checking this one forces order 0 and locks the group;
    // checking the other again unlocks it, so the index goes 3, 0, 3.
    tela->chkSintetico->setChecked(true);
    EXPECT_FALSE(tela->chkItensCred->isChecked());
    EXPECT_EQ(tela->rgOrdem->ItemIndex(), 0);
    EXPECT_FALSE(tela->rgOrdem->isEnabled());
    tela->chkItensCred->setChecked(true);
    EXPECT_FALSE(tela->chkSintetico->isChecked());
    EXPECT_TRUE(tela->rgOrdem->isEnabled());
    EXPECT_EQ(tela->rgOrdem->ItemIndex(), 3);
}

// The codes are padded and looked up when left with Enter; a refused one is
// cleared and keeps the focus.
TEST_F(TelaListaCred, ChecagensPeloEnter)
{
    abrir();
    digitar(tela->CodEmpresa1, u"9"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Empresa não Cadastrada !"_s});
    EXPECT_TRUE(tela->CodEmpresa1->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), tela->CodEmpresa1);
    dialogos.limpar();
    digitar(tela->CodEmpresa1, u"2"_s);
    EXPECT_EQ(tela->CodEmpresa1->text(), u"02"_s);
    EXPECT_EQ(tela->MostraEmpresa1->currentText(), u"LOJA NORTE"_s);
    // The lists are off (AbrirComboFiliais not "S"): Enter goes on to the second code.
    EXPECT_EQ(tela->focusWidget(), tela->CodEmpresa2);
    // "1" stands for branch 01, which is below the 02 accepted in the first field, so the range is
    // refused.
    digitar(tela->CodEmpresa2, u"1"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"A 2ª empresa ou filial não pode ser inferior a primeira !"_s});
    EXPECT_TRUE(tela->CodEmpresa2->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), tela->CodEmpresa2);
    dialogos.limpar();

    digitar(tela->CodCliente, u"7"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Cliente não cadastrado !"_s});
    EXPECT_EQ(tela->focusWidget(), tela->CodCliente);
    digitar(tela->CodCliente, u"1"_s);
    EXPECT_EQ(tela->CodCliente->text(), u"00000001"_s);
    EXPECT_EQ(tela->MostraCliente->text(), u"ANA"_s);
    // Clearing the code must also clear the name, or the screen would show a customer that is no
    // longer selected.
    tela->CodCliente->clear();
    EXPECT_TRUE(tela->MostraCliente->text().isEmpty());

    // An empty date is replaced by a far limit, 1950 for the start and 2999 for the end, which
    // leaves the range open.
    digitar(tela->DataIni, QString());
    EXPECT_EQ(tela->DataIni->text(), u"01/01/1950"_s);
    digitar(tela->DataFim, QString());
    EXPECT_EQ(tela->DataFim->text(), u"01/01/2999"_s);
}

// Enter on an empty customer code opens the customer search: a customer
// chosen fills code and name, none keeps the focus on the code.
TEST_F(TelaListaCred, PesquisaDeClienteNoCodigoVazio)
{
    abrir();
    QString escolhido;
    // escolhido is captured by reference, so the second Enter sees the value assigned in between.
    // The executor returns 0 with or without a choice, so only ResultadoPesqCliente tells the two
    // cases apart.
    Registro<dialogoModal::Executor>::registrar([&escolhido](QDialog& d) {
        EXPECT_EQ(d.objectName(), u"FPesqCliente"_s);
        if (!escolhido.isEmpty()) {
            ResultadoPesqCliente().CodClientePesq = escolhido;
            ResultadoPesqCliente().NomeClientePesq = u"BRUNO"_s;
        }
        d.close();
        return 0;
    });
    digitar(tela->CodCliente, QString());
    EXPECT_EQ(tela->focusWidget(), tela->CodCliente);
    EXPECT_TRUE(tela->MostraCliente->text().isEmpty());
    escolhido = u"00000002"_s;
    digitar(tela->CodCliente, QString());
    EXPECT_EQ(tela->CodCliente->text(), u"00000002"_s);
    EXPECT_EQ(tela->MostraCliente->text(), u"BRUNO"_s);
    EXPECT_EQ(tela->focusWidget(), tela->DataIni);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u" | "_s).toStdString();
}

// Esc clears a screen with anything typed and closes an empty one.
TEST_F(TelaListaCred, EscLimpaOuFecha)
{
    abrir();
    tela->CodCliente->setFocus();
    tela->CodCliente->setText(u"1"_s);
    tela->grpLiquidados->SetItemIndex(0);
    QTest::keyClick(tela->CodCliente, Qt::Key_Escape);
    EXPECT_TRUE(tela->CodCliente->text().isEmpty());
    EXPECT_EQ(tela->grpLiquidados->ItemIndex(), 2);
    EXPECT_TRUE(tela->isVisible());
    // The first Esc emptied the screen, so this one finds nothing typed and closes it.
    QTest::keyClick(tela->CodEmpresa1, Qt::Key_Escape);
    EXPECT_TRUE(telaFechada(tela));
}

TEST_F(TelaListaCred, SemDadosAvisaELimpa)
{
    abrir();
    tela->CodCliente->setText(u"00000002"_s);
    // The range starts one day after the 01/03/2026 that the blank-range listing prints.
    tela->DataIni->setText(u"02/03/2026"_s);
    tela->DataFim->setText(u"31/03/2026"_s);
    tela->chkItensCred->setChecked(true);
    QTest::mouseClick(tela->BtImp, Qt::LeftButton);
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
    EXPECT_EQ(dialogos.mensagens().at(0).texto, u"Não existem dados para este relatório!"_s);
    EXPECT_TRUE(tela->CodCliente->text().isEmpty());
    EXPECT_FALSE(tela->chkItensCred->isChecked());
}

// Blank branches and dates list every branch (the first to the last) and
// every date; the screen is cleared for the next listing.
TEST_F(TelaListaCred, ImprimeComFaixasEmBranco)
{
    abrir();
    tela->grpLiquidados->SetItemIndex(1);
    const QByteArray paginas = imprimirEmArquivo();
    // In code page 850, as the printer gets it.
    EXPECT_TRUE(paginas.contains("LISTA DE CR\x90" "DITOS"));
    // The literal is split after \x90 because the D that follows is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_TRUE(paginas.contains("SITUA\x80\xC7O DE CR\x90" "DITO: N\xC6o Liquidados"));
    EXPECT_TRUE(paginas.contains("LOJA CENTRO - SP"));
    EXPECT_TRUE(paginas.contains("CLIENTE..: 00000002  BRUNO"));
    // Branch 03 and March are in.
    EXPECT_TRUE(paginas.contains("03  PD    00000400")) << paginas.toStdString();
    EXPECT_TRUE(paginas.contains("01/03/2026"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_TRUE(tela->CodEmpresa1->text().isEmpty());
    // The slashes are removed first because an input mask can leave them in an otherwise empty
    // date.
    EXPECT_TRUE(tela->DataIni->text().remove(u'/').isEmpty());
    EXPECT_EQ(tela->grpLiquidados->ItemIndex(), 2);
    EXPECT_FALSE(tela->Barra->isVisible());
}

TEST_F(TelaListaCred, CancelarNoDestinoLimpa)
{
    abrir();
    tela->CodCliente->setText(u"00000001"_s);
    // The printer is set up just as for a real print, so the button pressed is the only
    // difference.
    configurarImpressora();
    destino(u"BtCancelar"_s);
    QTest::mouseClick(tela->BtImp, Qt::LeftButton);
    EXPECT_TRUE(tela->CodCliente->text().isEmpty());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_finance_history_screens_lista_cred_test
