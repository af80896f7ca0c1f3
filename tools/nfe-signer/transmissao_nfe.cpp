/*
 * Sends an NF-e request to the authority's web service over TLS with a client certificate and
 * returns the answer element as one line of text. transmitir drives it: the verb selects a
 * service, envelope wraps the request in SOAP, postar connects, sends and reads within a size
 * bound and a deadline, corpoHttp splits the raw answer and respostaSoap takes the answer element
 * out of it. Limits that the Pedido leaves at zero come from the installation's configuration
 * file. Failures found along the way are thrown as Falha with a reason for the user, and the small
 * owning structs release connection, context and documents on those exits too.
 */
#include "transmissao_nfe.h"

#include "assinador_comum.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace transmissaoNFe {

namespace {

// The wsdl name serves twice, in the namespace of the envelope's elements and in the HTTP action;
// operacao only ends the action. Both places must agree for a service, which is why they come from
// one row.
struct Servico {
    const char* verbo;
    const char* wsdl;
    const char* operacao;
};

// The web service of each verb, by the names of the published WSDLs.
constexpr Servico kServicos[] = {
    {"envia", "NFeAutorizacao4", "nfeAutorizacaoLote"},
    {"resultado", "NFeRetAutorizacao4", "nfeRetAutorizacaoLote"},
    {"status", "NFeStatusServico4", "nfeStatusServicoNF"},
    {"consultanota", "NFeConsultaProtocolo4", "nfeConsultaNF"},
    {"cartacorrecao", "NFeRecepcaoEvento4", "nfeRecepcaoEvento"},
    {"inutiliza", "NFeInutilizacao4", "nfeInutilizacaoNF"},
    {"epecrecepcao", "RecepcaoEPEC", "nfeRecepcaoEvento"},
};

// Returns a reference into the constant table, so it stays valid for the whole run. transmitir
// calls this first, so an unknown verb fails before any connection is made.
const Servico& servicoDe(const std::string& Verbo)
{
    for (const Servico& s : kServicos)
        if (Verbo == s.verbo)
            return s;
    throw Falha("Comando desconhecido: " + Verbo);
}

// Prepares a text to be nested inside another element, where an XML declaration or a byte order
// mark would make the document ill-formed.
std::string semDeclaracao(const std::string& Texto)
{
    std::string t = Texto;
    // The set is matched byte by byte: its last three bytes are the UTF-8 byte order mark, skipped
    // together with blanks in whatever order they come. A text of nothing else becomes empty.
    const auto inicio = t.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    t = inicio == std::string::npos ? std::string() : t.substr(inicio);
    if (t.rfind("<?xml", 0) == 0) {
        const auto fim = t.find("?>");
        // A declaration that is never closed leaves nothing usable, so the result is empty.
        t = fim == std::string::npos ? std::string() : t.substr(fim + 2);
    }
    while (!t.empty() && (t.back() == '\r' || t.back() == '\n' || t.back() == ' '))
        t.pop_back();
    return t;
}

// The defaults stand for a URL without a port or a path.
struct Endereco {
    std::string host;
    std::string porta = "443";
    std::string caminho = "/";
};

Endereco enderecoDe(const std::string& Url)
{
    const std::string prefixo = "https://";
    if (Url.rfind(prefixo, 0) != 0)
        throw Falha("Endereço do web service inválido (somente https): " + Url);
    Endereco e;
    std::string resto = Url.substr(prefixo.size());
    const auto barra = resto.find('/');
    if (barra != std::string::npos) {
        e.caminho = resto.substr(barra);
        resto = resto.substr(0, barra);
    }
    const auto doisPontos = resto.rfind(':');
    if (doisPontos != std::string::npos && resto.find(']') == std::string::npos) {
        e.porta = resto.substr(doisPontos + 1);
        resto = resto.substr(0, doisPontos);
    }
    e.host = resto;
    if (e.host.empty())
        throw Falha("Endereço do web service inválido: " + Url);
    return e;
}

// Empties OpenSSL's error queue of this thread, oldest entry first, so a later failure does not
// repeat these entries.
std::string erroOpenssl(const std::string& Contexto)
{
    std::string texto = Contexto;
    char buf[256];
    while (unsigned long e = ERR_get_error()) {
        ERR_error_string_n(e, buf, sizeof buf);
        texto += std::string(" ") + buf;
    }
    return texto;
}

// The context may be null when OpenSSL cannot create it; postar checks that before using it, and
// freeing null does nothing.
struct Ctx {
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    ~Ctx() { SSL_CTX_free(ctx); }
};
// Closing order matters: the TLS shutdown still writes to the socket, so the descriptor is closed
// last. SSL_set_fd does not hand over the descriptor, hence the separate close; -1 means there is
// none.
struct Conexao {
    int fd = -1;
    SSL* ssl = nullptr;
    ~Conexao()
    {
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        if (fd >= 0)
            close(fd);
    }
};

// Opens the PKCS#12 file and gives the context its certificate, key and intermediate chain.
// Everything is released before the result is judged, so the throw at the end leaks nothing.
void carregarCertificadoCliente(SSL_CTX* Ctx, const fs::path& Arquivo, const std::string& Senha)
{
    FILE* f = std::fopen(Arquivo.c_str(), "rb");
    if (!f)
        throw Falha("Não foi possível abrir o certificado " + Arquivo.string());
    PKCS12* p12 = d2i_PKCS12_fp(f, nullptr);
    std::fclose(f);
    EVP_PKEY* chave = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* cadeia = nullptr;
    const bool ok = p12 && PKCS12_parse(p12, Senha.c_str(), &chave, &cert, &cadeia) == 1 && cert && chave;
    PKCS12_free(p12);
    // The context takes its own references to certificate and key, so both can be freed below. The
    // last check refuses a key that does not belong to the certificate.
    const bool usado = ok && SSL_CTX_use_certificate(Ctx, cert) == 1 && SSL_CTX_use_PrivateKey(Ctx, chave) == 1
                       && SSL_CTX_check_private_key(Ctx) == 1;
    // SSL_CTX_add_extra_chain_cert takes over the certificate it is given, while the stack frees
    // its own below; the duplicate keeps one certificate from being freed twice.
    if (usado && cadeia)
        for (int i = 0; i < sk_X509_num(cadeia); ++i)
            SSL_CTX_add_extra_chain_cert(Ctx, X509_dup(sk_X509_value(cadeia, i)));
    EVP_PKEY_free(chave);
    X509_free(cert);
    sk_X509_pop_free(cadeia, X509_free);
    if (!usado)
        throw Falha(erroOpenssl("Não foi possível usar o certificado do cliente."));
}

// Every PEM certificate of the folder's files becomes a trusted authority.
void carregarAutoridades(SSL_CTX* Ctx, const fs::path& Pasta)
{
    // The store belongs to the context and must not be freed here.
    X509_STORE* loja = SSL_CTX_get_cert_store(Ctx);
    int carregadas = 0;
    std::error_code erro;
    // With the error code the iterator does not throw on a missing folder: the loop has no entries
    // and the count of zero below reports it.
    for (const auto& e : fs::directory_iterator(Pasta, erro)) {
        if (!e.is_regular_file())
            continue;
        FILE* f = std::fopen(e.path().c_str(), "r");
        if (!f)
            continue;
        // One file may hold several certificates; reading goes on until no further one is found.
        // The store keeps its own reference, so each certificate is freed after it is added.
        while (X509* c = PEM_read_X509(f, nullptr, nullptr, nullptr)) {
            if (X509_STORE_add_cert(loja, c) == 1)
                ++carregadas;
            X509_free(c);
        }
        std::fclose(f);
        // Reaching the end of a PEM file leaves an error in OpenSSL's queue, which would otherwise
        // turn up in the text of a later, unrelated failure.
        ERR_clear_error();
    }
    if (carregadas == 0)
        throw Falha("Nenhuma autoridade certificadora encontrada em " + Pasta.string());
}

using Relogio = std::chrono::steady_clock;

// The headers the answer may carry besides its body's bound.
constexpr size_t kFolgaCabecalhos = 64 * 1024;

// Splits the milliseconds into seconds and microseconds: 2500 becomes 2 s and 500000 µs. Zero
// would switch the limit off instead of making the wait short.
void limitarEspera(int Fd, int TempoLimiteMs)
{
    timeval t{TempoLimiteMs / 1000, (TempoLimiteMs % 1000) * 1000};
    setsockopt(Fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
    setsockopt(Fd, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
}

// Tries the resolved addresses in order and keeps the first that connects; the time limit applies
// to each attempt. The caller owns the returned descriptor.
int conectar(const Endereco& E, int TempoLimiteMs)
{
    addrinfo dicas{};
    dicas.ai_family = AF_UNSPEC;
    dicas.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (getaddrinfo(E.host.c_str(), E.porta.c_str(), &dicas, &lista) != 0 || !lista)
        throw Falha("Não foi possível resolver o endereço " + E.host);
    int fd = -1;
    for (addrinfo* a = lista; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd < 0)
            continue;
        limitarEspera(fd, TempoLimiteMs);
        if (connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            close(fd);
            // Back to -1, which both lets the loop try the next address and marks failure after
            // the last one.
            fd = -1;
        }
    }
    freeaddrinfo(lista);
    if (fd < 0)
        throw Falha("Não foi possível conectar ao web service " + E.host + ":" + E.porta);
    return fd;
}

// An address is verified differently from a name, so postar needs to tell them apart. The 16 bytes
// hold the longer, IPv6 form.
bool ehIp(const std::string& Host)
{
    unsigned char buf[16];
    return inet_pton(AF_INET, Host.c_str(), buf) == 1 || inet_pton(AF_INET6, Host.c_str(), buf) == 1;
}

const char* const kIlegivel = "Resposta do web service ilegível.";

// Rounds up to whole MiB, so a limit of 8 MiB reads as 8 and one byte more reads as 9.
std::string acimaDoTamanho(size_t TamanhoMaximo)
{
    return "Resposta do web service acima do tamanho máximo de "
           + std::to_string((TamanhoMaximo + (1 << 20) - 1) >> 20) + " MiB.";
}

// The chunks of a chunked body joined. Each size is a hexadecimal number of
// at most 15 digits (an extension after ";" is ignored) and its chunk must
// fit in the body; the zero chunk, or the body's end after a whole chunk,
// ends it.
std::string decodificarPartes(const std::string& Corpo, size_t TamanhoMaximo)
{
    // With "4\r\nabcd\r\n0\r\n\r\n" the first size is 4, its data starts at 3 and ends at 7, the
    // line end moves pos to 9, and the zero chunk there ends the loop with "abcd". What follows
    // the zero chunk is not read.
    std::string saida;
    size_t pos = 0;
    while (pos < Corpo.size()) {
        const auto fimLinha = Corpo.find("\r\n", pos);
        if (fimLinha == std::string::npos)
            throw Falha(kIlegivel);
        std::string linha = Corpo.substr(pos, fimLinha - pos);
        linha = linha.substr(0, linha.find(';'));
        while (!linha.empty() && (linha.back() == ' ' || linha.back() == '\t'))
            linha.pop_back();
        if (linha.empty() || linha.size() > 15
            || linha.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            throw Falha(kIlegivel);
        // Fifteen hexadecimal digits are 60 bits, so the conversion cannot overflow.
        const size_t tamanho = std::stoull(linha, nullptr, 16);
        if (tamanho == 0)
            break;
        const size_t inicio = fimLinha + 2;
        // Compared by subtraction, since adding a huge size to inicio could wrap around. inicio is
        // at most the body's size because the line end was found inside it.
        if (tamanho > Corpo.size() - inicio)
            throw Falha(kIlegivel);
        // saida never grows past the maximum, so this subtraction cannot wrap either.
        if (tamanho > TamanhoMaximo - saida.size())
            throw Falha(acimaDoTamanho(TamanhoMaximo));
        saida.append(Corpo, inicio, tamanho);
        pos = inicio + tamanho;
        if (pos < Corpo.size()) {
            if (Corpo.compare(pos, 2, "\r\n") != 0)
                throw Falha(kIlegivel);
            pos += 2;
        }
    }
    return saida;
}

std::string minusculas(std::string T)
{
    for (char& c : T)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return T;
}

struct Doc {
    xmlDocPtr d = nullptr;
    ~Doc() { xmlFreeDoc(d); }
};

xmlNodePtr primeiroElemento(xmlNodePtr No)
{
    for (xmlNodePtr n = No; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE)
            return n;
    return nullptr;
}

// Searches the node, its following siblings and their descendants, depth first. The name compared
// is the local one, so the prefix the server chose for the SOAP namespace does not matter.
xmlNodePtr elementoChamado(xmlNodePtr No, const char* Nome)
{
    for (xmlNodePtr n = No; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (std::string(reinterpret_cast<const char*>(n->name)) == Nome)
            return n;
        if (xmlNodePtr achado = elementoChamado(n->children, Nome))
            return achado;
    }
    return nullptr;
}

// Empty text, signs, other characters, more than six digits and zero all give the default. The
// bound keeps the value within an int, even after prazoInstalacaoMs multiplies it: 999999 becomes
// 999999000.
int inteiroPositivo(const std::string& Texto, int Padrao)
{
    if (Texto.empty() || Texto.size() > 6 || Texto.find_first_not_of("0123456789") != std::string::npos)
        return Padrao;
    const int valor = std::stoi(Texto);
    return valor > 0 ? valor : Padrao;
}

// The file is read again at each call. A missing file or key gives an empty text, which
// inteiroPositivo turns into the default.
std::string valorInstalacao(const char* Chave)
{
    return assinadorComum::valorIni(
        assinadorComum::linhasDe(assinadorComum::pastaPrograma() / "MovantaInstalacao.ini"), "Instalacao", Chave);
}

}  // namespace

size_t tamanhoMaximoInstalacao()
{
    // The value is in MiB: the default 8 gives 8388608 bytes. The cast comes before the shift
    // because an int would overflow from 2048 MiB on.
    return size_t(inteiroPositivo(valorInstalacao("TamanhoMaximoResposta"), 8)) << 20;
}

int prazoInstalacaoMs()
{
    // Configured in seconds, used in milliseconds; the default is 30000.
    return inteiroPositivo(valorInstalacao("TempoEsperaServicos"), 30) * 1000;
}

std::string corpoHttp(const std::string& Resposta, size_t TamanhoMaximo, int& Status)
{
    const auto fimCabecalho = Resposta.find("\r\n\r\n");
    if (fimCabecalho == std::string::npos)
        throw Falha("Sem resposta do web service (tempo esgotado ou conexão encerrada).");
    // Header names are case-insensitive, so they are searched in lower case; the body keeps its
    // own case.
    const std::string cabecalhos = minusculas(Resposta.substr(0, fimCabecalho));
    std::string corpo = Resposta.substr(fimCabecalho + 4);
    if (cabecalhos.find("transfer-encoding: chunked") != std::string::npos)
        corpo = decodificarPartes(corpo, TamanhoMaximo);
    else if (corpo.size() > TamanhoMaximo)
        throw Falha(acimaDoTamanho(TamanhoMaximo));
    // From "http/1.1 200 ok" the number after the first space is taken, 200. A first line without
    // one gives 0, which respostaSoap treats as a failure.
    const auto espaco = cabecalhos.find(' ');
    Status = espaco == std::string::npos ? 0 : std::atoi(cabecalhos.c_str() + espaco + 1);
    return corpo;
}

// Lets enviocompleto place the signed note inside the lot.
std::string textoSemDeclaracao(const std::string& Texto)
{
    return semDeclaracao(Texto);
}

std::string envelope(const std::string& Verbo, const std::string& Cabecalho, const std::string& Requisicao)
{
    const Servico& s = servicoDe(Verbo);
    const std::string ns = std::string("http://www.portalfiscal.inf.br/nfe/wsdl/") + s.wsdl;
    std::string cabecalho;
    const auto ponto = Cabecalho.find(';');
    // "35;3.10" gives the version 3.10 and so a header with state 35; "35;4.00", or a text without
    // ";", gives no header.
    const std::string versao = ponto == std::string::npos ? std::string() : Cabecalho.substr(ponto + 1);
    // Layouts before 4.00 carry the state and the data version in a SOAP
    // header of their own.
    if (!versao.empty() && versao != "4.00")
        cabecalho = "<soap12:Header><nfeCabecMsg xmlns=\"" + ns + "\"><cUF>" + Cabecalho.substr(0, ponto)
                    + "</cUF><versaoDados>" + versao + "</versaoDados></nfeCabecMsg></soap12:Header>";
    // The request is inserted as text, without being parsed and written again, so signed content
    // keeps its exact characters.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
           + cabecalho + "<soap12:Body><nfeDadosMsg xmlns=\"" + ns + "\">" + semDeclaracao(Requisicao)
           + "</nfeDadosMsg></soap12:Body></soap12:Envelope>";
}

// Walks from Body to its first element, the operation's result, and from there to that one's first
// element, the answer itself.
std::string respostaDoEnvelope(const std::string& Corpo)
{
    Doc d;
    bool comDoctype = false;
    d.d = assinadorComum::lerXmlSemDoctype(
        Corpo, XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING, comDoctype);
    if (!d.d)
        throw Falha(kIlegivel);
    xmlNodePtr corpo = elementoChamado(xmlDocGetRootElement(d.d), "Body");
    if (!corpo)
        throw Falha("Resposta do web service sem corpo SOAP.");
    // Looked for before the result, since a fault is also the body's first element and would be
    // taken for one.
    if (xmlNodePtr falha = elementoChamado(corpo->children, "Fault")) {
        xmlNodePtr texto = elementoChamado(falha->children, "Text");
        // Without a Text element the whole text of the fault serves as reason. The library
        // allocates this copy, so it is freed before the throw.
        xmlChar* t = xmlNodeGetContent(texto ? texto : falha);
        const std::string motivo = t ? reinterpret_cast<const char*>(t) : "";
        xmlFree(t);
        throw Falha("Falha SOAP: " + motivo);
    }
    xmlNodePtr resultado = primeiroElemento(corpo->children);
    xmlNodePtr resposta = resultado ? primeiroElemento(resultado->children) : nullptr;
    if (!resposta)
        throw Falha("Resposta do web service sem retorno.");
    // The answer element in a document of its own, so that it carries every
    // namespace it uses.
    Doc saida;
    saida.d = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlNodePtr copia = xmlDocCopyNode(resposta, saida.d, 1);
    // From here the new document owns the copy and frees it with itself.
    xmlDocSetRootElement(saida.d, copia);
    xmlReconciliateNs(saida.d, copia);
    xmlBufferPtr buf = xmlBufferCreate();
    xmlNodeDump(buf, saida.d, copia, 0, 0);
    std::string texto(reinterpret_cast<const char*>(xmlBufferContent(buf)), size_t(xmlBufferLength(buf)));
    xmlBufferFree(buf);
    // Line breaks inside the answer's content become spaces, which keeps the result on one line.
    for (char& c : texto)
        if (c == '\r' || c == '\n')
            c = ' ';
    return texto;
}

// The context is fully set up before SSL_new, because the connection takes its settings from the
// context at that moment.
std::string postar(const Pedido& P, const std::string& TipoConteudo, const std::string& Corpo, int& Status)
{
    const Endereco e = enderecoDe(P.url);
    Ctx c;
    if (!c.ctx)
        throw Falha(erroOpenssl("Falha ao iniciar o TLS."));
    SSL_CTX_set_min_proto_version(c.ctx, TLS1_2_VERSION);
    carregarCertificadoCliente(c.ctx, P.certificado, P.senha);
    carregarAutoridades(c.ctx, P.autoridades);
    SSL_CTX_set_verify(c.ctx, SSL_VERIFY_PEER, nullptr);

    const size_t tamanhoMaximo = P.tamanhoMaximo > 0 ? P.tamanhoMaximo : tamanhoMaximoInstalacao();
    const int prazoMs = P.prazoMs > 0 ? P.prazoMs : prazoInstalacaoMs();
    // The deadline starts before connecting, so time spent on connecting and sending is taken from
    // the time left for the answer.
    const auto prazo = Relogio::now() + std::chrono::milliseconds(prazoMs);

    Conexao con;
    con.fd = conectar(e, std::min(P.tempoLimiteMs, prazoMs));
    con.ssl = SSL_new(c.ctx);
    SSL_set_fd(con.ssl, con.fd);
    X509_VERIFY_PARAM* verificacao = SSL_get0_param(con.ssl);
    // The certificate must match the host in either form. Server name indication is sent only for
    // names, as it does not allow IP addresses.
    if (ehIp(e.host)) {
        X509_VERIFY_PARAM_set1_ip_asc(verificacao, e.host.c_str());
    } else {
        SSL_set_tlsext_host_name(con.ssl, e.host.c_str());
        X509_VERIFY_PARAM_set1_host(verificacao, e.host.c_str(), 0);
    }
    if (SSL_connect(con.ssl) != 1) {
        // A refused server certificate gets its own message; other handshake failures are told by
        // the error queue.
        const long v = SSL_get_verify_result(con.ssl);
        if (v != X509_V_OK)
            throw Falha(std::string("Certificado do servidor recusado: ") + X509_verify_cert_error_string(v));
        throw Falha(erroOpenssl("Falha na conexão segura com o web service."));
    }

    // "Connection: close" makes the server end the connection after its answer, which is what ends
    // the reading loop below.
    const std::string pedido = "POST " + e.caminho + " HTTP/1.1\r\nHost: " + e.host + ":" + e.porta
                               + "\r\nContent-Type: " + TipoConteudo + "\r\nContent-Length: "
                               + std::to_string(Corpo.size()) + "\r\nConnection: close\r\n\r\n" + Corpo;
    size_t enviado = 0;
    while (enviado < pedido.size()) {
        const int n = SSL_write(con.ssl, pedido.data() + enviado, int(pedido.size() - enviado));
        if (n <= 0)
            throw Falha(erroOpenssl("Falha ao enviar ao web service."));
        enviado += size_t(n);
    }
    // The answer is read up to the bound and the deadline: a server that
    // sends without end, or drips, is given up.
    std::string resposta;
    char buf[16384];
    // The raw bound leaves room for headers and chunk sizes: 8 MiB allows 8454144 bytes. corpoHttp
    // then holds the body alone to the exact maximum.
    const size_t limiteBruto = tamanhoMaximo + kFolgaCabecalhos;
    for (;;) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(prazo - Relogio::now()).count();
        if (resta <= 0)
            throw Falha("Sem resposta do web service (tempo esgotado ou conexão encerrada).");
        // Set again before each read, so a wait never lasts longer than the time left until the
        // deadline.
        limitarEspera(con.fd, int(std::min<long long>(resta, P.tempoLimiteMs)));
        const int n = SSL_read(con.ssl, buf, sizeof buf);
        if (n <= 0)
            break;
        if (size_t(n) > limiteBruto - resposta.size())
            throw Falha(acimaDoTamanho(tamanhoMaximo));
        resposta.append(buf, size_t(n));
    }
    return corpoHttp(resposta, tamanhoMaximo, Status);
}

// A SOAP fault often comes with an HTTP error status, so the body is still searched for its
// reason, giving for example "HTTP 500: Falha SOAP: ...". This branch always throws, even when the
// body holds a normal answer.
std::string respostaSoap(int Status, const std::string& Corpo)
{
    if (Status != 200) {
        try {
            respostaDoEnvelope(Corpo);
        } catch (const Falha& f) {
            throw Falha("HTTP " + std::to_string(Status) + ": " + f.what());
        }
        throw Falha("HTTP " + std::to_string(Status));
    }
    return respostaDoEnvelope(Corpo);
}

// The action joins service and operation: the verb status ends in
// "NFeStatusServico4/nfeStatusServicoNF".
std::string transmitir(const Pedido& P, const std::string& Requisicao)
{
    const Servico& s = servicoDe(P.verbo);
    int status = 0;
    const std::string corpo =
        postar(P,
               std::string("application/soap+xml; charset=utf-8; action=\"http://www.portalfiscal.inf.br/nfe/wsdl/")
                   + s.wsdl + "/" + s.operacao + "\"",
               envelope(P.verbo, P.cabecalho, Requisicao), status);
    return respostaSoap(status, corpo);
}

}  // namespace transmissaoNFe
