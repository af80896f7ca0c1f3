#include "sales/dialogs/screens/captura_ch_rec.h"
#include "sales/dialogs/screens/confg_leitora.h"

#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>

namespace teste_sales_dialogs_screens_captura_cheque_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Bank 237, agency 1234, cheque 000012; the account 1234567 stands at
// position 25 with 7 digits.
const QString kLinha = u"<23712345<0180000125>0001234567890:"_s;

class CapturaCheque : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    // What the cashier does in each dialog the capture opens.
    std::function<void(TFCapturaChRec&)> naCaptura;
    std::function<void(TConfgLeitora&)> naConfiguracao;
    bool configuracaoAberta = false;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().UsuarioLogado = u"JOAO"_s;
        ValoresLogin().DataMovimento = u"10/06/2025"_s;
        banco.executar(u"INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0237', 'BRADESCO')"_s);
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            if (auto* c = qobject_cast<TConfgLeitora*>(&d)) {
                configuracaoAberta = true;
                if (naConfiguracao)
                    naConfiguracao(*c);
            } else if (auto* c = qobject_cast<TFCapturaChRec*>(&d)) {
                EXPECT_LE(c->sizeHint().width(), 1366);
                EXPECT_LE(c->sizeHint().height(), 768);
                if (naCaptura)
                    naCaptura(*c);
            }
            return d.result();
        });
        TFCapturaChRec::Registrar();
    }
    void TearDown() override
    {
        Registro<TCapturaChequeLeitor>::registrar({});
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        TParametrosBO::destruirInstancia();
        TConexao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
    }
    void configurarBanco() { banco.executar(u"INSERT INTO CONFLEITOR VALUES ('0237', '7', '25')"_s); }
    void chequeAnterior(const QString& Empresa, const QString& NumCheque)
    {
        banco.executar(u"INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, DT_EMISSAO, CGCCPF, "
                       "SACADO) VALUES ('%1', '0237', '01234', '1234567', '%2', '2025-05-02', '52998224725', "
                       "'MARIA')"_s.arg(Empresa, NumCheque));
    }
    std::optional<TChequeCapturado> capturar() { return Registro<TCapturaChequeLeitor>::atual()(); }
    static void digitarData(QLineEdit* Campo, const QString& Data)
    {
        Campo->setFocus();
        Campo->setText(Data);
    }
};

// The line read fills bank, agency, number and account; an earlier cheque of
// the account (another branch) gives the drawer; the values go back to the
// caller with the bank name shown.
TEST_F(CapturaCheque, LinhaLidaPreencheEConfirma)
{
    configurarBanco();
    chequeAnterior(u"02"_s, u"000012"_s);
    naCaptura = [&](TFCapturaChRec& t) {
        EXPECT_FALSE(t.BtConfig->isEnabled());   // JOAO is no manager
        EXPECT_FALSE(t.Sacado->isVisible());     // PARABAN asks no drawer
        EXPECT_EQ(t.Dt_Emissao->text(), u"10/06/2025"_s);
        EXPECT_EQ(t.focusWidget(), t.CodBarra);
        // 33 characters cut nothing; the 34th does.
        QTest::keyClicks(t.CodBarra, kLinha.left(33));
        EXPECT_TRUE(t.CodBanco->text().isEmpty());
        EXPECT_FALSE(t.VlrCheque->isEnabled());
        QTest::keyClicks(t.CodBarra, kLinha.mid(33));
        EXPECT_EQ(t.CodBanco->text(), u"0237"_s);
        EXPECT_EQ(t.MostraBanco->text(), u"BRADESCO"_s);
        EXPECT_EQ(t.CodAgen->text(), u"01234"_s);
        EXPECT_EQ(t.NumCheque->text(), u"000012"_s);
        EXPECT_EQ(t.Conta->text(), u"1234567"_s);
        EXPECT_EQ(t.edtCnpjCpf->text(), u"52998224725"_s);
        EXPECT_EQ(t.Sacado->text(), u"MARIA"_s);
        EXPECT_EQ(t.focusWidget(), t.Dt_Entrada);
        digitarData(t.Dt_Entrada, u"20/06/2025"_s);
        t.VlrCheque->SetValue(150);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    };
    const auto cheque = capturar();
    ASSERT_TRUE(cheque);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(cheque->Banco, u"0237"_s);
    EXPECT_EQ(cheque->NomeBanco, u"BRADESCO"_s);
    EXPECT_EQ(cheque->Agencia, u"01234"_s);
    EXPECT_EQ(cheque->Conta, u"1234567"_s);
    EXPECT_EQ(cheque->NumCheque, u"000012"_s);
    EXPECT_EQ(cheque->DtEmissao, u"10/06/2025"_s);
    EXPECT_EQ(cheque->DtEntrada, u"20/06/2025"_s);
    EXPECT_DOUBLE_EQ(cheque->Valor, 150);
    EXPECT_EQ(cheque->CnpjCpf, u"52998224725"_s);
    EXPECT_EQ(cheque->CodBarra, kLinha);
}

