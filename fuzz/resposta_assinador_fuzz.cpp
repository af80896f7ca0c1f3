// libFuzzer target over what the signer stand-ins read from the authority:
// the HTTP answer (headers, plain or chunked body, under a bound) and the
// SOAP envelope of its body. For any answer the reader must give a body no
// larger than the bound or fail with its reason, without a crash, a hang or
// a sanitizer report; the envelope reader must give the answer element or
// fail likewise; and any body sent in chunks of any sizes must read back
// whole. The first byte picks the bound and the chunks' sizes.
//
// Built and run as described in the README (fuzz/build.sh).
#include "assinador_comum.h"
#include "transmissao_nfe.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    const unsigned semente = dados[0];
    const size_t limite = 1 + semente * 16;
    const std::string resto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);

    int status = 0;
    std::string envelope = resto;
    try {
        envelope = transmissaoNFe::corpoHttp(resto, limite, status);
        if (envelope.size() > limite)
            std::abort();
    } catch (const transmissaoNFe::Falha&) {
    }
    try {
        (void)transmissaoNFe::respostaDoEnvelope(envelope);
    } catch (const transmissaoNFe::Falha&) {
    }

    // The bytes as a body cut into chunks: it reads back as sent, or is
    // refused as too large exactly when it is.
    std::string partes;
    size_t pos = 0;
    for (unsigned i = 0; pos < resto.size(); ++i) {
        const size_t pedaco = std::min(resto.size() - pos, size_t(1 + ((semente >> (i % 8)) ^ i) % 37));
        char tamanhoHex[32];
        std::snprintf(tamanhoHex, sizeof tamanhoHex, i % 2 ? "%zX" : "%zx;ext=1", pedaco);
        partes += std::string(tamanhoHex) + "\r\n" + resto.substr(pos, pedaco) + "\r\n";
        pos += pedaco;
    }
    partes += "0\r\n\r\n";
    const std::string http = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + partes;
    try {
        const std::string corpo = transmissaoNFe::corpoHttp(http, limite, status);
        if (corpo != resto || status != 200 || resto.size() > limite)
            std::abort();
    } catch (const transmissaoNFe::Falha&) {
        if (resto.size() <= limite)
            std::abort();
    }
    return 0;
}
