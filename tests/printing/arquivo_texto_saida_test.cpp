/*
 * Checks how the name of an output text file is corrected and classified. A name without the .txt
 * suffix gets it, and the result is reported as an existing file, a new one or one in an invalid
 * folder. A single table of cases runs against a temporary folder.
 */
#include "printing/arquivo_texto_saida.h"

#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace teste_printing_arquivo_texto_saida_test {

namespace {

using arquivoTextoSaida::Situacao;

TEST(ArquivoTextoSaida, SufixoPastaEExistenciaDoArquivo)
{
    PastaProgramaTemporaria pasta;
    // This is the one file the Existe rows can find. existe.TXT keeps its suffix, so the suffix
    // test ignores case, but it counts as missing because the lookup does not.
    pasta.escrever(QStringLiteral("existe.txt"), QStringLiteral("x"));
    struct Caso {
        QString nome;
        QString corrigido;
        bool trocado;
        Situacao estado;
    };
    const Caso casos[] = {
        {pasta.arquivo("existe.txt"), pasta.arquivo("existe.txt"), false, Situacao::Existe},
        {pasta.arquivo("existe.TXT"), pasta.arquivo("existe.TXT"), false, Situacao::NaoExiste},
        {pasta.arquivo("existe"), pasta.arquivo("existe.txt"), true, Situacao::Existe},
        {pasta.arquivo("novo.doc"), pasta.arquivo("novo.txt"), true, Situacao::NaoExiste},
        {pasta.arquivo("falta/novo.txt"), pasta.arquivo("falta/novo.txt"), false, Situacao::PastaInvalida},
        // A bare name, without its folder, is refused.
        {QStringLiteral("novo.txt"), QStringLiteral("novo.txt"), false, Situacao::PastaInvalida},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        const auto r = arquivoTextoSaida::Confere(c.nome);
        EXPECT_EQ(r.Nome, c.corrigido);
        EXPECT_EQ(r.SufixoTrocado, c.trocado);
        EXPECT_EQ(r.Estado, c.estado);
    }
}

}  // namespace

}  // namespace teste_printing_arquivo_texto_saida_test
