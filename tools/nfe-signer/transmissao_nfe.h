#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace transmissaoNFe {

struct Falha : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What one exchange with the authority needs: the service's address
// (https only), the verb that names the service, the "cUF;version" text of
// the header, the client certificate (PKCS#12 file and its password) and
// the folder of the authorities the server's certificate must come from.
struct Pedido {
    std::string verbo;
    std::string url;
    std::string cabecalho;
    std::filesystem::path certificado;
    std::string senha;
    std::filesystem::path autoridades;
    // The longest wait of one read or write.
    int tempoLimiteMs = 60000;
    // The whole exchange's bounds: the bytes the answer may hold and the
    // time it may take from the connection on; 0: the installation's
    // TamanhoMaximoResposta (MiB) and TempoEsperaServicos (seconds).
    size_t tamanhoMaximo = 0;
    int prazoMs = 0;
};

// The installation's bounds of an exchange ("MovantaInstalacao.ini" of the
// program folder, section [Instalacao]): TamanhoMaximoResposta in bytes
// (8 MiB by default) and TempoEsperaServicos in milliseconds (30 s).
size_t tamanhoMaximoInstalacao();
int prazoInstalacaoMs();

// The body of a whole HTTP answer as received (headers, blank line, body)
// and its status in Status; a chunked body is joined. An answer without
// headers, or a chunk whose size is no hexadecimal number or runs past the
// answer, throws Falha; so does a body larger than TamanhoMaximo.
std::string corpoHttp(const std::string& Resposta, size_t TamanhoMaximo, int& Status);

// The text without its XML declaration, byte-order mark and the blanks
// around it.
std::string textoSemDeclaracao(const std::string& Texto);

// The SOAP 1.2 envelope of the request text (its XML declaration dropped)
// for the verb's service; throws Falha for an unknown verb.
std::string envelope(const std::string& Verbo, const std::string& Cabecalho, const std::string& Requisicao);

// Posts the request over TLS with the client certificate, the server's
// certificate checked against the authorities' folder and its name or
// address against the URL, and answers the authority's answer element as
// one line of UTF-8 (no declaration). Any failure throws Falha with the
// reason.
std::string transmitir(const Pedido& P, const std::string& Requisicao);

// One HTTPS POST of the body to P's address, with P's client certificate
// and the server checked as transmitir does; the HTTP status in Status and
// the answer's body (chunks joined). Verb and header of P are not used.
std::string postar(const Pedido& P, const std::string& TipoConteudo, const std::string& Corpo, int& Status);
// The answer element of a SOAP answer of that HTTP status; a status other
// than 200 throws Falha with the fault's reason when there is one.
std::string respostaSoap(int Status, const std::string& Corpo);

// The answer element of a SOAP answer body, as one line; throws Falha when
// the body holds none (a SOAP fault gives its reason).
std::string respostaDoEnvelope(const std::string& Corpo);

}  // namespace transmissaoNFe
