// The e-mail form, driven through its widgets: saving and loading the
// account, its control rules and checks, and sending to a local mail server
// or handing the message to the desktop's mail program.
#include "rotinas/screens/enviar_email.h"

#include "core/interface/formulario_email.h"
#include "core/interface/servicos_desktop.h"
#include "core/interface/tarefa_progresso.h"
#include "core/rede/config_mail.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/janela_progresso.h"
#include "core/screens/radio_group.h"
#include "platform/ini_file.h"
#include "rotinas/screens/formulario_email_registro.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/servidor_smtp_falso.h"
#include "support/sessao_teste.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_rotinas_screens_enviar_email_test {

using ::testing::ElementsAre;
using M = DialogosRoteirizados::Mensagem;

namespace {

// Fixture for the tests that build the form. The fake mail server, the scripted dialogs and the
// session are members, so each test starts with fresh ones and nothing typed or sent by one test
// is seen by the next.
class FormEmail : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nChaveCredenciais=777\n"));
        banco.executar(QStringLiteral("UPDATE PARACAD SET PORTACOMUNICACAO = %1").arg(correio.porta()));
    }

    // Opens the file anew on each call, so it sees what is on disk at that moment. Values come
    // back as stored: a coded user or password still has to go through configMail::decodificar
    // before it is compared with typed text.
    QString ini(const QString& chave)
    {
        return TIniFile(configMail::arquivo()).ReadString(QStringLiteral("Email"), chave);
    }

    // An installation issuing NFC-e: every attachment of the list goes.
    void usarNFCe() { banco.executar(QStringLiteral("INSERT INTO PARANFCE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '1')")); }

    // Fills the widgets and saves nothing, so a test that needs the file must still click
    // btnSalvar. SSL and provider go off because the fake server is reached over a plain
    // connection; ticking the provider box would tick SSL again. The authentication box is left as
    // the form built it, which for a new form is ticked.
    void preencherConta(TfEnviarEmail& f)
    {
        f.edtNomeEmpresa->setText(QStringLiteral("Loja São João"));
        f.edtDe->setText(QStringLiteral("loja@exemplo.com.br"));
        f.edtSMTP->setText(QStringLiteral("127.0.0.1"));
        f.edtUsuario->setText(QStringLiteral("loja"));
        f.edtSenha->setText(QStringLiteral("s3nh@"));
        f.chkSSL->setChecked(false);
        f.chkProvedor->setChecked(false);
    }

    // Writes into the test's own folder and returns the full path. If the file can't be opened the
    // path still comes back, and the problem then shows up in the test that attaches it.
    QString gravarAnexo(const QString& nome, const QByteArray& dados)
    {
        QFile f(banco.pasta().arquivo(nome));
        if (f.open(QIODevice::WriteOnly))
            f.write(dados);
        return f.fileName();
    }

    // Company 01 is also the one usarNFCe gives its PARANFCE row, so the two codes have to change
    // together.
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    ServidorSmtpFalso correio;
};

}  // namespace

