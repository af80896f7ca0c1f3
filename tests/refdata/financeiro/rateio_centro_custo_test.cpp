/*
 * Checks the in-memory lists used to split a document's value among cost centres: the total of a
 * document's accounts, and the search for a document by number, type, branch and agent together.
 * No database is involved.
 */
#include "refdata/financeiro/rateio_centro_custo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace teste_refdata_financeiro_rateio_centro_custo_test {

namespace {

// Builds a document for a list to own. The arguments run branch, agent, number, type, which is not
// the order of the search key used below.
std::unique_ptr<TDadosDocRateio> documento(const char* Empresa, const char* Agente, const char* Numero,
                                           const char* Tipo)
{
    auto d = std::make_unique<TDadosDocRateio>();
    d->CodEmpresa = QLatin1String(Empresa);
    d->CodAgente = QLatin1String(Agente);
    d->Documento = QLatin1String(Numero);
    d->TipoDocto = QLatin1String(Tipo);
    return d;
}

TEST(RateioCentroCusto, TotalDasContasDoDocumento)
{
    TDadosDocRateio doc;
    // An empty list totals 0, and a new document starts with origin 0.
    EXPECT_DOUBLE_EQ(doc.Contas.Total(), 0);
    EXPECT_EQ(doc.TipoOrigem, 0);
    for (double v : {100.10, 50.05}) {
        auto c = std::make_unique<TContaRateio>();
        c->CentroCusto = QStringLiteral("0000001");
        c->ContaCx = QStringLiteral("1010001");
        c->Valor = v;
        doc.Contas.Adiciona(std::move(c));
    }
    EXPECT_EQ(doc.Contas.Count(), 2);
    // rounded to cents, as the screens compare it with the document's value
    EXPECT_EQ(std::round(doc.Contas.Total() * 100) / 100, 150.15);
}

TEST(RateioCentroCusto, LocalizaPelasQuatroChaves)
{
    TListaDocsRateio docs;
    docs.Adiciona(documento("01", "000123", "NF1001", "DP"));
    docs.Adiciona(documento("02", "000123", "NF1001", "DP"));
    docs.Adiciona(documento("02", "000123", "NF1001", "DP"));
    struct Caso {
        TChaveDocumento chave;
        int posicao;
    };
    // Each key runs number, type, branch, agent. Position 0 matches in full, duplicates yield the
    // lowest position, and changing any one of the four parts gives -1. The last case shows that
    // letter case counts.
    const Caso casos[] = {
        {{"NF1001", "DP", "01", "000123"}, 0},
        {{"NF1001", "DP", "02", "000123"}, 1},   // the first of two
        {{"NF1001", "DP", "03", "000123"}, -1},  // another branch
        {{"NF1001", "DR", "01", "000123"}, -1},
        {{"NF1002", "DP", "01", "000123"}, -1},
        {{"NF1001", "DP", "01", "000124"}, -1},
        {{"nf1001", "DP", "01", "000123"}, -1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(docs.Localiza(c.chave), c.posicao) << c.chave.Documento.toStdString() << " " << c.chave.CodEmpresa.toStdString();
}

}  // namespace

}  // namespace teste_refdata_financeiro_rateio_centro_custo_test
