// The payment-forms screen through its real widgets, headless: its
// controls and size, the keys that pick the pages, the paste refusals and
// the two invoicing screens' calls that open it.
#include "sales/payment_forms/screens/frm_forma_pagamento.h"

#include "core/screens/dialogo_modal.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/controles_forma_pagamento.h"
#include "sales/payment_forms/forma_pagamento_teste.h"
#include "support/tabela_controles_tela.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_screens_frm_forma_pagamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Opens the payment form through the slots the invoicing screens call, but replaces the modal loop
// with a script. A test sets roteiro, calls a slot, and afterwards checks the copied texts, the
// recorded messages and the composite.
class TelaFormaPagamento : public FormaPagamentoTeste {
protected:
    TFormaPagamentoMovanta forma;
    // What the test does with the open form. It runs inside the call to the slot, so it must copy
    // what it wants to check into locals, and it must be set before that call.
    std::function<void(TFrmFormaPagamento&)> roteiro;

    void SetUp() override
    {
        FormaPagamentoTeste::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        forma.CodEmpresa = u"01"_s;
        forma.CodCliente = u"00000001"_s;
        forma.CodOper = u"001"_s;
        TFrmFormaPagamento::Registrar();
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            auto* tela = qobject_cast<TFrmFormaPagamento*>(&d);
            // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and
            // this lambda returns an int. The test on the next line therefore guards against null
            // itself.
            EXPECT_NE(tela, nullptr);
            if (tela && roteiro)
                roteiro(*tela);
            // No event loop runs here, so the result is whatever the script's clicks and keys left
            // in the dialog.
            return d.result();
        });
    }
    void TearDown() override
    {
        // The executor captures this fixture, so it is removed while the fixture is still whole;
        // the connection is unregistered before the base TearDown runs.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TTelaFormasPagamentoFatura>::registrar({});
        Registro<TTelaFormasPagamentoNfVarPed>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        FormaPagamentoTeste::TearDown();
    }
    static void tecla(TFrmFormaPagamento& Tela, Qt::Key Tecla, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        // Sends the key where a keyboard would, to the child holding the focus, or to the form
        // itself while no child has it.
        QWidget* alvo = Tela.focusWidget() ? Tela.focusWidget() : &Tela;
        QTest::keyClick(alvo, Tecla, Mods);
        // Lets work queued by the key finish before the caller reads the screen.
        QApplication::processEvents();
    }
    // Gives the object name of the current page, which stays the same if captions or tab order
    // change.
    static QString pagina(TFrmFormaPagamento& Tela, const char* Abas)
    {
        return Tela.findChild<QTabWidget*>(QString::fromLatin1(Abas))->currentWidget()->objectName();
    }
};

// Every control the engine names is on the form, and the form fits the
// smallest screen the program runs on.
TEST_F(TelaFormaPagamento, TemOsControlesDoMotorECabeNaTela)
{
    // Built directly, without a slot or the executor, since only the construction of the form is
    // checked here.
    TEntradaFormaPagamento e;
    e.Conexao = cn.get();
    TFrmFormaPagamento tela(e);
    EXPECT_EQ(tela.windowTitle(), u"Formas de Pagamento"_s);
    // The helper's result lists the names it did not find, so a failure tells which control is
    // absent and an empty text means none is.
    EXPECT_EQ(controlesAusentes(tela.ControlesNomeados(), controlesFormaPagamento::Nomes), "");
    EXPECT_LE(tela.frameGeometry().width(), 1366);
    EXPECT_LE(tela.frameGeometry().height(), 768);
}

// The deposit's agency and account take digits and a capital X only, its
// bank four digits, its document ten characters in upper case; the cash box
// digits and the comma.
TEST_F(TelaFormaPagamento, FiltroDeTeclasDosCampos)
{
    TEntradaFormaPagamento e;
    e.Conexao = cn.get();
    TFrmFormaPagamento tela(e);
    // Each row holds a box, the keys typed and what must remain. In the first, the letter a, the
    // small x and the dash are dropped and 0X1 stays; in the fourth the letter is dropped and the
    // fifth digit no longer fits; in the last, AB and eight digits fill the ten places.
    for (const auto& [campo, digitado, fica] :
         {std::tuple{"CodAgenDep", "a0xX1-", "0X1"}, {"ContaDep", "12 X3y", "12X3"}, {"edtDinheiro", "1a2-", "12"},
          {"CodBancoDep", "1a2345", "1234"}, {"NumDoc", "ab12345678901", "AB12345678"}}) {
        auto* e = tela.findChild<QLineEdit*>(QString::fromLatin1(campo));
        // A disabled box ignores keys, so it is opened here without starting an entry on its page.
        e->setEnabled(true);
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(digitado));
        EXPECT_EQ(e->text(), QString::fromLatin1(fica)) << campo;
    }
}