// Covers a full round: save, reload in a second form, clear, save again. Saving a wholly blank
// form is allowed and removes the file, whereas a form with just one blank field is refused, as
// the test of the checks shows.
TEST_F(FormEmail, SalvarGravaContaComCredenciaisCodificadasEEmBrancoApagaOArquivo)
{
    {
        // The inner scope destroys the first form before the second is built, so the values found
        // later can have come from the file alone and not from a live widget.
        TfEnviarEmail f(nullptr, cn.get());
        preencherConta(f);
        QTest::mouseClick(f.btnSalvar, Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("As configurações foram salvas com sucesso.\rO formulário "
                                                              "irá ser fechado para que as informações sejam gravadas.")));
    EXPECT_EQ(ini(QStringLiteral("NomeEmpresa")), QStringLiteral("Loja São João"));
    EXPECT_EQ(ini(QStringLiteral("Criptografia")), QStringLiteral("S"));
    EXPECT_EQ(ini(QStringLiteral("SSL")), QStringLiteral("N"));
    // "loja" has 4 characters and its stored form has 12, so the user name isn't kept as typed.
    // The password is checked the other way round, by decoding it back to what was typed.
    EXPECT_EQ(ini(QStringLiteral("Usuario")).size(), 12);
    EXPECT_EQ(configMail::decodificar(ini(QStringLiteral("Senha"))), QStringLiteral("s3nh@"));
    // Searches the raw bytes of the whole file, so a plain password under some other key would be
    // caught too.
    EXPECT_FALSE(QFile(configMail::arquivo()).readAll().contains("s3nh@"));

    // Drops the first save's message, so that the ElementsAre at the end sees just the text shown
    // when the file is removed.
    dialogos.limpar();
    TfEnviarEmail f(nullptr, cn.get());
    EXPECT_EQ(f.edtSenha->text(), QStringLiteral("s3nh@"));
    EXPECT_EQ(f.lblDe->text(), QStringLiteral("Loja São João - loja@exemplo.com.br"));
    QTest::mouseClick(f.btnLimpar, Qt::LeftButton);
    QTest::mouseClick(f.btnSalvar, Qt::LeftButton);
    EXPECT_FALSE(configMail::existe());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Configurações salvas com sucesso.")));
}

TEST_F(FormEmail, ArquivoAntigoComSenhaEmClaroEReescritoCodificadoAoCarregar)
{
    // An older file: Criptografia=N marks the user and password as plain text. Building the form
    // is enough to turn it into the coded layout, with no click on save, and the user still sees
    // "antiga" in the password field.
    banco.pasta().escrever(QStringLiteral("ConfigMail.ini"),
                           QStringLiteral("[Email]\nOpcaoEnvio=0\nNomeEmpresa=Loja\nDe=loja@exemplo.com.br\n"
                                          "Servidor_smtp=smtp.exemplo.com.br\nAutenticado=S\nCriptografia=N\n"
                                          "Usuario=loja\nSenha=antiga\n"));
    TfEnviarEmail f(nullptr, cn.get());
    EXPECT_EQ(f.edtSenha->text(), QStringLiteral("antiga"));
    EXPECT_EQ(ini(QStringLiteral("Criptografia")), QStringLiteral("S"));
    EXPECT_EQ(configMail::decodificar(ini(QStringLiteral("Senha"))), QStringLiteral("antiga"));
    // Together with the decoding check this tells a coded value from one left alone: decoding must
    // give "antiga", yet the stored text must differ from it.
    EXPECT_NE(ini(QStringLiteral("Senha")), QStringLiteral("antiga"));
}

TEST_F(FormEmail, ChecagensAoSalvarParamNoPrimeiroCampoComProblema)
{
    // One broken field per case: alterar spoils an account that is otherwise complete, so the
    // message and the focus can be traced to that field. foco is compared with the widget's
    // objectName, so renaming a widget means changing this table.
    struct Caso {
        std::function<void(TfEnviarEmail&)> alterar;
        QString mensagem;
        const char* foco;
    } casos[] = {
        {[](TfEnviarEmail& f) { f.edtNomeEmpresa->clear(); }, QStringLiteral("Nome do remetente não pode ficar em branco. "), "edtNomeEmpresa"},
        {[](TfEnviarEmail& f) { f.edtDe->setText(QStringLiteral("loja@@exemplo.com")); }, QStringLiteral("E-mail de envio inválido."), "edtDe"},
        {[](TfEnviarEmail& f) { f.edtSMTP->setText(QStringLiteral("abc")); }, QStringLiteral("Servidor SMTP Inválido. É necessário um para enviar e-mails."), "edtSMTP"},
        {[](TfEnviarEmail& f) { f.edtSenha->clear(); }, QStringLiteral("Senha não pode ficar em branco."), "edtSenha"},
    };
    // A new form for each case keeps an earlier change from leaking into the next. No case may
    // leave a file behind, which also means that each new form starts without a saved account.
    for (const Caso& c : casos) {
        dialogos.limpar();
        TfEnviarEmail f(nullptr, cn.get());
        f.show();
        preencherConta(f);
        c.alterar(f);
        QTest::mouseClick(f.btnSalvar, Qt::LeftButton);
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        ASSERT_NE(f.focusWidget(), nullptr);
        EXPECT_EQ(f.focusWidget()->objectName(), QString::fromLatin1(c.foco));
        EXPECT_FALSE(configMail::existe());
    }
}

