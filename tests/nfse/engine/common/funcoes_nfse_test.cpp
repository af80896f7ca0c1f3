/*
 * Exercises the free functions the engine shares: scanning the signer's output and tagged text,
 * reading and writing text files, looking up table fields, and composing the e-mail that goes with
 * the invoices. The first two tests need no database; the others insert the branch rows that the
 * lookups read. Much of it fixes what happens at the edges: a missing marker, a missing row, a
 * quote inside a value.
 */
#include "nfse/engine/common/funcoes_nfse.h"

#include "core/funcoes/excecao.h"
#include "core/texto/conversao_texto.h"
#include "support/banco_teste.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The engine's shared routines: text scans, files, lookups.

namespace teste_nfse_engine_common_funcoes_nfse_test {

namespace {

TEST(FuncoesNFSe, TextosDoAssinadorEMarcadores)
{
    // Text without the error marker passes silently; with it, the exception carries everything
    // after the colon up to the end of the text, leading space and later lines included.
    EXPECT_NO_THROW(PVerificaErroSimplificado(QStringLiteral("Assinado com sucesso")));
    try {
        PVerificaErroSimplificado(QStringLiteral("linha 1\r\nErro Simplificado: certificado vencido\r\nfim"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral(" certificado vencido\r\nfim"));
    }

    const QString resposta = QStringLiteral("a <Sucesso>  true </Sucesso> b");
    // The text between the markers comes back trimmed. A missing end marker, or an end marker that
    // only appears before the start, gives an empty string instead of a partial text.
    EXPECT_EQ(FTextoEntre(QStringLiteral("<Sucesso>"), QStringLiteral("</Sucesso>"), resposta), QStringLiteral("true"));
    EXPECT_EQ(FTextoEntre(QStringLiteral("<Sucesso>"), QStringLiteral("</Falha>"), resposta), QString());
    EXPECT_EQ(FTextoEntre(QStringLiteral("</Sucesso>"), QStringLiteral("<Sucesso>"), resposta), QString());

    // Only the first occurrence of the marker gets the insertion, and a text without the marker
    // comes back unchanged.
    EXPECT_EQ(FInsereAntes(QStringLiteral("a</x>b</x>"), QStringLiteral("<s/>"), QStringLiteral("</x>")),
              QStringLiteral("a<s/></x>b</x>"));
    EXPECT_EQ(FInsereAntes(QStringLiteral("abc"), QStringLiteral("z"), QStringLiteral("q")), QStringLiteral("abc"));
}

TEST(FuncoesNFSe, ArquivosDeTexto)
{
    QTemporaryDir pasta;
    const QString base = pasta.filePath(QStringLiteral("retorno"));
    PGravaArquivoTexto(base + QStringLiteral(".txt"), QStringLiteral("  texto  "));
    // What is read is not exactly what was written: the outer blanks are gone and a line break
    // closes the text.
    EXPECT_EQ(FLeArquivoTexto(base + QStringLiteral(".txt")), QStringLiteral("texto\r\n"));
    EXPECT_EQ(FErroFatal(base), QString());
    PGravaRetornoTexto(base, QStringLiteral("inicio\r\nErro Fatal na assinatura\r\nSenha incorreta\r\nfim"));
    // The reason is taken from the line after the one with the marker, with a hyphen put in front.
    EXPECT_EQ(FErroFatal(base), QStringLiteral("-Senha incorreta"));
    PGravaRetornoTexto(base, QStringLiteral("inicio\r\nErro Fatal"));
    // Here the marker is on the last line, so there is no following line to report and the call
    // raises.
    EXPECT_THROW(FErroFatal(base), Exception);
    PApagaArquivo(base + QStringLiteral(".txt"));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".txt")));
    // Deleting a file that is already gone is not an error, so callers need not check first.
    EXPECT_NO_THROW(PApagaArquivo(base + QStringLiteral(".txt")));
}

class FuncoesNFSeBanco : public TesteComConexao {};

