// "Informa a senha", "Senha" and "Liberação" driven headless through their
// widgets: the issuing form's slot, the counter order's value limit opened
// from the menu, and the manager's password of the reprints.
#include "sales/release/screens/f_inf_senha.h"
#include "sales/release/screens/f_senha_gerente.h"
#include "sales/quickorder/screens/f_lanca.h"

#include "../../quickorder/lancamento_teste.h"
#include "../liberacao_teste.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "shell/menu/screens/menu_itens.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_release_screens_f_inf_senha_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// One step of the clerk on the dialog shown.
using Passo = std::function<void(QDialog&)>;

class TelasSenha : public LancamentoTeste {
protected:
    std::unique_ptr<LiberacaoFaturaTeste> fatura;
    QList<Passo> passos;
    QStringList titulos;

    void SetUp() override
    {
        LancamentoTeste::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        fatura = std::make_unique<LiberacaoFaturaTeste>(cn.get());
        banco.executar(u"UPDATE PARACAD SET SENHALIB = 'LIBERA'"_s);
        // The clerk runs the steps on the dialog shown, then leaves it as
        // it stands.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& D) {
            titulos << D.windowTitle();
            D.show();
            QApplication::setActiveWindow(&D);
            QApplication::processEvents();
            EXPECT_LE(D.sizeHint().width(), 1366);
            EXPECT_LE(D.sizeHint().height(), 768);
            for (const Passo& p : std::exchange(passos, {})) {
                if (!D.isVisible())
                    break;
                p(D);
                QApplication::processEvents();
            }
            const int resultado = D.isVisible() ? int(QDialog::Rejected) : D.result();
            D.hide();
            return resultado;
        });
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        LancamentoTeste::TearDown();
    }
    static Passo digita(const char* Nome, const char* Texto)
    {
        return [=](QDialog& D) {
            auto* e = D.findChild<QLineEdit*>(QString::fromLatin1(Nome));
            e->setFocus();
            QTest::keyClicks(e, QString::fromUtf8(Texto));
        };
    }
    static Passo clica(const char* Nome)
    {
        return [=](QDialog& D) {
            QTest::mouseClick(D.findChild<QPushButton*>(QString::fromLatin1(Nome)), Qt::LeftButton);
        };
    }
    static Passo tecla(Qt::Key Tecla)
    {
        return [=](QDialog&) { QTest::keyClick(QApplication::focusWidget(), Tecla); };
    }
    static Passo confere(std::function<void(QDialog&)> F) { return F; }
    Passo aprova()
    {
        return [this](QDialog&) {
            QString erro;
            ASSERT_EQ(aprovarRequisicao(banco.caminho(), cn.get(), QString::number(fatura->numero), &erro), 0)
                << erro.toStdString();
        };
    }
};

// The issuing form's bundle forwards to the dialog that start-up put in its
// slot: lower-case typing is upper-cased, Enter moves on instead of
// pressing "&Ok", a wrong password keeps the dialog open.
TEST_F(TelasSenha, SenhaLocalPeloSlotDaFatura)
{
    Registro<TDialogoInfSenhaFatura>::Substituicao vazio({});
    TFInfSenha::Registrar();
    ASSERT_TRUE(Registro<TDialogoInfSenhaFatura>::atual());
    passos = {confere([](QDialog& D) {
                  EXPECT_EQ(D.objectName(), u"FInfSenha"_s);
                  EXPECT_EQ(QApplication::focusWidget(), D.findChild<QLineEdit*>(u"Senha"_s));
                  EXPECT_EQ(D.findChild<QPushButton*>(u"BtLiberacao"_s)->text(), u"Soli&cita liberação"_s);
              }),
              digita("Senha", "errada"), clica("BtOk"),
              confere([](QDialog& D) { EXPECT_EQ(D.findChild<QLineEdit*>(u"Senha"_s)->text(), QString()); }),
              digita("Senha", "libera"), tecla(Qt::Key_Return),
              confere([](QDialog& D) {
                  EXPECT_EQ(D.findChild<QLineEdit*>(u"Senha"_s)->text(), u"LIBERA"_s);
                  EXPECT_EQ(QApplication::focusWidget(), D.findChild<QPushButton*>(u"BtOk"_s));
              }),
              clica("BtOk")};
    Registro<TDialogoInfSenhaFatura>::atual()(u"08"_s, *fatura);
    EXPECT_TRUE(fatura->liberada);
    EXPECT_EQ(titulos, QStringList{u"Informa a senha"_s});
    EXPECT_EQ(dialogos.textos(), QStringList{u"Senha inválida."_s});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM LIBERAPEDIDO"_s), 0);

    // Esc leaves as "&Sair", with no release.
    passos = {digita("Senha", "LIBERA"), tecla(Qt::Key_Escape)};
    EXPECT_FALSE(TFInfSenha::Executar(u"08"_s, fatura.get()));
    EXPECT_FALSE(fatura->liberada);
}

// The request's number under the password, "&Ok" before the approval, and
// the approval from the manager's station that releases.
TEST_F(TelasSenha, RequisicaoAprovadaNaOutraEstacao)
{
    passos = {clica("BtLiberacao"),
              confere([](QDialog& D) {
                  EXPECT_EQ(D.findChild<QLabel*>(u"LbSenha"_s)->text(),
                            u"Código de liberação : 00000001\rInforme ao gerente"_s);
              }),
              clica("BtOk"), aprova(), clica("BtOk")};
    EXPECT_TRUE(TFInfSenha::Executar(u"05"_s, fatura.get()));
    EXPECT_EQ(dialogos.textos(), QStringList{u"Senha inválida."_s});
    EXPECT_EQ(banco.valor(u"SELECT STATUS FROM LIBERAPEDIDO WHERE CODLIBERACAO = '00000001'"_s).toString(), u"A"_s);
}