TEST_F(FormEmail, RegrasDosControlesEChecagemAoSairComEnter)
{
    TfEnviarEmail f(nullptr, cn.get());
    f.show();
    preencherConta(f);
    // click() acts as the user does, toggling the box and emitting the clicked signal. The box
    // starts ticked, so this turns authentication off, which empties the user name and disables
    // the panel.
    f.chkAutenticado->click();
    EXPECT_EQ(f.edtUsuario->text(), QString());
    EXPECT_FALSE(f.pnlAutenticacao->isEnabled());

    // Button 1 selects the desktop's mail program. A server means nothing there, so its field is
    // emptied and disabled, authentication is unticked and SSL locked.
    f.openvio->Botao(1)->click();
    EXPECT_FALSE(f.edtSMTP->isEnabled());
    EXPECT_EQ(f.edtSMTP->text(), QString());
    EXPECT_FALSE(f.chkAutenticado->isChecked());
    EXPECT_FALSE(f.chkSSL->isEnabled());
    // Going back to SMTP does not bring the typed account back: authentication returns ticked and
    // SSL unticked, which are fixed starting values. Ticking the provider box then turns SSL on.
    f.openvio->Botao(0)->click();
    EXPECT_TRUE(f.chkAutenticado->isChecked());
    EXPECT_FALSE(f.chkSSL->isChecked());
    f.chkProvedor->click();
    EXPECT_TRUE(f.chkSSL->isChecked());

    f.edtNomeEmpresa->clear();
    f.edtNomeEmpresa->setFocus();
    // Enter runs the same check as saving, but for the field being left. The focus must stay on
    // the empty name, otherwise the user could walk past it.
    QTest::keyClick(f.edtNomeEmpresa, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Nome do remetente não pode ficar em branco. ")));
    EXPECT_EQ(f.focusWidget(), f.edtNomeEmpresa);

    // Without a saved file the sending tab cannot be reached.
    dialogos.limpar();
    // The steps above emptied several fields. Filling them again leaves the absent file as the one
    // thing that can hold the form on the configuration tab.
    preencherConta(f);
    f.PageControl->setCurrentWidget(f.tsEnvio);
    EXPECT_EQ(f.PageControl->currentWidget(), f.tsConfiguracao);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(
                                       "É necessário antes salvar as configurações para ser gerado o arquivo ConfigMail.ini.")));
}

// ValidarEmail is static and needs no form or database, hence the plain TEST without the fixture.
TEST(FormEmailValidacao, EnderecoDeEmail)
{
    // An empty address counts as valid here, because a blank field has its own check and message.
    // Accented letters are not all treated alike: "joão" passes and "maçã" fails, and as both
    // contain ã the difference lies in the ç. Dots may not stand at the start or end of the domain
    // nor follow each other.
    const std::pair<const char*, bool> casos[] = {
        {"", true},
        {"loja@exemplo.com.br", true},
        {"Loja.Vendas@Exemplo.com", true},
        {"lojaexemplo.com", false},
        {"loja@exemplo", false},
        {"@exemplo.com", false},
        {"loja@exemplo.com.", false},
        {"loja@.exemplo.com", false},
        {"lo#ja@exemplo.com", false},
        {"loja;x@exemplo.com", false},
        {"loja@@exemplo.com", false},
        {"loja..x@exemplo.com", false},
        {"_loja@exemplo.com", false},
        {"loja@com-x.net", false},
        {"loja@-exemplo.com", false},
        {"joão@exemplo.com", true},
        {"maçã@exemplo.com", false},
    };
    for (const auto& [email, valido] : casos)
        EXPECT_EQ(TfEnviarEmail::ValidarEmail(QString::fromUtf8(email)), valido) << email;
}

