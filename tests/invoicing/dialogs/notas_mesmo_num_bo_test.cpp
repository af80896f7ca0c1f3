// The lookup of a supplier invoice number among the branch's entry
// invoices on a real database.
#include "notas_mesmo_num_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// Reduces each invoice found to one "entry/supplier/original number" string, so a whole result can
// be compared at once. The tests seed entries through the fixture, then query TNotasMesmoNumBO by
// branch or by supplier. The selection calls take a callback that stands in for the list shown to
// the user, and the second test counts its calls to prove that it runs only when several entries
// match.
QStringList numeros(const QList<TNotaMesmoNum>& Notas)
{
    QStringList r;
    for (const TNotaMesmoNum& n : Notas)
        r << n.NumeroNf + QLatin1Char('/') + n.CodFornecedor() + QLatin1Char('/') + n.NumeroNfOriginal;
    return r;
}

TEST_F(NotasMesmoNum, NumeroComparadoComZerosEBrancos)
{
    entrada(QStringLiteral("000001"), QStringLiteral("000010"), QStringLiteral("123"));
    entrada(QStringLiteral("000001"), QStringLiteral("000011"), QStringLiteral("0000000123"));
    // Blanks and leading zeros are ignored in the comparison, so this counts as 123. Its original
    // number, NFSE77, is what the result shows in place of the typed one.
    entrada(QStringLiteral("000002"), QStringLiteral("000012"), QStringLiteral("  0123 "), QStringLiteral("NFSE77"));
    // 1230 begins with 123 but must not match: the whole number is compared. The next entry does
    // match, but belongs to branch 02.
    entrada(QStringLiteral("000002"), QStringLiteral("000013"), QStringLiteral("1230"));
    entrada(QStringLiteral("000002"), QStringLiteral("000014"), QStringLiteral("123"), {}, QStringLiteral("02"));
    TNotasMesmoNumBO bo(TConexao::get()->GetConexao());
    // The branch is given as 1 and still finds the rows of 01; the supplier 2 below likewise finds
    // 000002.
    EXPECT_THAT(numeros(bo.NotasFilial(QStringLiteral("123"), QStringLiteral("1"))),
                UnorderedElementsAre(QStringLiteral("000010/000001/123"), QStringLiteral("000011/000001/0000000123"),
                                     QStringLiteral("000012/000002/NFSE77")));
    EXPECT_THAT(numeros(bo.NotasFornecedor(QStringLiteral("123"), QStringLiteral("2"), QStringLiteral("01"))),
                ElementsAre(QStringLiteral("000012/000002/NFSE77")));
    // Six digits of code and the four characters of " -  " make up the ten compared.
    EXPECT_EQ(bo.NotasFilial(QStringLiteral("123"), QStringLiteral("01")).first().Fornecedor.left(10),
              QStringLiteral("000001 -  "));
}

TEST_F(NotasMesmoNum, UmaNenhumaOuVariasEscolhidasOuCanceladas)
{
    entrada(QStringLiteral("000001"), QStringLiteral("000010"), QStringLiteral("55"));
    entrada(QStringLiteral("000001"), QStringLiteral("000020"), QStringLiteral("77"));
    entrada(QStringLiteral("000002"), QStringLiteral("000021"), QStringLiteral("77"));
    TNotasMesmoNumBO bo(TConexao::get()->GetConexao());
    // Shared by both callbacks, so it counts every time a choice was asked for.
    int mostradas = 0;
    // The return type is spelled out because std::nullopt alone would make the lambda return
    // std::nullopt_t.
    auto cancela = [&](const QList<TNotaMesmoNum>&) -> std::optional<TNotaMesmoNum> {
        ++mostradas;
        return std::nullopt;
    };
    std::optional<TNotaMesmoNum> escolhida;
    auto ultima = [&](const QList<TNotaMesmoNum>& Notas) -> std::optional<TNotaMesmoNum> {
        ++mostradas;
        EXPECT_EQ(Notas.size(), 2);
        // Kept outside the callback, so the outputs can be compared with the entry actually
        // picked, whatever order the list came in.
        escolhida = Notas.last();
        return escolhida;
    };
    // One entry: the supplier lookup keeps the typed number, the branch one gives the entry's own.
    EXPECT_EQ(bo.SelecionaNotaFornecedor(QStringLiteral("55"), QStringLiteral("1"), QStringLiteral("01"), cancela),
              QStringLiteral("55"));
    QString entradaNf;
    // A supplier that none of the entries has, so the check below proves that the call replaced
    // it.
    QString fornec = QStringLiteral("999999");
    bo.SelecionaNota(QStringLiteral("55"), QStringLiteral("01"), entradaNf, fornec, cancela);
    EXPECT_EQ(entradaNf, QStringLiteral("000010"));
    EXPECT_EQ(fornec, QStringLiteral("000001"));
    // None: the typed number, the supplier as it was.
    bo.SelecionaNota(QStringLiteral("66"), QStringLiteral("01"), entradaNf, fornec, cancela);
    EXPECT_EQ(entradaNf, QStringLiteral("66"));
    // Left over from the previous call: fornec is changed only when an entry is found or a choice
    // is cancelled.
    EXPECT_EQ(fornec, QStringLiteral("000001"));
    EXPECT_EQ(mostradas, 0);
    // Several: the one chosen; cancelling empties the branch lookup only.
    bo.SelecionaNota(QStringLiteral("77"), QStringLiteral("01"), entradaNf, fornec, cancela);
    EXPECT_TRUE(entradaNf.isEmpty());
    EXPECT_TRUE(fornec.isEmpty());
    bo.SelecionaNota(QStringLiteral("77"), QStringLiteral("01"), entradaNf, fornec, ultima);
    // Guards the dereferences below in case the callback never ran.
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(entradaNf, escolhida->NumeroNf);
    EXPECT_EQ(fornec, escolhida->CodFornecedor());
    // The supplier-bound lookup of one of them after the branch-wide one finds one: no list.
    EXPECT_EQ(bo.SelecionaNotaFornecedor(QStringLiteral("77"), QStringLiteral("2"), QStringLiteral("01"), cancela),
              QStringLiteral("77"));
    // One call for the cancelled choice and one for the accepted one. The last lookup added none,
    // as supplier 2 has a single entry numbered 77.
    EXPECT_EQ(mostradas, 2);
}

}  // namespace
