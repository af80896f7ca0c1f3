/*
 * Checks how the printed DANFE gets its report variant and how its item lines fill the pages. A
 * table of options and document data goes through FEscolheProjeto, while FContagem and
 * FEntradasPagamento run on a sample document to show where the payment count comes from. Report
 * names are then tested for the "Ref" suffix and for existence. Last, PPreenchePaginas pads the
 * item lines to page sizes like those the first table expects.
 */
#include "nfe/danfe/itens_danfe.h"
#include "nfe/danfe/projeto_danfe.h"

#include "nfe/danfe/danfe_teste.h"

#include <gtest/gtest.h>

namespace teste_nfe_danfe_projeto_danfe_test {

namespace {

TEST(ProjetoDanfe, VarianteEPaginasPelasOpcoesEPeloDocumento)
{
    // One row holds the options, the document data and the expected variant with its line counts
    // for the first and the following pages.
    struct Caso {
        bool paisagem, referencia, desconto, totalItem;
        const char* tpAmb;
        const char* tpEmis;
        int detPag, dup;
        const char* projeto;
        int primeira, demais;
    };
    // Payment entries are detPag - 1 + dup: 3 keep the plain variant, 4 and 7 take "2", 9 and 11
    // take "3", and the row with 13 dup is back at the plain one. In portrait the test environment
    // and a non-normal emission cost two lines apiece, so 22/24 becomes 18/20 with both. Landscape
    // loses two lines once, 12/23 to 10/21, and its variant does not follow the payment count.
    const Caso casos[] = {
        {false, false, false, false, "1", "1", 1, 0, "DanfeReduzido", 22, 24},
        {false, false, false, false, "2", "4", 1, 0, "DanfeReduzido", 18, 20},
        {false, false, false, false, "2", "1", 1, 0, "DanfeReduzido", 20, 22},
        {false, false, false, false, "1", "2", 1, 0, "DanfeReduzido", 20, 22},
        // 2 - 1 + 6 = 7 entries.
        {false, false, false, false, "1", "1", 2, 6, "DanfeReduzido2", 23, 24},
        {false, true, false, false, "1", "1", 2, 6, "DanfeReduzido2", 22, 24},
        {false, true, true, false, "1", "1", 2, 6, "DanfeDescontoReduzido2", 21, 24},
        {false, false, false, false, "1", "1", 1, 4, "DanfeReduzido2", 23, 24},
        {false, false, false, false, "1", "1", 4, 0, "DanfeReduzido", 22, 24},
        {false, false, false, false, "1", "1", 1, 9, "DanfeReduzido3", 20, 24},
        {false, true, false, false, "1", "1", 1, 9, "DanfeReduzido3", 21, 24},
        {false, true, true, false, "2", "1", 1, 11, "DanfeDescontoReduzido3", 18, 22},
        {false, false, false, false, "1", "1", 0, 13, "DanfeReduzido", 22, 24},
        {true, false, false, false, "2", "4", 1, 0, "DanfePaisagem", 10, 21},
        {true, false, false, false, "1", "1", 3, 12, "DanfePaisagem", 12, 23},
        {true, false, true, false, "1", "2", 1, 0, "DanfePaisagemDesconto", 10, 21},
        {true, false, true, true, "1", "1", 1, 0, "DanfePaisagemTotalDesc", 12, 23},
    };
    for (const Caso& c : casos) {
        TOpcoesDanfe o;
        o.DanfePaisagem = c.paisagem;
        o.ImpReferencia = c.referencia;
        o.ImpDescontoItem = c.desconto;
        o.ImprimeTotalItemPaisagemDesc = c.totalItem;
        const TEscolhaProjetoDanfe e = TProjetoDanfe::FEscolheProjeto(
            o, {QLatin1String(c.tpAmb), QLatin1String(c.tpEmis), c.detPag, c.dup});
        EXPECT_EQ(e.Projeto, QLatin1String(c.projeto)) << c.projeto << ' ' << c.detPag << '/' << c.dup;
        EXPECT_EQ(e.LinhasPrimeiraPagina, c.primeira) << c.projeto << ' ' << c.tpAmb << c.tpEmis;
        EXPECT_EQ(e.LinhasDemaisPaginas, c.demais) << c.projeto << ' ' << c.tpAmb << c.tpEmis;
    }
}

TEST(ProjetoDanfe, ContagemLidaDoDocumento)
{
    // The sample: test environment, normal emission, two detPag, two dup.
    const TContagemDanfe c = TProjetoDanfe::FContagem(*danfeTeste::ler(nfeExemplo::nfe()));
    EXPECT_EQ(c.TpAmb, QStringLiteral("2"));
    EXPECT_EQ(c.TpEmis, QStringLiteral("1"));
    EXPECT_EQ(c.DetPag, 2);
    EXPECT_EQ(c.Dup, 2);
    // Two detPag and two dup give 2 - 1 + 2 = 3, one short of the 4 entries that select the "2"
    // variant above.
    EXPECT_EQ(TProjetoDanfe::FEntradasPagamento(c.DetPag, c.Dup), 3);
}

TEST(ProjetoDanfe, SufixoRefEProjetosExistentes)
{
    // The suffix comes from either flag, but a third argument of 1 cancels the first flag, as the
    // next check shows.
    EXPECT_EQ(TProjetoDanfe::FAcrescentaRef(QStringLiteral("DanfeReduzido"), true, 0, false),
              QStringLiteral("DanfeReduzidoRef"));
    EXPECT_EQ(TProjetoDanfe::FAcrescentaRef(QStringLiteral("DanfeReduzido"), true, 1, false),
              QStringLiteral("DanfeReduzido"));
    EXPECT_EQ(TProjetoDanfe::FAcrescentaRef(QStringLiteral("DanfeReduzido2"), false, 0, true),
              QStringLiteral("DanfeReduzido2Ref"));
    // An unknown name is reported by an exception, so a suffixed name has to exist as a report of
    // its own.
    EXPECT_NO_THROW(TProjetoDanfe::PVerificaProjeto(QStringLiteral("DanfeDescontoReduzido3Ref")));
    // The landscape variant with item totals has no "Ref" twin.
    EXPECT_THROW(TProjetoDanfe::PVerificaProjeto(QStringLiteral("DanfePaisagemTotalDescRef")), std::exception);
}

TEST(ProjetoDanfe, LinhasVaziasCompletamAsPaginas)
{
    struct Caso {
        int linhas, primeira, demais, vazias;
    };
    // The total is rounded up to whole pages: 30 lines need 22 + 24 = 46, so 16 blanks; 47 need 22
    // + 24 + 24 = 70, so 23. No lines at all still give one full blank page of 22.
    const Caso casos[] = {
        {30, 22, 24, 16}, {5, 22, 24, 17}, {22, 22, 24, 0}, {0, 22, 24, 22}, {46, 22, 24, 0}, {47, 22, 24, 23},
    };
    for (const Caso& c : casos) {
        QList<TLinhaDanfe> linhas;
        for (int i = 1; i <= c.linhas; ++i) {
            TLinhaDanfe l;
            l.Seq = i;
            l.cProd = QStringLiteral("P");
            linhas << l;
        }
        TItensDanfeBO::PPreenchePaginas(linhas, c.primeira, c.demais);
        ASSERT_EQ(linhas.size(), c.linhas + c.vazias) << c.linhas;
        // The blank lines continue the numbering of the real ones without a gap.
        for (int i = 0; i < linhas.size(); ++i)
            EXPECT_EQ(linhas[i].Seq, i + 1);
        if (c.vazias > 0) {
            EXPECT_TRUE(linhas.last().cProd.isEmpty());
            EXPECT_TRUE(linhas.last().xProd.isEmpty());
        }
    }
}

}  // namespace

}  // namespace teste_nfe_danfe_projeto_danfe_test