TEST_F(FormEmail, EnvioSmtpLevaCadaAnexoDaListaETextoAcentuado)
{
    // The PARANFCE row goes in before either form exists, so whichever point the form reads it at,
    // the setting is there.
    usarNFCe();
    {
        TfEnviarEmail f(nullptr, cn.get());
        preencherConta(f);
        QTest::mouseClick(f.btnSalvar, Qt::LeftButton);
    }
    // The length is given because the data holds a zero byte: 4 characters of "%PDF" plus \x00 and
    // \xff make 6. Without it the array would stop at the zero and the test would attach just 4
    // bytes.
    const QByteArray pdf("%PDF\x00\xff", 6);
    TfEnviarEmail f(nullptr, cn.get());
    f.Anexos = {gravarAnexo(QStringLiteral("danfe.pdf"), pdf), gravarAnexo(QStringLiteral("nota.xml"), "<nfe/>")};
    f.edtPara->setText(QStringLiteral("cliente@exemplo.com.br"));
    f.edtAssunto->setText(QStringLiteral("Nota fiscal nº 12 – emissão"));
    f.mmMensagem->setPlainText(QStringLiteral("Prezado cliente,\nsegue a nota de março."));
    EXPECT_EQ(f.Enviar(true), 1);

    // value(0) yields an empty message when none arrived, so a failed send shows up as failed
    // comparisons rather than an index out of range.
    const auto r = correio.mensagens().value(0);
    EXPECT_EQ(r.usuario, "loja");
    EXPECT_EQ(r.senha, "s3nh@");
    // The en dash does not exist in ISO-8859-1, the charset of the body, so this also proves that
    // the subject travels in an encoding that can hold it.
    EXPECT_EQ(r.assunto(), QStringLiteral("Nota fiscal nº 12 – emissão"));
    const auto partes = r.partes();
    // Four parts: the HTML body, an empty plain text and the two attachments in list order. ASSERT
    // stops the test here, since the lines below index into the list.
    ASSERT_EQ(partes.size(), 4);
    EXPECT_EQ(partes[0].tipo, "text/html; charset=ISO-8859-1");
    // Decoding as Latin-1 checks the real bytes: the ç of "março" has to be the single byte the
    // declared charset promises, not a two-byte UTF-8 sequence.
    EXPECT_EQ(QString::fromLatin1(partes[0].conteudo), QStringLiteral("Prezado cliente,\nsegue a nota de março."));
    EXPECT_TRUE(partes[1].tipo.startsWith("text/plain"));
    EXPECT_EQ(partes[1].conteudo, QByteArray());
    EXPECT_EQ(partes[2].nomeArquivo, QStringLiteral("danfe.pdf"));
    EXPECT_EQ(partes[2].conteudo, pdf);
    EXPECT_EQ(partes[3].nomeArquivo, QStringLiteral("nota.xml"));
    EXPECT_EQ(f.lblAguarde->text(), QStringLiteral("E-mail(s) enviado(s) com sucesso!"));

    // A consumer Google address gets the body twice as HTML.
    f.edtPara->setText(QStringLiteral("cliente@gmail.com.br"));
    // The same form sends again without Anexos being set anew, and the count is still 4, so the
    // list survives a send.
    EXPECT_EQ(f.Enviar(true), 1);
    const auto partesGoogle = correio.mensagens().value(1).partes();
    ASSERT_EQ(partesGoogle.size(), 4);
    EXPECT_EQ(partesGoogle[1].tipo, "text/html; charset=ISO-8859-1");
    EXPECT_EQ(partesGoogle[1].conteudo, partesGoogle[0].conteudo);
}