// The issuing form's slot opens the screen: the TEF button is hidden,
// F6 to F12 pick the pages, Ctrl+V, Shift+Insert and the right button
// are refused with the clipboard emptied, and OK hands the cash back.
TEST_F(TelaFormaPagamento, PeloFormularioDeEmissaoTeclasEColar)
{
    QStringList paginasVistas;
    // Starts at the opposite of the expected value, as area does below, so a script that never ran
    // would fail the test.
    bool tefVisivel = true;
    QString area = u"x"_s;
    roteiro = [&](TFrmFormaPagamento& t) {
        tefVisivel = t.findChild<QPushButton*>(u"btTEF"_s)->isVisible();
        for (Qt::Key k : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_F12}) {
            tecla(t, k);
            // F11 and F12 lead to the same outer page and differ only in the inner tabs, so for
            // those two the inner page is added to the name.
            paginasVistas << pagina(t, "PageControl") +
                                 (k >= Qt::Key_F11 ? u"/"_s + pagina(t, "PageControlReceber") : QString());
        }
        auto* dinheiro = t.findChild<QLineEdit*>(u"edtDinheiro"_s);
        dinheiro->setFocus();
        // Digits, which the cash box accepts when typed, so only the refusal of the paste can keep
        // them out.
        QApplication::clipboard()->setText(u"999"_s);
        tecla(t, Qt::Key_V, Qt::ControlModifier);
        // Read after the first attempt, so it shows that Ctrl+V alone already empties the
        // clipboard.
        area = QApplication::clipboard()->text();
        tecla(t, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(dinheiro, Qt::RightButton);
        // An installment cell's editor refuses it as well.
        auto* grade = t.findChild<QTableWidget*>(u"StrGrdRec"_s);
        // A child of a disabled grid is disabled too, and the cell's editor would then ignore the
        // click.
        grade->setEnabled(true);
        grade->edit(grade->model()->index(1, 2));
        // Qt creates the editor as a child of the viewport. If none opened, the click is skipped
        // and the count of four messages below fails.
        if (auto* celula = grade->viewport()->findChild<QLineEdit*>())
            QTest::mouseClick(celula, Qt::RightButton);
        // The left button must stay allowed: it adds no fifth message.
        QTest::mouseClick(dinheiro, Qt::LeftButton);
        dinheiro->setText(u"100,00"_s);
        QTest::mouseClick(t.findChild<QPushButton*>(u"BtConfirmar"_s), Qt::LeftButton);
    };
    IDialogosFatura::TAberturaFormasPagamento abertura;
    // Matches the cash entered, so OK has no difference to report.
    abertura.ValorAPagar = 100;
    abertura.DtMovimento = QDate(2026, 12, 10);
    const auto& abre = Registro<TTelaFormasPagamentoFatura>::atual();
    // Checks that Registrar filled the slot before it is called.
    ASSERT_TRUE(abre);
    const IDialogosFatura::TRetornoFormasPagamento retorno = abre(forma, abertura);

    EXPECT_FALSE(tefVisivel);
    EXPECT_THAT(paginasVistas, ElementsAre(u"tabCartDigital"_s, u"TabBanco"_s, u"TabCheque"_s, u"TabConvenio"_s,
                                           u"TabFinanciamento"_s, u"TabReceber/TabParcelas"_s,
                                           u"TabReceber/TabPrazo"_s));
    EXPECT_TRUE(area.isEmpty());
    const QString colar =
        u"Não é permitido fazer uso da função colar (Ctrl + V, Shift + Insert ou botão direito do mouse)."_s;
    // One message for each attempt: Ctrl+V, Shift+Insert, and the right button on the cash box and
    // in the grid cell.
    EXPECT_THAT(dialogos.textos(), ElementsAre(colar, colar, colar, colar));
    // This caller gets its changes in the composite it passed in, so the return carries no form of
    // its own.
    EXPECT_EQ(retorno.Forma, nullptr);
    EXPECT_EQ(forma.ValorDinheiro, 100);
}