// An entry date before the issue is refused by the period check, a zero
// value too, and the same cheque in the logged branch is refused with the
// screen cleared. Leaving the dialog gives nothing back.
TEST_F(CapturaCheque, RecusasDaConfirmacao)
{
    configurarBanco();
    chequeAnterior(u"01"_s, u"000012"_s);
    naCaptura = [&](TFCapturaChRec& t) {
        t.CodBarra->setText(kLinha);
        // A blank entry date is refused as it is left with Enter, not with Tab.
        ASSERT_EQ(t.focusWidget(), t.Dt_Entrada);
        QTest::keyClick(t.Dt_Entrada, Qt::Key_Tab);
        EXPECT_TRUE(dialogos.textos().isEmpty());
        t.Dt_Entrada->setFocus();
        QTest::keyClick(t.Dt_Entrada, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), t.Dt_Entrada);
        digitarData(t.Dt_Entrada, u"01/06/2025"_s);
        t.BtOk->click();
        digitarData(t.Dt_Entrada, u"20/06/2025"_s);
        t.BtOk->click();
        t.VlrCheque->SetValue(10);
        t.BtOk->click();
        EXPECT_TRUE(t.CodBarra->text().isEmpty());
        EXPECT_TRUE(t.Conta->text().isEmpty());
        EXPECT_EQ(t.Dt_Emissao->text(), u"10/06/2025"_s);
        QTest::keyClick(t.CodBarra, Qt::Key_Escape);
    };
    EXPECT_FALSE(capturar());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Data de entrada inválida!"_s,
                            u"Data emissão: não pode ser maior que data entrada:."_s,
                            u"O valor do cheque não pode ser menor ou igual a zero."_s,
                            u"Atenção!!! Este cheque já está cadastrado para a empresa 01."_s));
}

// A bank the reader does not know: No goes on without the account, and OK
// names the blank field; Yes opens the configuration.
TEST_F(CapturaCheque, BancoSemConfiguracao)
{
    naCaptura = [&](TFCapturaChRec& t) {
        dialogos.responder(false);
        t.CodBarra->setText(kLinha);
        EXPECT_TRUE(t.Conta->text().isEmpty());
        EXPECT_FALSE(configuracaoAberta);
        t.BtOk->click();
        EXPECT_TRUE(t.CodBanco->text().isEmpty());
        dialogos.responder(true);
        t.CodBarra->setText(kLinha);
        EXPECT_TRUE(configuracaoAberta);
        EXPECT_TRUE(t.CodBarra->text().isEmpty());
        t.BtSair->click();
    };
    EXPECT_FALSE(capturar());
    const QString pergunta = u"Atenção! O Banco 0237 não está configurado para a leitora. Deseja configurar agora?"_s;
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem(TipoMensagem::Pergunta, pergunta, u"Configuração"_s),
                            DialogosRoteirizados::Mensagem(TipoMensagem::Alerta,
                                                           u"Favor passar o cheque novamente na leitora pois o campo "
                                                           "Conta está em branco!"_s),
                            DialogosRoteirizados::Mensagem(TipoMensagem::Pergunta, pergunta, u"Configuração"_s)));
}