// The form as the screens reach it: each message takes the file set for it,
// in place of the one before.
TEST_F(FormEmail, FormularioRegistradoEnviaOArquivoDeCadaMensagem)
{
    {
        TfEnviarEmail f(nullptr, cn.get());
        preencherConta(f);
        QTest::mouseClick(f.btnSalvar, Qt::LeftButton);
    }
    // The factory is put in the registry, used once and taken out again at once. The form already
    // created is held by email and keeps working, while later tests find the registry empty.
    formularioEmail::registrar();
    std::unique_ptr<IFormularioEmail> email = IFormularioEmail::Criar();
    Registro<TFabricaFormularioEmail>::registrar({});
    EXPECT_EQ(email->OpcaoEnvio(), 0);
    EXPECT_EQ(email->ServidorSMTP(), QStringLiteral("127.0.0.1"));
    const QByteArray pdf("%PDF-1.4 boleto 1");
    const QStringList arquivos{gravarAnexo(QStringLiteral("Boleto1.pdf"), pdf),
                               gravarAnexo(QStringLiteral("Boleto2.pdf"), "%PDF-1.4 boleto 2")};
    // The order matters: message, then its file, then the send. The same object is reused on
    // purpose, because a file left over from the first round would only show in the second
    // message.
    for (const QString& arquivo : arquivos) {
        email->DefinirMensagem(QStringLiteral("cliente@exemplo.com.br"), QStringLiteral("Boleto"),
                               QStringLiteral("Segue o boleto."), false, false);
        email->DefinirAnexo(arquivo);
        email->Enviar();
    }
    ASSERT_EQ(correio.mensagens().size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Body parts have no file name and are skipped. Comparing the whole list, not just looking
        // for the name, makes a second message that carries both slips fail.
        QStringList anexos;
        for (const auto& p : correio.mensagens().value(i).partes())
            if (!p.nomeArquivo.isEmpty())
                anexos << p.nomeArquivo;
        EXPECT_EQ(anexos, QStringList{QFileInfo(arquivos[i]).fileName()}) << i;
    }
    EXPECT_EQ(correio.mensagens().value(0).partes().last().conteudo, pdf);
}

TEST_F(FormEmail, FalhasDeEnvioSaoLevantadasOuMostradas)
{
    TfEnviarEmail f(nullptr, cn.get());
    preencherConta(f);
    f.edtAssunto->setText(QStringLiteral("Teste"));
    // The argument decides how an SMTP failure is told: false shows a dialog and returns 0, true
    // raises an exception. A blank recipient is found before anything is sent.
    EXPECT_EQ(f.Enviar(false), 0);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("E-mail de destino não pode ficar em branco.")));

    dialogos.limpar();
    f.edtPara->setText(QStringLiteral("cliente@exemplo.com.br"));
    correio.recusarMensagens(true);
    try {
        f.Enviar(true);
        ADD_FAILURE() << "a refused message must raise";
    } catch (const std::exception& e) {
        // Only the start is compared, because what follows "Motivo:" is the reason for this
        // particular refusal.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral(
            "Não foi possível enviar o e-mail ao destinatário.\rVerifique o e-mail do remetente.\r\nMotivo:")))
            << e.what();
    }

    // No server listening: a connection failure, shown as a warning.
    banco.executar(QStringLiteral("UPDATE PARACAD SET PORTACOMUNICACAO = 1"));
    // The form was built while the port was still right, yet this send fails to connect, so the
    // port is read at each send and not kept from construction.
    EXPECT_EQ(f.Enviar(false), 0);
    // The list was last cleared before the refused message. Exactly one entry therefore also
    // proves that the raised failure showed no dialog of its own.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(
        QStringLiteral("Não foi possível conectar ao servidor de e-mail.\rReveja suas configurações.\r\nMotivo:")));
    EXPECT_FALSE(dialogos.textos()[0].contains(QStringLiteral("s3nh@")));
    // A connection failure brings the user to the tab where the account can be corrected.
    EXPECT_EQ(f.PageControl->currentWidget(), f.tsConfiguracao);
}

