/*
 * Checks how FLocalizaProduto finds a product from typed text, trying search keys in a given
 * order, with the statements run on a real test database. The fixture seeds three products and one
 * grade with a bar code, then opens a connection and a query for the search to use. Its wrapper
 * gathers the result, the rewritten text, the key that matched and the product found into one
 * value. One test sends a table of cases through that wrapper, and the other types a piece of SQL
 * and expects no product.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/negocio/localiza_produto.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_core_negocio_localiza_produto_test {

namespace {

const QString kCodigo = QStringLiteral("Código Produto");
const QString kRef = QStringLiteral("Referência");
const QString kFab = QStringLiteral("Referência Fabricante");

class LocalizaProduto : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, REFFABRICANTE, ATIVO) VALUES ('000123', 'PARAFUSO', 'R-1', 'F-1', 'S')"));
        // The reference 123 is also what 000123 looks like before it is padded with zeros. Typing
        // 123 therefore fits one product by code and another by reference, and the answer shows
        // which key was tried first.
        banco.executar(QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, REFFABRICANTE, ATIVO) VALUES ('123456', 'PORCA', '123', 'F-2', 'S')"));
        // The inactive product. Its grade below is itself active, so a bar code search can still
        // reach it when inactive products are allowed.
        banco.executar(QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, REFFABRICANTE, ATIVO) VALUES ('000777', 'ARRUELA', 'R-7', 'F-7', 'N')"));
        banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, CODBARRA) VALUES ('000777', '0101', 'S', '7890001')"));
        cn = banco.novaConexao();
        query = std::make_unique<TSQLQuery>(cn.get());
    }

    struct Resultado {
        bool achou;
        QString codigo;
        QString chave;
        QString codprod;
    };
    // The code is taken by value because the search rewrites it: f-2 comes back as F-2. The key
    // starts as "(nada)", so a case can tell that a failed search left it alone. CODPROD is read
    // from the query only after a hit.
    Resultado localiza(QString codigo, const TChavesLocalizaProduto& chaves, bool somenteAtivos = false, int tecla = 13)
    {
        QString chave = QStringLiteral("(nada)");
        const bool achou = FLocalizaProduto(codigo, *query, chaves, somenteAtivos, chave, tecla);
        return {achou, codigo, chave,
                achou ? query->FieldByName(QStringLiteral("CODPROD")).AsString() : QString()};
    }

    // Declared before the query, so it is destroyed after it: the query was built on this
    // connection's raw pointer.
    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<TSQLQuery> query;
};

TEST_F(LocalizaProduto, SegueAOrdemDasChavesETerminaNoCodigoDeBarras)
{
    const TChavesLocalizaProduto padrao{kCodigo, kRef, kFab, QStringLiteral("N")};
    struct Caso {
        const char* nome;
        QString digitado;
        TChavesLocalizaProduto chaves;
        bool somenteAtivos;
        int tecla;
        Resultado esperado;
    };
    // With Enter, 123 is padded and found as code 000123; with key 0 the code is skipped and
    // reference 123 gives product 123456. The seven characters 1234567 fit no code, yet the last
    // search cuts them to 123456 and finds that product. A failed search keeps the typed text,
    // except for the unknown bar code 999, which comes back empty.
    const QList<Caso> casos = {
        {"codigo com Enter, completado com zeros", QStringLiteral("123"), padrao, false, 13,
         {true, QStringLiteral("000123"), kCodigo, QStringLiteral("000123")}},
        {"sem Enter o codigo e pulado e a referencia acha", QStringLiteral("123"), padrao, false, 0,
         {true, QStringLiteral("123"), kRef, QStringLiteral("123456")}},
        {"referencia antes do codigo quando a ordem manda", QStringLiteral("123"), {kRef, kCodigo, kFab, {}}, false, 13,
         {true, QStringLiteral("123"), kRef, QStringLiteral("123456")}},
        {"referencia de fabricante em minusculas", QStringLiteral("f-2"), padrao, false, 13,
         {true, QStringLiteral("F-2"), kFab, QStringLiteral("123456")}},
        {"sete caracteres nunca acham por codigo; a ultima busca usa os seis primeiros", QStringLiteral("1234567"),
         padrao, false, 13, {true, QStringLiteral("1234567"), QStringLiteral("Cód.Barra Grade"), QStringLiteral("123456")}},
        {"segunda chave igual a primeira vai direto ao codigo de barras", QStringLiteral("R-1"), {kCodigo, kCodigo, kRef, {}},
         false, 13, {false, QStringLiteral("R-1"), QStringLiteral("(nada)"), {}}},
        {"codigo de barras de uma grade", QStringLiteral("7890001"), {kCodigo, kRef, kFab, QStringLiteral("S")}, false, 13,
         {true, QStringLiteral("000777"), QStringLiteral("Cód.Barra Grade"), QStringLiteral("000777")}},
        {"codigo de barras desconhecido esvazia o codigo", QStringLiteral("999"), {kRef, kFab, kFab, QStringLiteral("S")},
         false, 13, {false, QString(), QStringLiteral("(nada)"), {}}},
        {"inativo nao e achado por nenhuma busca", QStringLiteral("R-7"), padrao, true, 13,
         {false, QStringLiteral("R-7"), QStringLiteral("(nada)"), {}}},
        {"inativo achado quando permitido", QStringLiteral("R-7"), padrao, false, 13,
         {true, QStringLiteral("R-7"), kRef, QStringLiteral("000777")}},
        {"chave livre comecando por Ref: referencia so com Enter", QStringLiteral("R-1"),
         {QStringLiteral("Ref"), {}, {}, {}}, false, 0, {false, QStringLiteral("R-1"), QStringLiteral("(nada)"), {}}},
        {"chave livre comecando por Ref com Enter", QStringLiteral("R-1"), {QStringLiteral("Ref"), {}, {}, {}}, false, 13,
         {true, QStringLiteral("R-1"), kRef, QStringLiteral("000123")}},
        {"texto vazio", QString(), padrao, false, 13, {false, QString(), QStringLiteral("(nada)"), {}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Resultado r = localiza(c.digitado, c.chaves, c.somenteAtivos, c.tecla);
        EXPECT_EQ(r.achou, c.esperado.achou);
        // Qt treats a null QString and an empty one as equal, so the cases do not tell them apart.
        EXPECT_EQ(r.codigo, c.esperado.codigo);
        EXPECT_EQ(r.chave, c.esperado.chave);
        EXPECT_EQ(r.codprod, c.esperado.codprod);
    }
}

TEST_F(LocalizaProduto, TextoDigitadoNuncaMudaAConsulta)
{
    // Were the text spliced into the statement, its quote would close the literal and OR 1=1 would
    // match rows. Taken as a plain value, it equals nothing that was seeded.
    const Resultado r = localiza(QStringLiteral("' OR 1=1 --"), {kRef, kFab, kCodigo, QStringLiteral("S")});
    EXPECT_FALSE(r.achou);
}

}  // namespace

}  // namespace teste_core_negocio_localiza_produto_test
