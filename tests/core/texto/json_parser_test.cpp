// The JSON reader answers every question, and every failure reads as an
// empty text or 0.
#include "core/texto/json_parser.h"

#include <gtest/gtest.h>

namespace teste_core_texto_json_parser_test {

// Covers plain words, a member without a value, an empty text and two values without a list around
// them. The constructor must not throw for these; the failure shows only in the answers.
TEST(JsonParser, TextoQueNaoEJsonRespondeVazioATudo)
{
    // QString treats null and empty as equal, so the comparisons below accept either one.
    for (const QString& texto : {QStringLiteral("isto não é json"), QStringLiteral("{\"a\": }"), QString(),
                                 QStringLiteral("1, 2")}) {
        const TJSONParser leitor(texto);
        EXPECT_EQ(leitor.GetTexto(), QString()) << texto.toStdString();
        EXPECT_EQ(leitor.GetValor(QStringLiteral("a")), QString());
        EXPECT_EQ(leitor.GetObjeto(QStringLiteral("a")), QString());
        EXPECT_EQ(leitor.GetQuantidade(), 0);
        const auto item = leitor.GetItem(0);
        // Even without an element GetItem returns a reader, so callers can chain calls without
        // testing for null.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetTexto(), QString());
        EXPECT_EQ(item->GetQuantidade(), 0);
    }
}

TEST(JsonParser, MembroAusenteTipoErradoEPosicaoForaDaListaRespondemVazioOuZero)
{
    const TJSONParser leitor(QStringLiteral(
        "{\"nome\": \"Loja\", \"n\": 25, \"x\": 1.5, \"ok\": true, \"nada\": null, \"lista\": [\"a\", {\"b\": 2}],"
        " \"obj\": {\"c\": \"d\"}}"));
    EXPECT_EQ(leitor.GetValor(QStringLiteral("nome")), QStringLiteral("Loja"));
    EXPECT_EQ(leitor.GetValor(QStringLiteral("n")), QStringLiteral("25"));
    EXPECT_EQ(leitor.GetValor(QStringLiteral("x")), QStringLiteral("1.5"));
    EXPECT_EQ(leitor.GetValor(QStringLiteral("ok")), QStringLiteral("true"));
    // A null member and an absent one give the same empty answer and cannot be told apart through
    // GetValor.
    EXPECT_EQ(leitor.GetValor(QStringLiteral("nada")), QString());
    EXPECT_EQ(leitor.GetValor(QStringLiteral("ausente")), QString());
    EXPECT_EQ(leitor.GetObjeto(QStringLiteral("ausente")), QString());
    // GetObjeto returns JSON text, quotes included, where GetValor gives the bare value; this is
    // what lets its result be passed to a new TJSONParser, as done for the list below.
    EXPECT_EQ(leitor.GetObjeto(QStringLiteral("nome")), QStringLiteral("\"Loja\""));
    EXPECT_EQ(leitor.GetObjeto(QStringLiteral("obj")), QStringLiteral("{\"c\":\"d\"}"));
    // For an object the count is its number of members, here seven.
    EXPECT_EQ(leitor.GetQuantidade(), 7);

    const TJSONParser lista(leitor.GetObjeto(QStringLiteral("lista")));
    EXPECT_EQ(lista.GetQuantidade(), 2);
    EXPECT_EQ(lista.GetItem(0)->GetTexto(), QStringLiteral("\"a\""));
    EXPECT_EQ(lista.GetItem(0)->GetQuantidade(), 0);  // a string has no elements
    EXPECT_EQ(lista.GetItem(1)->GetValor(QStringLiteral("b")), QStringLiteral("2"));
    EXPECT_EQ(lista.GetItem(2)->GetTexto(), QString());
    EXPECT_EQ(lista.GetItem(-1)->GetTexto(), QString());
    // A list has no members by name.
    EXPECT_EQ(lista.GetValor(QStringLiteral("b")), QString());
}

// The clean-up covers the whole text, member names included, so "razão" has to be asked for as
// "razao". Signs are removed and not replaced: "A & B" keeps both spaces around the missing sign.
TEST(JsonParser, AcentosESinaisSaemAntesDaLeitura)
{
    const TJSONParser leitor(QString(QChar(0xFEFF)) + QStringLiteral(
        "  {\"cidade\": \"São Paulo\", \"razão\": \"A & B\", \"obs\": \"x;y\"} "));
    EXPECT_EQ(leitor.GetValor(QStringLiteral("cidade")), QStringLiteral("Sao Paulo"));
    EXPECT_EQ(leitor.GetValor(QStringLiteral("razao")), QStringLiteral("A  B"));
    EXPECT_EQ(leitor.GetValor(QStringLiteral("obs")), QStringLiteral("xy"));
}

// GetLeitor must answer just like a reader built from the text of GetObjeto, whether the member is
// an object, a string, null or absent.
TEST(JsonParser, LeitorDeUmMembroRespondeComoOTextoDoMembro)
{
    const TJSONParser leitor(QStringLiteral(
        "{\"pagina\": {\"itens\": [{\"nome\": \"Pão\"}, 2], \"total\": 2}, \"nome\": \"x\", \"nada\": null}"));
    for (const char* nome : {"pagina", "nome", "nada", "ausente"}) {
        const QString membro = QString::fromLatin1(nome);
        const auto parte = leitor.GetLeitor(membro);
        const TJSONParser relido(leitor.GetObjeto(membro));
        ASSERT_NE(parte, nullptr);
        EXPECT_EQ(parte->GetTexto(), relido.GetTexto()) << nome;
        EXPECT_EQ(parte->GetQuantidade(), relido.GetQuantidade()) << nome;
        EXPECT_EQ(parte->GetValor(QStringLiteral("total")), relido.GetValor(QStringLiteral("total"))) << nome;
    }
    // The reader for "pagina" is a temporary that is destroyed at the end of this statement, so
    // the one for "itens" must not depend on it.
    const auto itens = leitor.GetLeitor(QStringLiteral("pagina"))->GetLeitor(QStringLiteral("itens"));
    EXPECT_EQ(itens->GetItem(0)->GetValor(QStringLiteral("nome")), QStringLiteral("Pao"));
    EXPECT_EQ(itens->GetItem(1)->GetTexto(), QStringLiteral("2"));
}

}  // namespace teste_core_texto_json_parser_test
