#include "shell/suporte/screens/frm_fale_com_crc.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/interface/formulario_email.h"
#include "core/screens/radio_group.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/comandos_tela_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_shell_suporte_screens_frm_fale_com_crc_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// What the e-mail form was asked to do, kept by the test.
struct RegistroEmail {
    int opcao = 0;
    QString servidor = QStringLiteral("smtp.loja.com.br");
    QString falha;  // non-empty: sending raises it
    QStringList passos;
    QString para, assunto, corpo, anexo;
    bool html = false;
};

class FormularioEmailFalso : public IFormularioEmail {
public:
    explicit FormularioEmailFalso(RegistroEmail& r) : r_(r) {}
    int OpcaoEnvio() const override { return r_.opcao; }
    QString ServidorSMTP() const override { return r_.servidor; }
    void Configurar() override
    {
        r_.passos << QStringLiteral("configurar");
        r_.servidor = QStringLiteral("smtp.configurado.com.br");
    }
    void DefinirMensagem(const QString& Para, const QString& Assunto, const QString& Corpo, bool Html,
                         bool) override
    {
        r_.para = Para;
        r_.assunto = Assunto;
        r_.corpo = Corpo;
        r_.html = Html;
    }
    void DefinirAnexo(const QString& Arquivo) override { r_.anexo = Arquivo; }
    void Enviar() override
    {
        r_.passos << QStringLiteral("enviar");
        if (!r_.falha.isEmpty())
            throw Exception(r_.falha);
    }

private:
    RegistroEmail& r_;
};

class FaleComCRC : public TesteComBanco, public ComandosTela<TfrmFaleComCRC> {
protected:
    void SetUp() override
    {
        banco.executar(QStringLiteral(
            "update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', 'LOJA CENTRO', 'SP') "
            "matching (CODEMPRESA)"));
        TParametrosBO::getInstancia()->GravaParaDiv(QStringLiteral("EMAILCRC"), QStringLiteral("S"),
                                                    QStringLiteral("crc@fabricante.com.br"));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineCodigoCliente(QStringLiteral("004512"));
        Registro<TFabricaFormularioEmail>::registrar([this] { return std::make_unique<FormularioEmailFalso>(email); });
        abrir();
    }
    void TearDown() override
    {
        Registro<TFabricaFormularioEmail>::registrar({});
        delete tela.data();
        TSessao::destruirInstancia();
    }
    // A complete contact; the test then spoils what it checks.
    void preencher()
    {
        tela->edtNome->setText(QStringLiteral("Ana Souza"));
        tela->edtEmail->setText(QStringLiteral("ana@loja.com.br"));
        tela->edtTelefone->setText(QStringLiteral("(11)98765-4321"));
        tela->rdgTipoContato->SetItemIndex(2);
        tela->memMensagem->setPlainText(QStringLiteral("A nota saiu\ncom a data errada."));
    }

    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    RegistroEmail email;
};

}  // namespace

TEST_F(FaleComCRC, ContatoSoComTelefoneEnviaOCorpoEmHtmlAoEnderecoDoCRC)
{
    preencher();
    tela->edtEmail->clear();
    tela->edtNome->setText(QStringLiteral("  Ana Souza "));
    clicar(tela->BtEnviar);

    EXPECT_THAT(email.passos, ElementsAre("enviar"));
    EXPECT_EQ(email.para, QStringLiteral("CRC@FABRICANTE.COM.BR"));
    EXPECT_EQ(email.assunto, QStringLiteral("Contato de cliente com o CRC via Movanta"));
    EXPECT_TRUE(email.html);
    EXPECT_EQ(email.corpo.split(QStringLiteral("\r\n")),
              QStringList({"Código do cliente: 004512 <br/>", "Empresa: LOJA CENTRO <br/>", "<br/>",
                           "Nome: Ana Souza <br/>", "E-mail:  <br/>", "Telefone: (11)98765-4321 <br/>", "<br/>",
                           "Tipo de contato: Reclamação <br/>", "<br/>", "Mensagem: <br/>", "A nota saiu<br/>",
                           "com a data errada.<br/>"}));
    EXPECT_THAT(dialogos.textos(), ElementsAre("E-mail enviado com sucesso.\rObrigado pelo contato."));
    // cleared for the next contact
    EXPECT_TRUE(tela->edtNome->text().isEmpty());
    EXPECT_TRUE(tela->memMensagem->toPlainText().isEmpty());
    EXPECT_EQ(tela->rdgTipoContato->ItemIndex(), -1);
    EXPECT_EQ(tela->lblRestam->text(), QStringLiteral("Restam [500/500] caracteres   "));
}

