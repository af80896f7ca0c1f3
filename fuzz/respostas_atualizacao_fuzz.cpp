// libFuzzer target over the reader of the update server's answers: for any
// stream, cut into any pieces, the reader must give the same answers as a
// plain reading of the whole stream, refuse the same streams, and never
// crash, hang or trip a sanitizer. A small bound makes refusals common.
//
// Built and run as described in the README (fuzz/build.sh).
#include "platform/win1252.h"
#include "shell/atualizacao/respostas_atualizacao.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr qsizetype kLimite = 64;

struct Leitura {
    QList<QPair<QString, QString>> respostas;
    bool recusado = false;
};

// The answers as the protocol defines them, read from the whole stream at
// once: the first "[", the first "]" after it, the first "|" after that;
// the value between the first ":" after the tag and the "|".
Leitura lerDeUmaVez(const QByteArray& fluxo)
{
    Leitura l;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype abre = fluxo.indexOf('[', pos);
        if (abre < 0)
            return l;
        const qsizetype fecha = fluxo.indexOf(']', abre + 1);
        const qsizetype fim = fecha < 0 ? -1 : fluxo.indexOf('|', fecha + 1);
        if (fim < 0) {
            l.recusado = fluxo.size() - abre > kLimite;
            return l;
        }
        if (fim + 1 - abre > kLimite) {
            l.recusado = true;
            return l;
        }
        const QByteArray resto = fluxo.mid(fecha + 1, fim - fecha - 1);
        const qsizetype doisPontos = resto.indexOf(':');
        l.respostas.append({plataforma::win1252::decodificar(fluxo.mid(abre + 1, fecha - abre - 1)),
                            doisPontos < 0 ? QString()
                                           : plataforma::win1252::decodificar(resto.mid(doisPontos + 1)).trimmed()});
        pos = fim + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    // The first byte chooses the pieces' sizes; the rest is the stream.
    const unsigned semente = dados[0];
    const QByteArray fluxo(reinterpret_cast<const char*>(dados) + 1, static_cast<qsizetype>(tamanho - 1));

    TLeitorRespostasAtualizacao leitor(kLimite);
    Leitura emPedacos;
    qsizetype pos = 0;
    for (unsigned i = 0; pos < fluxo.size(); ++i) {
        const qsizetype pedaco = 1 + ((semente >> (i % 8)) ^ i) % 13;
        leitor.Acrescentar(fluxo.mid(pos, pedaco));
        pos += pedaco;
        TRespostaAtualizacao r;
        while (leitor.Proxima(r))
            emPedacos.respostas.append({r.Tag, r.Valor});
    }
    emPedacos.recusado = leitor.Recusado();

    const Leitura inteira = lerDeUmaVez(fluxo);
    if (emPedacos.recusado != inteira.recusado)
        std::abort();
    // A refused stream may have given its answers before the refusal; up to
    // there both readings agree.
    if (emPedacos.respostas != inteira.respostas)
        std::abort();
    return 0;
}
