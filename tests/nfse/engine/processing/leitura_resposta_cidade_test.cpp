// The city halls' answers scanned for their tags: a hostile answer (tags
// opened and never closed, hundreds of thousands of them) reads in time in
// proportion to its size, with what each tag gives where it stands.
#include "nfse/engine/processing/leitura_resposta_cidade.h"

#include <gtest/gtest.h>

namespace teste_nfse_engine_processing_leitura_resposta_cidade_test {

TEST(LeituraRespostaCidade, AnswersOfUnclosedTagsReadInOnePass)
{
    constexpr int kVezes = 300000;

    const QString mensagens = QStringLiteral("<Mensagem>").repeated(kVezes);
    EXPECT_EQ(FMensagensMOC(mensagens), QString(kVezes, QLatin1Char('\r')));
    EXPECT_EQ(FMensagensMOC(QStringLiteral("<Mensagem> Nota\r\n cancelada </Mensagem><Mensagem>Outra</Mensagem>")),
              QStringLiteral("Nota cancelada\rOutra\r"));

    const QString chaves = QStringLiteral("<ChaveNFeRPS>").repeated(kVezes)
                           + QStringLiteral("<NumeroNFe>12</NumeroNFe><Erro><Descricao>x</Descricao>");
    const auto lista = FProcessarRPSNFSe(chaves, QStringLiteral("ChaveNFeRPS"), false);
    ASSERT_EQ(lista->Count(), kVezes);
    EXPECT_EQ(lista->Item(0).GetNumeroNFSe(), QStringLiteral("12"));
    EXPECT_EQ(lista->Item(kVezes - 1).GetNumeroNFSe(), QStringLiteral("12"));
    EXPECT_EQ(lista->Item(kVezes - 1).GetNumeroRPS(), QString());
    EXPECT_EQ(lista->GetErros(), QStringList{QStringLiteral("Erro: x")});

    const QStringList erros = FListaMensagensTag(QStringLiteral("<Erro>").repeated(kVezes), QStringLiteral("Erro"), false);
    ASSERT_EQ(erros.size(), kVezes);
    EXPECT_EQ(erros.first(), QStringLiteral("Erro: "));
    EXPECT_EQ(erros.last(), QString());
}

}  // namespace teste_nfse_engine_processing_leitura_resposta_cidade_test
