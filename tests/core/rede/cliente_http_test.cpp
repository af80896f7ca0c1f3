// The HTTP client of the outside services: how large an answer may be.
#include "core/rede/cliente_http.h"
#include "support/pasta_temporaria.h"
#include "support/servidor_http_falso.h"

#include <gtest/gtest.h>

namespace teste_core_rede_cliente_http_test {

namespace {

// Serves a half-MiB and a 3 MiB answer from a local fake server and checks which ones the client
// hands back under a size limit. The limit comes from the installation file, which the test writes
// before the first request, unless the request carries its own. Each case goes through pedir, so
// only the prepared answer and the request's limit vary.
constexpr qint64 kMiB = 1024 * 1024;

TRespostaHttp pedir(const ServidorHttpFalso& Servidor, qint64 TamanhoMaximo = 0)
{
    TRequisicaoHttp r;
    r.Url = Servidor.endereco() + QStringLiteral("/dados");
    // Zero leaves the installation's limit in force: the 3 MiB answer is refused with 0 here and
    // accepted with 4 MiB.
    r.TamanhoMaximo = TamanhoMaximo;
    return clienteHttp::enviar(r, 10000);
}

}  // namespace

TEST(ClienteHttp, RespostaMaiorQueOLimiteDoServicoNaoELidaInteira)
{
    PastaProgramaTemporaria pasta;
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nTamanhoMaximoResposta=1\n"));
    ServidorHttpFalso servidor;
    const QByteArray pequena(kMiB / 2, 'a');
    const QByteArray grande(3 * kMiB, 'b');
    const struct {
        const char* caso;
        ServidorHttpFalso::Resposta resposta;
        qint64 limite;
        bool aceita;
    } casos[] = {
        {"dentro do limite", {200, pequena, {}}, 0, true},
        {"tamanho anunciado acima do limite", {200, grande, {}}, 0, false},
        {"sem tamanho anunciado, corpo acima do limite", {200, grande, {}, false, true}, 0, false},
        {"resposta de erro grande também", {500, grande, {}}, 0, false},
        {"o pedido que aceita mais", {200, grande, {}}, 4 * kMiB, true},
    };
    for (const auto& c : casos) {
        servidor.responder(c.resposta);
        const TRespostaHttp r = pedir(servidor, c.limite);
        if (c.aceita) {
            EXPECT_EQ(r.Status, c.resposta.status) << c.caso;
            EXPECT_EQ(r.Corpo, c.resposta.corpo) << c.caso;
        } else {
            // An answer over the limit loses its status too, even the 500 one, so a caller can
            // recognise it only by the error text.
            EXPECT_EQ(r.Status, 0) << c.caso;
            EXPECT_TRUE(r.Corpo.isEmpty()) << c.caso;
            EXPECT_TRUE(r.Erro.startsWith(QStringLiteral("A resposta do serviço passou do limite de ")))
                << c.caso << ": " << r.Erro.toStdString();
        }
    }
}

}  // namespace teste_core_rede_cliente_http_test