// A bank row whose position is no number: the line is refused with the
// reader's warning and the screen cleared.
TEST_F(CapturaCheque, LeituraInvalidaLimpaATela)
{
    banco.executar(u"INSERT INTO CONFLEITOR VALUES ('0237', '7', 'X')"_s);
    naCaptura = [&](TFCapturaChRec& t) {
        t.CodBarra->setText(kLinha);
        EXPECT_TRUE(t.CodBarra->text().isEmpty());
        EXPECT_TRUE(t.CodBanco->text().isEmpty());
        t.BtSair->click();
    };
    EXPECT_FALSE(capturar());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"A leitora não enviou os dados corretos do cheque. Favor passar novamente o cheque para "
                            "que o sistema possa continuar a operação."_s));
}

// With PARABAN asking for the drawer, an empty name blocks the OK; a
// manager may open the configuration.
TEST_F(CapturaCheque, SacadoExigidoEGerenteConfigura)
{
    banco.executar(u"DELETE FROM PARABAN"_s);
    banco.executar(u"INSERT INTO PARABAN (INFDADOSADIC) VALUES ('S')"_s);
    ValoresLogin().UsuarioLogado = u"ADMIN"_s;
    configurarBanco();
    naCaptura = [&](TFCapturaChRec& t) {
        EXPECT_TRUE(t.BtConfig->isEnabled());
        EXPECT_TRUE(t.Sacado->isVisible());
        t.CodBarra->setText(kLinha);
        EXPECT_EQ(t.focusWidget(), t.edtCnpjCpf);  // no earlier cheque
        t.edtCnpjCpf->setText(u"12345678901"_s);
        t.Dt_Entrada->setFocus();
        EXPECT_TRUE(t.edtCnpjCpf->text().isEmpty());
        digitarData(t.Dt_Entrada, u"20/06/2025"_s);
        t.VlrCheque->SetValue(10);
        t.BtOk->click();
        EXPECT_EQ(t.focusWidget(), t.Sacado);
        t.BtConfig->click();
        EXPECT_TRUE(configuracaoAberta);
        QTest::keyClick(t.CodBarra, Qt::Key_Escape);
    };
    EXPECT_FALSE(capturar());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Este número não é válido como CPF/CNPJ."_s,
                                               u"O nome do sacado deve ser informado."_s));
}

// The configuration: the line shows the account at the default place, the
// buttons narrow it to the cheque's account and OK stores where it lies.
TEST_F(CapturaCheque, ConfiguracaoGravaPosicaoDaConta)
{
    TConfgLeitora t;
    t.show();
    QApplication::setActiveWindow(&t);
    QApplication::processEvents();
    EXPECT_LE(t.sizeHint().width(), 1366);
    EXPECT_LE(t.sizeHint().height(), 768);
    t.BtMenosE->click();
    t.CodBarra->setText(kLinha);
    EXPECT_EQ(t.CodBanco->text(), u"0237"_s);
    EXPECT_EQ(t.CodAgen->text(), u"1234"_s);
    EXPECT_EQ(t.Conta->text(), u"0001234567890"_s);
    EXPECT_EQ(t.focusWidget(), t.BtMenosE);
    for (int i = 0; i < 3; ++i)
        t.BtMenosE->click();
    for (int i = 0; i < 3; ++i)
        t.BtMenosD->click();
    EXPECT_EQ(t.Conta->text(), u"1234567"_s);
    t.BtOk->click();
    EXPECT_TRUE(t.CodBarra->text().isEmpty());
    EXPECT_EQ(banco.valor(u"SELECT INICIOCONTA || '/' || NUMDIGCONTA FROM CONFLEITOR WHERE BANCO = '0237'"_s)
                  .toString(),
              u"25/7"_s);
    t.BtOk->click();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Favor passar o cheque no leitor para iniciar a configuração."_s,
                                               u"Favor passar o cheque no leitor para iniciar a configuração."_s));
}

}  // namespace

}  // namespace teste_sales_dialogs_screens_captura_cheque_test