// The counter order opened from the menu, over its value limit: the
// dialog asks; while an issuing form is open its request goes through it
// and the manager's approval releases; with none, "Soli&cita liberação"
// writes nothing and only the password releases.
TEST_F(TelasSenha, LancamentosAcimaDoLimiteDeValor)
{
    parametro(u"PARAPED"_s, u"MERCCONTCX"_s, u"'001'"_s);
    parametro(u"PARAFAT"_s, u"VLRMAXIMOPDV"_s, u"100"_s);
    TFLanca::Registrar();
    std::unique_ptr<QWidget> aberta(TelaMenu(u"Lanca"_s)());
    ASSERT_TRUE(aberta);
    auto* lanca = qobject_cast<TFLanca*>(aberta.get());
    ASSERT_TRUE(lanca);
    mostrarAtiva(*lanca);

    {
        Registro<ILiberacaoPedido>::Substituicao faturaAberta(fatura.get());
        dialogos.responder(true);
        passos = {clica("BtLiberacao"), aprova(), clica("BtOk")};
        EXPECT_TRUE(lanca->Motor().FChecaLimiteValor(150));
        EXPECT_EQ(titulos, QStringList{u"Informa a senha"_s});
        EXPECT_EQ(fechamento.liberacaoLimite, std::optional<bool>(true));
        EXPECT_EQ(banco.valor(u"SELECT CODSENHA || STATUS FROM LIBERAPEDIDO"_s).toString(), u"10A"_s);
    }

    Registro<ILiberacaoPedido>::Substituicao nenhuma(nullptr);
    dialogos.limpar();
    dialogos.responder(true);
    passos = {clica("BtLiberacao"),
              confere([](QDialog& D) { EXPECT_EQ(D.findChild<QLabel*>(u"LbSenha"_s)->text(), QString()); }),
              clica("BtOk"), digita("Senha", "LIBERA"), clica("BtOk")};
    EXPECT_TRUE(lanca->Motor().FChecaLimiteValor(150));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM LIBERAPEDIDO"_s), 1);
    EXPECT_EQ(dialogos.textos().last(), u"Senha inválida."_s);
    RemoverTelaMenu(u"Lanca"_s);
}

// "Senha": three tries at the password the caller expects.
TEST_F(TelasSenha, SenhaGerenteTresTentativas)
{
    struct Caso {
        const char* nome;
        const char* esperada;
        QList<const char*> digitadas;
        bool resposta;
        QStringList mensagens;
    };
    const QString invalida = u"Senha Inválida!"_s;
    const QString semPermissao = u"Você não tem permissão para realizar esta operação!"_s;
    for (const Caso& c : {Caso{"certa", "CERTA", {"certa"}, true, {}},
                          Caso{"vazia", "", {""}, true, {}},
                          Caso{"terceira", "CERTA", {"a", "b", "certa"}, true, {invalida, invalida}},
                          Caso{"tres erradas", "CERTA", {"a", "b", "c"}, false,
                               {invalida, invalida, invalida, semPermissao}},
                          Caso{"minusculas guardadas", "certa", {"certa"}, false, {invalida}}}) {
        SCOPED_TRACE(c.nome);
        dialogos.limpar();
        for (const char* d : c.digitadas)
            passos << digita("Password", d) << tecla(Qt::Key_Return);
        if (c.digitadas.size() < 3 && !c.resposta)
            passos << clica("CancelBtn");
        EXPECT_EQ(TFSenhaGerente::FSolicitaSenha(QString::fromUtf8(c.esperada)), c.resposta);
        EXPECT_EQ(dialogos.textos(), c.mensagens);
    }
}

// "Liberação" hands back what was typed, upper-cased; its "&Cancelar"
// hands back the filler that no password matches.
TEST_F(TelasSenha, SenhaLibDevolveODigitado)
{
    QString senha;
    passos = {digita("EdtSenha", "libera"), tecla(Qt::Key_Escape)};
    TFSenhaLib::PedeSenha(senha);
    EXPECT_EQ(senha, u"LIBERA"_s);
    passos = {digita("EdtSenha", "LIBERA"), clica("btCancReceber")};
    TFSenhaLib::PedeSenha(senha);
    EXPECT_EQ(senha, TFSenhaLib::kPreenchimentoCancelado);
    EXPECT_EQ(senha.size(), 10);
    EXPECT_EQ(titulos.last(), u"Liberação"_s);
}

// The counter order's reprint asks the manager's password through the
// real prompt: a wrong one refuses with the screen's message.
TEST_F(TelasSenha, ReimpressaoPedeASenhaDoGerente)
{
    TFLanca::Registrar();
    passos = {digita("Password", "x"), clica("CancelBtn")};
    EXPECT_FALSE(Registro<IDialogosLanca>::exigido().SenhaGerente(u"LIBERA"_s));
    passos = {digita("Password", "libera"), clica("OKBtn")};
    EXPECT_TRUE(Registro<IDialogosLanca>::exigido().SenhaGerente(u"LIBERA"_s));
    EXPECT_EQ(titulos, (QStringList{u"Senha"_s, u"Senha"_s}));
}

}  // namespace

}  // namespace teste_sales_release_screens_f_inf_senha_test
