/*
 * Builds a sender from one of two sources of account data and then sends one message with it. The
 * factories fill the connection fields, the caller sets subject, body and attachments, and Enviar
 * picks the transport by modoEnvio_ and reports the outcome as a bool. Standard exceptions raised
 * while attaching or sending are logged and go no further, while those raised in the factories
 * reach the caller. Subject, body and attachments stay in the object, so a second Enviar repeats
 * them unless they are set again.
 */
#include "rotinas/email_sender.h"

#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/log/log_arquivo.h"
#include "core/rede/cliente_smtp.h"
#include "core/rede/config_mail.h"
#include "core/rede/mail.h"
#include "core/seguranca/criptografia.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"

#include <QFileInfo>

std::unique_ptr<TEmailSender> TEmailSender::Create(TSQLConnection* Conexao)
{
    std::unique_ptr<TEmailSender> s(new TEmailSender);
    // The caller gets an object even without the file, never a null pointer. Its mode is 0 and
    // doArquivo_ stays false, so Enviar refuses HTML for it.
    if (!configMail::existe())
        return s;
    s->doArquivo_ = true;
    const TIniFile ini(configMail::arquivo());
    const QString secao = QStringLiteral("Email");
    // A missing or non-numeric option becomes 0, which is SMTP.
    s->modoEnvio_ = ini.ReadString(secao, QStringLiteral("OpcaoEnvio"), QStringLiteral("0")).toInt();
    s->servidor_ = ini.ReadString(secao, QStringLiteral("Servidor_smtp"));
    const auto paracad = TParametrosBO::NovaInstancia(Conexao)->BuscaParacad();
    // The port comes from the database and not from the file; without the parameter record it is
    // 0.
    s->porta_ = paracad ? static_cast<quint16>(paracad->GetPortacomunicacao()) : 0;
    s->nomeRemetente_ = ini.ReadString(secao, QStringLiteral("NomeEmpresa"));
    s->remetente_ = ini.ReadString(secao, QStringLiteral("De"));
    s->usuario_ = ini.ReadString(secao, QStringLiteral("Usuario"));
    s->senha_ = ini.ReadString(secao, QStringLiteral("Senha"));
    // The defaults matter for files that lack these keys: TLS counts as on, and the credentials
    // count as plain text.
    s->ssl_ = ini.ReadString(secao, QStringLiteral("SSL"), QStringLiteral("S")) == QLatin1String("S");
    s->credenciaisCodificadas_ =
        ini.ReadString(secao, QStringLiteral("Criptografia"), QStringLiteral("N")) == QLatin1String("S");
    s->autenticaServidorHH_ =
        ini.ReadString(secao, QStringLiteral("AUTENTICASERVIDORHH"), QStringLiteral("S")) == QLatin1String("S");
    return s;
}

// doArquivo_ is left false here, which is what limits this account to plain text messages in
// Enviar.
std::unique_ptr<TEmailSender> TEmailSender::CreatePadrao(TSQLConnection* Conexao)
{
    std::unique_ptr<TEmailSender> s(new TEmailSender);
    const auto parametros = TParametrosBO::NovaInstancia(Conexao);
    s->modoEnvio_ = 0;
    s->servidor_ = instalacao::ServidorEmailPadrao();
    s->porta_ = 465;
    s->nomeRemetente_ = instalacao::RemetenteEmailPadrao();
    s->remetente_ = parametros->BuscaParaDiv(QStringLiteral("EMAILPADRAOENVIO"))->GetCampoString();
    s->usuario_ = s->remetente_;
    // The password is turned back while loading, so credenciaisCodificadas_ must stay false below;
    // otherwise senhaEnvio would decode it a second time.
    s->senha_ = FDescriptografa(parametros->BuscaParaDiv(QStringLiteral("SENHAEMAILPADRAOENVIO"))->GetCampoString());
    s->ssl_ = true;
    s->credenciaisCodificadas_ = false;
    s->autenticaServidorHH_ = true;
    return s;
}

QString TEmailSender::usuarioEnvio() const
{
    // Decoding waits until sending, so usuario_ keeps the form found in the file.
    return credenciaisCodificadas_ ? configMail::decodificar(usuario_) : usuario_;
}

QString TEmailSender::senhaEnvio() const
{
    return credenciaisCodificadas_ ? configMail::decodificar(senha_) : senha_;
}

void TEmailSender::DefinirAnexos(const QStringList& Lista)
{
    try {
        // An empty list raises an exception that is caught and logged just below, so the caller
        // sees no error and the earlier attachments remain.
        if (Lista.isEmpty())
            throw Exception(QStringLiteral("Nenhum anexo informado."));
        const QString caminho = Lista.first();
        // Just the first path is checked, yet the whole list is stored. When that path is not a
        // file, the previous list stays in place.
        if (QFileInfo(caminho).isFile())
            anexos_ = Lista;
        else
            GetLogArquivo()->Info(this, QStringLiteral("Anexo não encontrado: ") + caminho);
    } catch (const std::exception& e) {
        GetLogArquivo()->Erro(this, QStringLiteral("Erro ao adicionar anexo: MotivoÇ") + MensagemDe(e));
    }
}

bool TEmailSender::Enviar(const QString& Destinatario, bool TextoSimples)
{
    try {
        if (modoEnvio_ == 1) {
            TMail mail;
            mail.RemetenteNome = nomeRemetente_;
            mail.RemetenteEmail = remetente_;
            mail.Destinatarios = Destinatario;
            mail.Assunto = assunto_;
            mail.Texto = corpo_;
            mail.Anexos = anexos_;
            mail.Enviar();
            // TMail reports its result through Enviado; raising here sends the failure through the
            // same log entry and false result as an SMTP error.
            if (!mail.Enviado())
                throw Exception(QStringLiteral("Email não foi enviado!"));
            return true;
        }
        if (modoEnvio_ != 0)
            return false;
        if (!TextoSimples && !doArquivo_)
            return false;

        TContaSmtp conta;
        conta.Servidor = servidor_;
        conta.Porta = porta_;
        conta.Usuario = usuarioEnvio();
        conta.Senha = senhaEnvio();
        // Without a user name the session is opened without authentication, for servers that
        // accept that.
        conta.Autenticar = !conta.Usuario.isEmpty();
        conta.Tls = ssl_;
        // Ten seconds to connect and two minutes to wait for answers; Enviar can block its thread
        // that long on a slow server.
        conta.TempoConexaoMs = 10000;
        conta.TempoLeituraMs = 120000;

        TMensagemSmtp m;
        m.RemetenteNome = nomeRemetente_;
        m.RemetenteEmail = remetente_;
        m.DestinatarioNome = QStringLiteral("Destinatário");
        m.Destinatarios = {Destinatario};
        m.Assunto = assunto_;
        m.CharSet = "utf-8";
        m.Partes = {{TextoSimples ? QByteArray("text/plain") : QByteArray("text/html"), corpo_}};
        // The first attachment only: the rest of the list is kept for the
        // desktop's mail program.
        if (!anexos_.isEmpty())
            m.Anexos = {anexos_.first()};
        // The client returns an error text, and an empty one means success. The text is raised so
        // that the catch below logs it.
        const QString erro = clienteSmtp::enviar(conta, m);
        if (!erro.isEmpty())
            throw Exception(erro);
        return true;
    } catch (const std::exception& e) {
        GetLogArquivo()->Erro(this, QStringLiteral("Erro ao enviar e-mail. Motivo:") + MensagemDe(e));
        return false;
    }
}