// A deposit through the bank tab's widgets: F2 starts it with the other
// pages closed, a page asked for meanwhile is refused and the bank page
// stays, its OK stores the row and the totals follow.
TEST_F(TelaFormaPagamento, DepositoPelosControles)
{
    // Bank, agency and account form a chain, each row repeating the codes of the one above it, so
    // all three are needed for the deposit.
    banco.executar("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO UM')");
    banco.executar("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00001', 'CENTRO')");
    banco.executar("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES ('0001', '00001', '123', '01')");
    QString status, focoInicial, paginaAposF8, bancos, restante, bancoDigitado, bancoMostrado, focoAposBanco;
    bool chequeAberto = true;
    int linhas = -1;
    roteiro = [&](TFrmFormaPagamento& t) {
        // Pressed without choosing a page first: the form opens on the bank page, and the entry
        // starts there.
        tecla(t, Qt::Key_F2);
        status = t.Status();
        focoInicial = t.Focado();
        auto* abas = t.findChild<QTabWidget*>(u"PageControl"_s);
        chequeAberto = abas->isTabEnabled(1);
        // Asks for the cheque page in the middle of an entry; this gives the first of the two
        // messages expected below.
        tecla(t, Qt::Key_F8);
        paginaAposF8 = pagina(t, "PageControl");
        // Enter in the bank box pads and checks the code.
        auto* codBanco = t.findChild<QLineEdit*>(u"CodBancoDep"_s);
        codBanco->setFocus();
        // One digit is enough, because Enter pads it: 1 becomes 0001, which finds BANCO UM and
        // moves the focus to the agency.
        QTest::keyClicks(codBanco, u"1"_s);
        tecla(t, Qt::Key_Return);
        bancoDigitado = codBanco->text();
        bancoMostrado = t.findChild<QComboBox*>(u"MostraBancoDep"_s)->currentText();
        focoAposBanco = t.Focado();
        for (const auto& [campo, valor] : {std::pair{"CodAgenDep", "0001"}, {"ContaDep", "123"},
                                           {"NumDoc", "DOC1"}, {"ValorDeposito", "30,00"}}) {
            auto* e = t.findChild<QLineEdit*>(QString::fromLatin1(campo));
            e->setFocus();
            // setText goes around the key filters, which have their own test.
            e->setText(QString::fromLatin1(valor));
        }
        QTest::mouseClick(t.findChild<QPushButton*>(u"btOkBanco"_s), Qt::LeftButton);
        linhas = t.findChild<QTableWidget*>(u"DBGridBanco"_s)->rowCount();
        bancos = t.findChild<QLineEdit*>(u"edtBancos"_s)->text();
        restante = t.findChild<QLineEdit*>(u"ValorRestante"_s)->text();
        // Only 30 of the 100 are covered, so OK gives the notice about the total; the deposit
        // still reaches the composite.
        QTest::mouseClick(t.findChild<QPushButton*>(u"BtConfirmar"_s), Qt::LeftButton);
    };
    IDialogosFatura::TAberturaFormasPagamento abertura;
    abertura.ValorAPagar = 100;
    Registro<TTelaFormasPagamentoFatura>::atual()(forma, abertura);
    EXPECT_EQ(status, u"Inclusão"_s);
    EXPECT_EQ(focoInicial, u"CodBancoDep"_s);
    EXPECT_FALSE(chequeAberto);
    EXPECT_EQ(paginaAposF8, u"TabBanco"_s);
    EXPECT_EQ(bancoDigitado, u"0001"_s);
    EXPECT_EQ(bancoMostrado, u"BANCO UM"_s);
    EXPECT_EQ(focoAposBanco, u"CodAgenDep"_s);
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(bancos, u"30,00"_s);
    // 100 to pay less the deposit of 30.
    EXPECT_EQ(restante, u"70,00"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Confirme a gravação das informações na aba selecionada."_s,
                            u"Atenção: O valor das formas de pagamento deverá ser igual ao valor total da nota fiscal."_s));
    ASSERT_EQ(forma.Bancos().Count(), 1);
    EXPECT_EQ(forma.Bancos().GetItem(0)->GetConta(), u"123"_s);
    EXPECT_EQ(forma.Bancos().GetItem(0)->GetValorMov(), 30);
}

