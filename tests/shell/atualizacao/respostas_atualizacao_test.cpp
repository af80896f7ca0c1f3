#include "shell/atualizacao/respostas_atualizacao.h"

#include <gmock/gmock.h>

namespace teste_shell_atualizacao_respostas_atualizacao_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// "TAG=valor" for each answer taken after every piece.
QStringList ler(TLeitorRespostasAtualizacao& leitor, const QByteArray& fluxo, qsizetype pedaco)
{
    QStringList lidas;
    for (qsizetype i = 0; i < fluxo.size(); i += pedaco) {
        leitor.Acrescentar(fluxo.mid(i, pedaco));
        TRespostaAtualizacao r;
        while (leitor.Proxima(r))
            lidas << r.Tag + QLatin1Char('=') + r.Valor;
    }
    return lidas;
}

TEST(RespostasAtualizacao, OMesmoFluxoEmQualquerCorteDaAsMesmasRespostas)
{
    // Text outside answers, an empty value, no ":" at all, blanks around the
    // value, a "[" inside the tag, text after the "|" and a Windows-1252
    // accent.
    const QByteArray fluxo = "lixo[OK]:1|[STATUS]:|[PROGRESSO]42|resto[ATUALIZANDO]x: 6 |[[A]:2|[A\xc7\xc3O]:3|fim[";
    for (qsizetype pedaco : {1, 2, 3, 7, 1000}) {
        SCOPED_TRACE(pedaco);
        TLeitorRespostasAtualizacao leitor;
        EXPECT_THAT(ler(leitor, fluxo, pedaco),
                    ElementsAre("OK=1", "STATUS=", "PROGRESSO=", "ATUALIZANDO=6", "[A=2", QStringLiteral("AÇÃO=3")));
        EXPECT_FALSE(leitor.Recusado());
    }
}

TEST(RespostasAtualizacao, RespostaAlemDoLimiteEhRecusadaAteReiniciar)
{
    struct Caso {
        const char* nome;
        QByteArray fluxo;
        bool recusa;
    };
    const Caso casos[] = {
        {"incompleta no limite", "[STATUS]:" + QByteArray(7, '1'), false},
        {"incompleta além do limite", "[STATUS]:" + QByteArray(8, '1'), true},
        {"sem fim da etiqueta", "[" + QByteArray(20, 'S'), true},
        {"completa além do limite", "[STATUS]:" + QByteArray(8, '1') + "|", true},
        {"texto fora de resposta não conta", QByteArray(100, 'x') + "[OK]:1|", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TLeitorRespostasAtualizacao leitor(16);
        const QStringList lidas = ler(leitor, c.fluxo, 3);
        EXPECT_EQ(leitor.Recusado(), c.recusa);
        if (!c.recusa)
            continue;
        EXPECT_THAT(lidas, IsEmpty());
        // Nothing more is read until a new connection.
        EXPECT_THAT(ler(leitor, "|[OK]:1|", 100), IsEmpty());
        leitor.Reiniciar();
        EXPECT_THAT(ler(leitor, "[OK]:1|", 100), ElementsAre("OK=1"));
    }
}

}  // namespace

}  // namespace teste_shell_atualizacao_respostas_atualizacao_test
