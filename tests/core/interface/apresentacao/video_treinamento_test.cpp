// The training-video address of a screen.
#include "core/conexao/conexao.h"

#include "core/interface/apresentacao/video_treinamento.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_core_interface_apresentacao_video_treinamento_test {

TEST(VideoTreinamento, EnderecoDaTelaOuNada)
{
    BancoDeTeste banco;
    banco.executar("DELETE FROM VIDEOS_TREINAMENTO");
    banco.executar("INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES ('CADFIL', 'https://v/filial')");
    QString url = QStringLiteral("antes");
    PRetornaVideoTreinamento(TConexao::getInstancia()->GetConexao(), QStringLiteral("CADFIL"), url);
    EXPECT_EQ(url, QStringLiteral("https://v/filial"));
    PRetornaVideoTreinamento(TConexao::getInstancia()->GetConexao(), QStringLiteral("ESTADOS"), url);
    EXPECT_TRUE(url.isEmpty());
}

}  // namespace teste_core_interface_apresentacao_video_treinamento_test