// The digital-wallet tab through its widgets: the inclusion starts on the
// first wallet with its key shown, a wallet chosen in the lookup shows its
// key and its stored QR-code picture, and OK's row goes back as an offline
// payment.
TEST_F(TelaFormaPagamento, CarteiraPelosControles)
{
    // The content does not matter, as the test only asks whether a picture appears; it just has to
    // be an image that can be decoded.
    QImage qr(8, 8, QImage::Format_RGB32);
    qr.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer must be open for writing before save, which then fills png through it.
    buffer.open(QIODevice::WriteOnly);
    qr.save(&buffer, "PNG");
    // This first wallet has no picture, so one seen later can only come from the second.
    banco.executar(u"INSERT INTO CONFIGCARTEIRADIGITAL (ID, CODEMPRESA, BANCO, AGENCIA, CONTA, DESCRICAOCARTEIRA, "
                   "TIPOCHAVEPIX, CHAVEPIX, NFE, IDCARTEIRADIGITAL) VALUES (3, '01', '0001', '00001', '1', "
                   "'PIX LOJA', 4, 'abc', 1, 7)"_s);
    // The picture is stored as base64 text, so it can stand inside the SQL statement.
    banco.executar(u"INSERT INTO CONFIGCARTEIRADIGITAL (ID, CODEMPRESA, BANCO, AGENCIA, CONTA, DESCRICAOCARTEIRA, "
                   "TIPOCHAVEPIX, CHAVEPIX, IMAGEMQRCODEPIX, NFE, IDCARTEIRADIGITAL) VALUES (5, '01', '0001', "
                   "'00001', '1', 'PIX CPF', 1, '12345678909', '"_s +
                   QString::fromLatin1(png.toBase64()) + u"', 1, 8)"_s);
    QString chaveInicial, tipoEscolhido, chaveEscolhida;
    bool rotuloVisivel = false, comImagem = false;
    int linhas = -1;
    roteiro = [&](TFrmFormaPagamento& t) {
        tecla(t, Qt::Key_F6);
        QTest::mouseClick(t.findChild<QPushButton*>(u"btnInclusaoCartDigital"_s), Qt::LeftButton);
        chaveInicial = t.findChild<QLabel*>(u"lblTipoChave"_s)->text();
        // isVisibleTo asks whether the label would appear along with the form, whether or not the
        // form itself is on screen.
        rotuloVisivel = t.findChild<QLabel*>(u"lblChavePIX"_s)->isVisibleTo(&t);
        auto* lista = t.findChild<QComboBox*>(u"MostraCartDigital"_s);
        lista->setFocus();
        // Moves from the first wallet to the second with a key, as an operator would, so the
        // screen's reaction to a choice is exercised.
        QTest::keyClick(lista, Qt::Key_Down);
        QApplication::processEvents();
        tipoEscolhido = t.findChild<QLabel*>(u"lblTipoChave"_s)->text();
        chaveEscolhida = t.findChild<QLabel*>(u"lblChavePIX"_s)->text();
        comImagem = !t.findChild<QLabel*>(u"imgQRCode"_s)->pixmap().isNull();
        t.findChild<QLineEdit*>(u"ValorCartDigital"_s)->setText(u"25,00"_s);
        QTest::mouseClick(t.findChild<QPushButton*>(u"btnOkCartDigital"_s), Qt::LeftButton);
        linhas = t.findChild<QTableWidget*>(u"DBGridCartDigital"_s)->rowCount();
        QTest::mouseClick(t.findChild<QPushButton*>(u"BtConfirmar"_s), Qt::LeftButton);
    };
    IDialogosFatura::TAberturaFormasPagamento abertura;
    abertura.ValorAPagar = 25;
    Registro<TTelaFormasPagamentoFatura>::atual()(forma, abertura);
    // The first wallet's key type 4 is shown as Aleatória, and the second's type 1 as CPF.
    EXPECT_EQ(chaveInicial, u"Tipo de chave: Aleatória"_s);
    EXPECT_TRUE(rotuloVisivel);
    EXPECT_EQ(tipoEscolhido, u"Tipo de chave: CPF"_s);
    EXPECT_EQ(chaveEscolhida, u"12345678909"_s);
    EXPECT_TRUE(comImagem);
    EXPECT_EQ(linhas, 1);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_EQ(forma.CarteiraDigital().Count(), 1);
    // The row's own ID, 5, goes back and not its IDCARTEIRADIGITAL, 8.
    EXPECT_EQ(forma.CarteiraDigital().GetItem(0)->GetIdConfigCarteiraDigital(), 5);
    EXPECT_EQ(forma.CarteiraDigital().GetItem(0)->GetPixOffline(), 1);
}

// The several-orders screen's call: Esc leaves the composite as it came.
TEST_F(TelaFormaPagamento, PelaTelaDeVariosPedidosEscNaoAltera)
{
    roteiro = [](TFrmFormaPagamento& t) {
        // Changes the cash before Esc, so that there is something to discard.
        t.findChild<QLineEdit*>(u"edtDinheiro"_s)->setText(u"30,00"_s);
        tecla(t, Qt::Key_Escape);
    };
    auto composto = std::make_shared<TFormaPagamentoMovanta>();
    composto->CodCliente = u"00000001"_s;
    // A value different from the 30 typed and from zero, so both a leaked edit and a cleared field
    // would be noticed.
    composto->ValorDinheiro = 10;
    TAberturaFormasPagamentoNfVarPed abertura;
    abertura.Conexao = cn.get();
    abertura.ValorNota = 50;
    const auto& tela = Registro<TTelaFormasPagamentoNfVarPed>::atual();
    ASSERT_TRUE(tela);
    // This slot returns a composite, unlike the issuing one, and after Esc it must be the same
    // object and not a copy.
    EXPECT_EQ(tela(composto, abertura), composto);
    EXPECT_EQ(composto->ValorDinheiro, 10);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace

}  // namespace teste_sales_payment_forms_screens_frm_forma_pagamento_test
