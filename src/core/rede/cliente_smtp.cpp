/*
 * Builds an e-mail and sends it over SMTP with libcurl, blocking until the server has answered or
 * a limit is passed. enviar first runs validar, so a refused message never opens a connection; it
 * then sets up the connection, the envelope, the headers and the MIME parts on one handle and
 * performs the transfer. libcurl keeps pointers to the lists and the MIME tree, so their owners
 * are locals that last until the transfer is over. Failures come back as text, and an empty text
 * means success.
 */
#include "core/rede/cliente_smtp.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QUuid>
#include <curl/curl.h>
#include <list>
#include <memory>
#include <mutex>

namespace {

struct LiberaCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct LiberaMime {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};
struct LiberaLista {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// libcurl's global set-up must happen once and before the handles are made; call_once holds that
// even when several threads send their first message together.
void iniciarCurlSmtp()
{
    static std::once_flag feito;
    std::call_once(feito, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QByteArray bytesNoCharSet(const QString& texto, const QByteArray& charSet)
{
    if (charSet.compare("utf-8", Qt::CaseInsensitive) == 0)
        return texto.toUtf8();
    // A character set Qt has no encoder for falls back to UTF-8 bytes.
    QStringEncoder codificador(charSet.constData());
    if (!codificador.isValid())
        return texto.toUtf8();
    return codificador.encode(texto);
}

// A header value with non-ASCII text as an RFC 2047 encoded word.
QByteArray cabecalhoCodificado(const QString& texto)
{
    // Control characters count as non-ASCII here, so a tab also causes the value to be encoded.
    bool ascii = true;
    for (QChar c : texto)
        if (c.unicode() > 126 || c.unicode() < 32)
            ascii = false;
    if (ascii)
        return texto.toLatin1();
    // For example, "Olá" becomes =?UTF-8?B?T2zDoQ==?=.
    return "=?UTF-8?B?" + texto.toUtf8().toBase64() + "?=";
}

// An address or header value that could end the line it goes in: the server
// would read what follows as a command or a header of its own.
bool quebraLinha(const QString& texto)
{
    return texto.contains(u'\r') || texto.contains(u'\n');
}

bool enderecoValido(const QString& endereco)
{
    // Addresses are later wrapped in angle brackets, so one of their own would end the address
    // early.
    if (quebraLinha(endereco) || endereco.contains(u'<') || endereco.contains(u'>'))
        return false;
    for (QChar c : endereco)
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

// Line breaks are shown as the visible text \r and \n, which keeps the reason on one line.
QString invalido(QString texto)
{
    texto.replace(u'\r', QStringLiteral("\\r"));
    texto.replace(u'\n', QStringLiteral("\\n"));
    return QStringLiteral("E-mail inválido: ") + texto;
}

// libcurl calls this regularly during the transfer; a result other than 0 makes it stop with
// CURLE_ABORTED_BY_CALLBACK, which enviar turns into the cancelled text.
int progressoSmtp(void* cancelado, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(cancelado)->load() ? 1 : 0;
}

QByteArray enderecoComNome(const QString& nome, const QString& email)
{
    const QByteArray endereco = '<' + email.trimmed().toUtf8() + '>';
    // Without a name the bare address in brackets is used, with no empty display name before it.
    if (nome.trimmed().isEmpty())
        return endereco;
    return cabecalhoCodificado(nome.trimmed()) + ' ' + endereco;
}

}  // namespace

namespace clienteSmtp {

// Returns the first problem found, in this order: addresses, header values, attachments, then a
// missing recipient. It touches only the disk, so it can be called ahead of a send.
QString validar(const TContaSmtp& Conta, const TMensagemSmtp& Mensagem)
{
    for (const QString& endereco : QStringList{Mensagem.RemetenteEmail} + Mensagem.Destinatarios)
        if (!enderecoValido(endereco))
            return invalido(endereco);
    for (const QString& cabecalho :
         {Mensagem.RemetenteNome, Mensagem.DestinatarioNome, Mensagem.Assunto, Conta.Servidor})
        if (quebraLinha(cabecalho))
            return invalido(cabecalho);
    for (const QString& anexo : Mensagem.Anexos)
        if (!QFileInfo(anexo).isFile())
            return QStringLiteral("Anexo não encontrado: ") + anexo;
    if (Mensagem.Destinatarios.isEmpty())
        return QStringLiteral("Nenhum destinatário informado.");
    return {};
}

QString enviar(const TContaSmtp& Conta, const TMensagemSmtp& Mensagem, bool* FalhaConexao,
               const std::atomic<bool>* Cancelado)
{
    // Cleared first, so a refused message or a cancelled send is not reported as a connection
    // failure.
    if (FalhaConexao)
        *FalhaConexao = false;
    const QString recusa = validar(Conta, Mensagem);
    if (!recusa.isEmpty())
        return recusa;

    iniciarCurlSmtp();
    std::unique_ptr<CURL, LiberaCurl> curl(curl_easy_init());
    if (!curl)
        return QStringLiteral("Não foi possível iniciar o envio de e-mail.");
    CURL* c = curl.get();

    const bool tlsImplicito = Conta.Tls && Conta.Porta == 465;
    const QByteArray url = (tlsImplicito ? "smtps://" : "smtp://") + Conta.Servidor.trimmed().toUtf8() + ':'
                           + QByteArray::number(Conta.Porta);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(Conta.Tls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    // Keeps libcurl from using signals for its time-outs, which matters in a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Conta.TempoConexaoMs));
    // Each answer of the server must come whole within the read time-out (a
    // server that trickles its answer byte by byte is given up too), the
    // message must flow while it goes, and the whole send has its own bound.
    const long segundosLeitura = qMax(1L, (static_cast<long>(Conta.TempoLeituraMs) + 999) / 1000);
    // These options take whole seconds, so the milliseconds are rounded up with a minimum of 1:
    // 1500 gives 2 and 0 gives 1.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, segundosLeitura);
    // Together with the next option, gives up when the flow stays under one byte per second for
    // that long.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, segundosLeitura);
    // Zero or less leaves the send without an overall bound; the limits above still apply.
    if (Conta.TempoTotalMs > 0)
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(Conta.TempoTotalMs));
    if (Cancelado) {
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &progressoSmtp);
        // The cast only fits the option's void pointer; the callback reads the flag and never
        // writes it. The flag must outlive the send.
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(Cancelado));
        // libcurl leaves progress calls off by default, and without this line the cancel flag
        // would never be looked at.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    const QByteArray usuario = Conta.Usuario.trimmed().toUtf8();
    const QByteArray senha = Conta.Senha.trimmed().toUtf8();
    // Blanks around user and password are already dropped; with Autenticar off neither is handed
    // over.
    if (Conta.Autenticar) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    }

    const QByteArray de = '<' + Mensagem.RemetenteEmail.trimmed().toUtf8() + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    // Two lists are built from the same recipients: the envelope, which decides the delivery, and
    // the text of the To header.
    std::unique_ptr<curl_slist, LiberaLista> destinos;
    QByteArrayList para;
    for (const QString& d : Mensagem.Destinatarios) {
        const QByteArray endereco = '<' + d.trimmed().toUtf8() + '>';
        // Appending returns the head of the same list, so ownership is released first; otherwise
        // reset would free the nodes still in use.
        destinos.reset(curl_slist_append(destinos.release(), endereco.constData()));
        // Every recipient is shown with the same DestinatarioNome.
        para << enderecoComNome(Mensagem.DestinatarioNome, d);
    }
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinos.get());

    std::unique_ptr<curl_slist, LiberaLista> cabecalhos;
    const QByteArrayList linhas = {
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        "From: " + enderecoComNome(Mensagem.RemetenteNome, Mensagem.RemetenteEmail),
        "To: " + para.join(", "),
        "Subject: " + cabecalhoCodificado(Mensagem.Assunto),
        "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@'
            + Conta.Servidor.trimmed().toUtf8() + '>',
    };
    // libcurl copies each line into the list, but the list itself is not copied and has to last
    // until the transfer ends.
    for (const QByteArray& linha : linhas)
        cabecalhos.reset(curl_slist_append(cabecalhos.release(), linha.constData()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());

    // Declared after the handle it was created from, so it is freed before that handle.
    std::unique_ptr<curl_mime, LiberaMime> mime(curl_mime_init(c));
    std::list<QByteArray> guardados;  // the parts' bytes must outlive the send
    QList<TParteSmtp> partes = Mensagem.Partes;
    // A message without parts still gets one empty text body.
    if (partes.isEmpty())
        partes.append({"text/plain", QString()});
    for (const TParteSmtp& p : partes) {
        curl_mimepart* parte = curl_mime_addpart(mime.get());
        // The list owns the encoded text, and adding further elements never moves the earlier
        // ones.
        guardados.push_back(bytesNoCharSet(p.Texto, Mensagem.CharSet));
        curl_mime_data(parte, guardados.back().constData(), static_cast<size_t>(guardados.back().size()));
        guardados.push_back(p.TipoConteudo + "; charset=" + Mensagem.CharSet);
        curl_mime_type(parte, guardados.back().constData());
        curl_mime_encoder(parte, "quoted-printable");
    }
    // Attachments follow the body parts. Their content is read from disk during the transfer, so
    // the files must stay in place until enviar returns.
    for (const QString& anexo : Mensagem.Anexos) {
        curl_mimepart* parte = curl_mime_addpart(mime.get());
        guardados.push_back(QFile::encodeName(anexo));
        curl_mime_filedata(parte, guardados.back().constData());
        // The recipient sees the file's own name, without its folder.
        guardados.push_back(QFileInfo(anexo).fileName().toUtf8());
        curl_mime_filename(parte, guardados.back().constData());
        curl_mime_type(parte, "application/octet-stream");
        curl_mime_encoder(parte, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode resultado = curl_easy_perform(c);
    // Checked before the general failure, so a cancelled send gets its own text and leaves
    // FalhaConexao false.
    if (resultado == CURLE_ABORTED_BY_CALLBACK)
        return QStringLiteral("Envio de e-mail cancelado.");
    if (resultado != CURLE_OK) {
        if (FalhaConexao) {
            // The greeting, TLS and the login belong to the connection: a
            // failure before the transfer began is one of connecting.
            curl_off_t preTransferencia = 0;
            curl_easy_getinfo(c, CURLINFO_PRETRANSFER_TIME_T, &preTransferencia);
            *FalhaConexao = preTransferencia == 0;
        }
        return QString::fromUtf8(curl_easy_strerror(resultado));
    }
    return {};
}

}  // namespace clienteSmtp