TEST_F(FaleComCRC, ContatoIncompletoRecusadoNoCampoEmFaltaSemEnviar)
{
    struct Caso {
        const char* nome;
        std::function<void(TfrmFaleComCRC*)> estragar;
        const char* mensagem;
        std::function<QWidget*(TfrmFaleComCRC*)> foco;
    };
    const QList<Caso> casos{
        {"sem nome", [](TfrmFaleComCRC* t) { t->edtNome->setText(QStringLiteral("   ")); }, "Informe o campo nome.",
         [](TfrmFaleComCRC* t) -> QWidget* { return t->edtNome; }},
        {"nome curto", [](TfrmFaleComCRC* t) { t->edtNome->setText(QStringLiteral("Al")); },
         "Informe o nome completo.", [](TfrmFaleComCRC* t) -> QWidget* { return t->edtNome; }},
        {"sem e-mail nem telefone",
         [](TfrmFaleComCRC* t) {
             t->edtEmail->clear();
             t->edtTelefone->clear();
         },
         "Informe pelo menos um dos campos \"Email\" ou \"Telefone\".",
         [](TfrmFaleComCRC* t) -> QWidget* { return t->edtEmail; }},
        {"e-mail inválido", [](TfrmFaleComCRC* t) { t->edtEmail->setText(QStringLiteral("ana@loja")); },
         "E-mail inválido.", [](TfrmFaleComCRC* t) -> QWidget* { return t->edtEmail; }},
        {"telefone de 7 dígitos", [](TfrmFaleComCRC* t) { t->edtTelefone->setText(QStringLiteral("1234567")); },
         "Informe um número de telefone válido.", [](TfrmFaleComCRC* t) -> QWidget* { return t->edtTelefone; }},
        {"sem tipo", [](TfrmFaleComCRC* t) { t->rdgTipoContato->SetItemIndex(-1); },
         "Informe o tipo do contato desejado.", nullptr},
        {"mensagem em branco", [](TfrmFaleComCRC* t) { t->memMensagem->setPlainText(QStringLiteral(" \n ")); },
         "Informe a mensagem desejada.", [](TfrmFaleComCRC* t) -> QWidget* { return t->memMensagem; }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogos.limpar();
        preencher();
        caso.estragar(tela);
        tela->BtEnviar->setFocus();
        clicar(tela->BtEnviar);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.mensagem)));
        if (caso.foco) {
            EXPECT_EQ(tela->focusWidget(), caso.foco(tela));
        }
    }
    EXPECT_TRUE(tela->rdgTipoContato->font().bold());  // the missing type was marked
    EXPECT_THAT(email.passos, IsEmpty());
    // a name of three letters is enough
    dialogos.limpar();
    preencher();
    tela->edtNome->setText(QStringLiteral("Ana"));
    clicar(tela->BtEnviar);
    EXPECT_THAT(email.passos, ElementsAre("enviar"));
}

TEST_F(FaleComCRC, TelefoneFormatadoAoSairEConferidoComEnter)
{
    digitar(tela->edtTelefone, QStringLiteral("11987654321"));
    EXPECT_EQ(tela->edtTelefone->text(), QStringLiteral("(11)98765-4321"));
    EXPECT_NE(tela->focusWidget(), tela->edtTelefone);

    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // too short to format: kept as typed and refused where it stands
    digitar(tela->edtTelefone, QStringLiteral("1234567"));
    EXPECT_EQ(tela->edtTelefone->text(), QStringLiteral("1234567"));
    EXPECT_EQ(tela->focusWidget(), tela->edtTelefone);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Informe um número de telefone válido."));

    // letters are not taken
    tela->edtTelefone->clear();
    QTest::keyClicks(tela->edtTelefone, QStringLiteral("(11)a9"));
    EXPECT_EQ(tela->edtTelefone->text(), QStringLiteral("(11)9"));
}

TEST_F(FaleComCRC, SmtpSemServidorPedeAConfiguracaoAntesDeEnviar)
{
    email.opcao = 0;
    email.servidor.clear();
    preencher();
    clicar(tela->BtEnviar);
    EXPECT_THAT(email.passos, ElementsAre("configurar", "enviar"));

    // the desktop's mail program needs no server
    email.passos.clear();
    email.opcao = 1;
    email.servidor.clear();
    preencher();
    clicar(tela->BtEnviar);
    EXPECT_THAT(email.passos, ElementsAre("enviar"));
}

TEST_F(FaleComCRC, FalhaNoEnvioAvisaEMantemOTextoDoUsuario)
{
    email.falha = QStringLiteral("Servidor recusou a conexão.");
    preencher();
    clicar(tela->BtEnviar);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Falha ao enviar e-mail ao CRC.\rVerifique as configurações do "
                                               "e-mail.Servidor recusou a conexão."));
    EXPECT_EQ(tela->edtNome->text(), QStringLiteral("Ana Souza"));
    EXPECT_EQ(tela->memMensagem->toPlainText(), QStringLiteral("A nota saiu\ncom a data errada."));
    EXPECT_TRUE(tela->isEnabled());

    // without the mail subsystem nothing is sent and the user is told
    Registro<TFabricaFormularioEmail>::registrar({});
    dialogos.limpar();
    clicar(tela->BtEnviar);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Falha ao enviar e-mail ao CRC.\rVerifique as configurações do "
                                               "e-mail.Rotina não implementada!"));
}

TEST_F(FaleComCRC, MensagemLimitadaA500ComContadorEEscPerguntaAntesDeSair)
{
    tela->memMensagem->setPlainText(QString(498, QLatin1Char('x')));
    EXPECT_EQ(tela->lblRestam->text(), QStringLiteral("Restam [2/500] caracteres   "));
    tela->memMensagem->setPlainText(QString(510, QLatin1Char('x')));
    EXPECT_EQ(tela->memMensagem->toPlainText().size(), 500);
    EXPECT_EQ(tela->lblRestam->text(), QStringLiteral("Restam [0/500] caracteres   "));

    dialogos.responder(false);
    tela->edtNome->setFocus();
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->isVisible());
    dialogos.responder(true);
    tecla(Qt::Key_Escape);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja sair da rotina?", "Deseja sair da rotina?"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull());
}

}  // namespace teste_shell_suporte_screens_frm_fale_com_crc_test