TEST_F(FormEmail, ProgramaDeEmailDaAreaDeTrabalhoRecebeAMensagemEmTexto)
{
    servicosDesktop::TEmailDesktop recebido;
    bool iniciou = true;
    // The replacement captures two locals by reference, so it has to be removed at the end of the
    // test, before they go out of scope. iniciou lets the same function play a program that starts
    // and one that doesn't.
    servicosDesktop::definirAbridorEmail([&](const servicosDesktop::TEmailDesktop& m) {
        recebido = m;
        return iniciou;
    });
    TfEnviarEmail f(nullptr, cn.get());
    f.openvio->Botao(1)->click();
    f.edtPara->setText(QStringLiteral("cliente@exemplo.com.br"));
    f.edtAssunto->setText(QStringLiteral("Pedido"));
    f.mmMensagem->setPlainText(QStringLiteral("<HTML><body><P>Entrada</P></body></HTML>"));
    // In this mode the test gives the attachment through the label. The blanks around the path
    // must be trimmed, or the mail program would be handed a file name that doesn't exist.
    f.lblAnexo->setText(QStringLiteral(" /tmp/pedido.pdf "));
    EXPECT_EQ(f.Enviar(true), 1);
    EXPECT_EQ(recebido.Para, QStringList{QStringLiteral("cliente@exemplo.com.br")});
    EXPECT_EQ(recebido.Texto, QStringLiteral("\rEntrada"));
    EXPECT_EQ(recebido.Anexos, QStringList{QStringLiteral("/tmp/pedido.pdf")});

    iniciou = false;
    try {
        // Unlike an SMTP failure, this one is raised even with false as the argument, so callers
        // of the desktop route must be ready for an exception either way.
        f.Enviar(false);
        ADD_FAILURE() << "a mail program that did not start must raise";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Email não foi enviado!");
    }
    servicosDesktop::definirAbridorEmail({});
}

TEST_F(FormEmail, MensagemHtmlViraTextoSimples)
{
    // In a converted text <P> and <BR> become \r and &NBSP; becomes \n. A text whose only mark is
    // an uppercase <BR> comes back untouched, while a lowercase <br> in the second row is enough
    // to have its <BR> converted too. In the table row, the style content vanishes, each cell is
    // followed by " | " and each line ends in two \r\n, so Arroz and 2 give "Arroz | 2 |
    // \r\n\r\n".
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("<HTML><body><P>Entrada</P></body></HTML>"), QStringLiteral("\rEntrada")},
        {QStringLiteral("Linha 1<br>Linha&NBSP;2<BR>3"), QStringLiteral("Linha 1\rLinha\n2\r3")},
        {QStringLiteral("Só <BR> maiúsculo"), QStringLiteral("Só <BR> maiúsculo")},
        {QStringLiteral("sem marcas"), QStringLiteral("sem marcas")},
        {QStringLiteral("<HTML><head><style>p{}</style></head><P>Itens</P><table>\n<tr>\n<th>Produto</th>\n<th>Qtd</th>\n"
                        "</tr>\n<tr>\n<td>Arroz</td>\n<td>2</td>\n</tr>\n</table><P>Fim</P></HTML>"),
         QStringLiteral("\rItensProduto | Qtd | \r\n\r\nArroz | 2 | \r\n\r\n\rFim")},
    };
    for (const auto& [entrada, saida] : casos) {
        TfEnviarEmail f(nullptr, cn.get());
        f.mmMensagem->setPlainText(entrada);
        EXPECT_EQ(f.TextoMensagem(), saida) << entrada.toStdString();
    }
}

TEST_F(FormEmail, ContaEditadaNoFormularioNaoTocaOArquivo)
{
    // Here the account lives in the caller's structure. User and password go in coded and come
    // back coded, while the form shows them decoded.
    TConfigEmail conta;
    conta.NomeEmpresa = QStringLiteral("Alertas");
    conta.De = QStringLiteral("alertas@exemplo.com.br");
    conta.Servidor = QStringLiteral("smtp.exemplo.com.br");
    conta.Usuario = configMail::codificar(QStringLiteral("alertas"));
    conta.Senha = configMail::codificar(QStringLiteral("velha"));
    // Stands in for running the dialog: it receives the form, edits it and returns its result
    // without blocking. The static_cast holds because the form is the one dialog run through this
    // executor during the call.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& f = static_cast<TfEnviarEmail&>(d);
        EXPECT_EQ(f.edtUsuario->text(), QStringLiteral("alertas"));
        // The blanks are there to show that the password is trimmed before it is coded: " nova "
        // comes back as "nova".
        f.edtSenha->setText(QStringLiteral(" nova "));
        QTest::mouseClick(f.btnSalvar, Qt::LeftButton);
        return f.result();
    });
    EXPECT_TRUE(TfEnviarEmail::ConfigurarConta(conta));
    Registro<dialogoModal::Executor>::registrar({});
    EXPECT_EQ(configMail::decodificar(conta.Senha), QStringLiteral("nova"));
    EXPECT_FALSE(configMail::existe());

    // the account's values go back as they stand: OK checks none of them
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& f = static_cast<TfEnviarEmail&>(d);
        f.edtDe->setText(QStringLiteral("sem arroba"));
        f.edtSMTP->clear();
        QTest::mouseClick(f.btnSalvar, Qt::LeftButton);
        return f.result();
    });
    EXPECT_TRUE(TfEnviarEmail::ConfigurarConta(conta));
    Registro<dialogoModal::Executor>::registrar({});
    // The list is never cleared in this test, so this covers both runs: neither accepting a good
    // account nor a bad one shows a message.
    EXPECT_THAT(dialogos.textos(), ::testing::IsEmpty());
    EXPECT_EQ(conta.De, QStringLiteral("sem arroba"));
    EXPECT_EQ(conta.Servidor, QString());
    EXPECT_FALSE(configMail::existe());
}