TEST_F(FuncoesNFSeBanco, CampoDeTabelaEPrefeitura)
{
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', 5)");
    // The doubled quote is SQL escaping: the stored branch code is 0 followed by one quote, and
    // the lookup below must find it by that exact value.
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('0''', 6)");
    EXPECT_EQ(FRetornaCampoTabela(cn.get(), QStringLiteral("PARANFSE"), QStringLiteral("PREFEITURA"),
                                  QStringLiteral("CODEMPRESA"), QStringLiteral("0'")),
              QStringLiteral("6"));
    // Without a key field the lookup has no filter. Two rows could answer, so only a non-empty
    // result is checked.
    EXPECT_FALSE(FRetornaCampoTabela(cn.get(), QStringLiteral("PARANFSE"), QStringLiteral("PREFEITURA"), QString(),
                                     QString())
                     .isEmpty());
    EXPECT_EQ(FRetornaCampoTabela(cn.get(), QStringLiteral("PARANFSE"), QStringLiteral("PREFEITURA"),
                                  QStringLiteral("CODEMPRESA"), QStringLiteral("99")),
              QString());
    // A name is never SQL of its own.
    EXPECT_THROW(FRetornaCampoTabela(cn.get(), QStringLiteral("PARANFSE; DROP TABLE X"), QStringLiteral("PREFEITURA"),
                                     QString(), QString()),
                 Exception);

    EXPECT_EQ(FRetornaPrefeitura(cn.get(), QStringLiteral("01")), QStringLiteral("NL"));
    EXPECT_EQ(FRetornaPrefeitura(cn.get(), QStringLiteral("0'")), QString());
    // A branch without a PARANFSE row raises here, while the PARANFE log lookup below answers an
    // empty string for the same branch.
    EXPECT_THROW(FRetornaPrefeitura(cn.get(), QStringLiteral("99")), EConvertError);
    banco.executar("INSERT INTO PARANFE (CODEMPRESA, LOG) VALUES ('01', 'S')");
    EXPECT_EQ(FRetornaLogParaNFe(cn.get(), QStringLiteral("01")), QStringLiteral("S"));
    EXPECT_EQ(FRetornaLogParaNFe(cn.get(), QStringLiteral("99")), QString());
}

TEST_F(FuncoesNFSeBanco, TextoDoEmailDasNotas)
{
    banco.executar("UPDATE FILIAIS SET CGC = '12345678909', RAZAOSOCIAL = 'EMPRESA X' WHERE CODEMPRESA = '01'");
    const QStringList linhas =
        FTextoEmailNotas(cn.get(), QStringLiteral("01"), QStringLiteral("01/12/2026 a 19/12/2026")).split(QStringLiteral("\r\n"));
    // The body always breaks into 13 lines here, with the company's name both in the sentence at
    // index 3 and as the signature at index 12.
    ASSERT_EQ(linhas.size(), 13);
    EXPECT_EQ(linhas[0], QStringLiteral("Sr(a),"));
    EXPECT_EQ(linhas[1], QStringLiteral(" "));
    EXPECT_EQ(linhas[3], QStringLiteral("Segue anexo as notas fiscais eletrônicas emitidas pela empresa EMPRESA X, CNPJ "
                                        "123.456.789-09, no período de 01/12/2026 a 19/12/2026."));
    EXPECT_EQ(linhas[12], QStringLiteral("EMPRESA X"));
    // The mask follows the number of digits: 11 gave 123.456.789-09 above and 14 give
    // 11.222.333/0001-81. The label reads CNPJ in both cases.
    banco.executar("UPDATE FILIAIS SET CGC = '11222333000181' WHERE CODEMPRESA = '01'");
    EXPECT_TRUE(FTextoEmailNotas(cn.get(), QStringLiteral("01"), QStringLiteral("p"))
                    .contains(QStringLiteral("CNPJ 11.222.333/0001-81,")));
}

}  // namespace

}  // namespace teste_nfse_engine_common_funcoes_nfse_test
