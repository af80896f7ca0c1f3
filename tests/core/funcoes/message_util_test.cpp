#include "core/funcoes/message_util.h"

#include "core/funcoes/apresentador_mensagens.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace teste_core_funcoes_message_util_test {

using ::testing::ElementsAre;
using Mensagem = DialogosRoteirizados::Mensagem;

TEST(TMessageUtil, RecordsEveryKindAndConsumesAnswersInOrder)
{
    DialogosRoteirizados dialogos;
    dialogos.responder(true).responder(false).responder(true);

    EXPECT_TRUE(TMessageUtil::MostrarAlerta(QStringLiteral("Informe o código do produto.")));
    EXPECT_TRUE(TMessageUtil::Perguntar(QStringLiteral("Confirma a gravação?")));
    EXPECT_TRUE(TMessageUtil::MostrarErro(QStringLiteral("Produto não cadastrado.")));
    EXPECT_FALSE(TMessageUtil::Confirmar(QStringLiteral("Deseja excluir o item?")));
    EXPECT_TRUE(TMessageUtil::MostrarInformacao(QStringLiteral("Dados gravados com sucesso.")));
    EXPECT_TRUE(TMessageUtil::Perguntar(QStringLiteral("Imprimir o pedido?")));

    EXPECT_EQ(dialogos.respostasPendentes(), 0);
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(Mensagem{TipoMensagem::Alerta, QStringLiteral("Informe o código do produto.")},
                            Mensagem{TipoMensagem::Pergunta, QStringLiteral("Confirma a gravação?")},
                            Mensagem{TipoMensagem::Erro, QStringLiteral("Produto não cadastrado.")},
                            Mensagem{TipoMensagem::Pergunta, QStringLiteral("Deseja excluir o item?")},
                            Mensagem{TipoMensagem::Informacao, QStringLiteral("Dados gravados com sucesso.")},
                            Mensagem{TipoMensagem::Pergunta, QStringLiteral("Imprimir o pedido?")}));
    EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta),
              QStringList({QStringLiteral("Confirma a gravação?"), QStringLiteral("Deseja excluir o item?"),
                           QStringLiteral("Imprimir o pedido?")}));
}

TEST(DialogosRoteirizados, PutsThePreviousPresenterBackWhenItGoes)
{
    DialogosRoteirizados externo;
    {
        DialogosRoteirizados interno;
        TMessageUtil::MostrarAlerta(QStringLiteral("para o interno"));
        EXPECT_EQ(interno.textos(), QStringList{QStringLiteral("para o interno")});
    }
    EXPECT_EQ(Registro<IApresentadorMensagens>::atual(), &externo);
    TMessageUtil::MostrarAlerta(QStringLiteral("para o externo"));
    EXPECT_EQ(externo.textos(), QStringList{QStringLiteral("para o externo")});
}

TEST(DialogosRoteirizados, AQuestionWithoutAScriptedAnswerFailsTheTestAndAnswersNo)
{
    DialogosRoteirizados dialogos;
    bool resposta = true;
    EXPECT_NONFATAL_FAILURE(resposta = TMessageUtil::Perguntar(QStringLiteral("Excluir o pedido?")),
                            "Pergunta sem resposta roteirizada: Excluir o pedido?");
    EXPECT_FALSE(resposta);
}

TEST(DialogosRoteirizados, AnAnswerNeverAskedForFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            DialogosRoteirizados dialogos;
            dialogos.responder(true);
        },
        "1 resposta(s) roteirizada(s) sem pergunta");
}

}  // namespace teste_core_funcoes_message_util_test