TEST_F(FormEmail, EnvioCorreAtrasDeUmaJanelaQuePodeCancelarUmServidorTravado)
{
    janelaProgresso::instalar();
    // Both registries are global. Clearing them in a destructor works even when an ASSERT leaves
    // the test early, so no later test meets an executor that refers to dead locals.
    struct Restaurar {
        ~Restaurar()
        {
            Registro<dialogoModal::Executor>::registrar({});
            Registro<IJanelaProgresso>::registrar(nullptr);
        }
    } restaurar;
    QStringList janelas;
    // Takes the place of the modal loop. A dialog other than the progress window is rejected at
    // once, so an unexpected one cannot hang the test.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* janela = qobject_cast<TFJanelaProgresso*>(&d);
        if (!janela)
            return int(QDialog::Rejected);
        janelas << janela->lblTexto->text();
        // The user waits a little, then gives up.
        QTimer::singleShot(300, janela, [janela] { QTest::mouseClick(janela->btnCancelar, Qt::LeftButton); });
        // exec() blocks here and runs the events, which is why the timer that clicks cancel had to
        // be started before it.
        return d.exec();
    });
    TfEnviarEmail f(nullptr, cn.get());
    preencherConta(f);
    f.edtPara->setText(QStringLiteral("cliente@exemplo.com.br"));
    f.edtAssunto->setText(QStringLiteral("Teste"));
    // The server goes silent at the MAIL command, after the connection is made, so the form is
    // left waiting for a reply and cancelling is the way out.
    correio.travarEm("MAIL");
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(f.Enviar(false), 0);
    // The click comes after about 300 ms; the 10 seconds leave room for a slow machine while still
    // failing if the send doesn't stop on cancel.
    EXPECT_LT(relogio.elapsed(), 10000);
    EXPECT_THAT(janelas, ElementsAre(QStringLiteral("Aguarde... enviando e-mail")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Envio de e-mail cancelado.")));
    EXPECT_TRUE(correio.mensagens().isEmpty());

    // A recipient with a line break never reaches the server.
    dialogos.limpar();
    f.edtPara->setText(QStringLiteral("cliente@exemplo.com.br\r\nRCPT TO:<outro@exemplo.com.br>"));
    // The cancelled send already connected, so the count isn't zero. It is the unchanged number
    // that shows the address was refused before a connection was opened.
    const int conexoes = correio.conexoes();
    EXPECT_EQ(f.Enviar(false), 0);
    ASSERT_EQ(dialogos.textos().size(), 1);
    // The line break appears in the message as the visible characters \r\n, so the dialog shows
    // the whole address on one line.
    EXPECT_TRUE(dialogos.textos()[0].endsWith(
        QStringLiteral("E-mail inválido: cliente@exemplo.com.br\\r\\nRCPT TO:<outro@exemplo.com.br>")))
        << dialogos.textos()[0].toStdString();
    EXPECT_EQ(correio.conexoes(), conexoes);
}

}  // namespace teste_rotinas_screens_enviar_email_test
