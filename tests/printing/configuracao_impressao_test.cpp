/*
 * Checks how the print configuration of a menu option is keyed, found and stored. The key may
 * carry the branch code in front; the row is then searched by system, option and workstation, with
 * the *DEFAULT* row as fallback, while a second table holds standards with a looser fallback. The
 * last test covers the two writers of one row, preview and dialog, which must not undo each
 * other's columns.
 */
#include "printing/configuracao_impressao.h"
#include "support/configuracao_impressao_teste.h"

#include "rotinas/impressao/configura_impressao.h"

#include <gtest/gtest.h>

namespace teste_printing_configuracao_impressao_test {

namespace {

using ConfiguracaoImpressao = TesteConfigImpressao;

TEST_F(ConfiguracaoImpressao, ChaveGanhaAFilialQuandoOParametroPede)
{
    // Walks through no parameter row, 'N' and 'S'. A missing row acts like 'N'; only 'S' turns
    // FCdCli into 03FCdCli.
    banco.executar(QStringLiteral("DELETE FROM PARACAD"));
    EXPECT_EQ(FOpcaoMenuImpressao(conexao(), QStringLiteral("FCdCli")), QStringLiteral("FCdCli"));
    banco.executar(QStringLiteral("INSERT INTO PARACAD (CONFIGIMPRESSORAPORFILIAL) VALUES ('N')"));
    EXPECT_EQ(FOpcaoMenuImpressao(conexao(), QStringLiteral("FCdCli")), QStringLiteral("FCdCli"));
    banco.executar(QStringLiteral("UPDATE PARACAD SET CONFIGIMPRESSORAPORFILIAL = 'S'"));
    EXPECT_EQ(FOpcaoMenuImpressao(conexao(), QStringLiteral("FCdCli")), QStringLiteral("03FCdCli"));
}

TEST_F(ConfiguracaoImpressao, LocalAntesDoDefaultPorComputador)
{
    linha(QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"), 66);
    linha(QStringLiteral("FCdCli"), QStringLiteral("OUTRA"), 40);
    TConfiguracaoImpressaoDao dao(conexao());
    // ESTACAO1 has no row of its own and gets the default's 66; OUTRA has one, and its 40 wins.
    auto l = dao.BuscaLocalOuDefault(QStringLiteral("KWF"), QStringLiteral("FCdCli"), QStringLiteral("ESTACAO1"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->ConfigLocal, QStringLiteral("*DEFAULT*"));
    EXPECT_EQ(l->TamanhoForm, 66);
    l = dao.BuscaLocalOuDefault(QStringLiteral("KWF"), QStringLiteral("FCdCli"), QStringLiteral("OUTRA"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->TamanhoForm, 40);
    // The fallback stays within the same system and option, so the existing default row does not
    // answer for FCdPro or PDV.
    EXPECT_FALSE(dao.BuscaLocalOuDefault(QStringLiteral("KWF"), QStringLiteral("FCdPro"), QStringLiteral("OUTRA")));
    EXPECT_FALSE(dao.BuscaLocalOuDefault(QStringLiteral("PDV"), QStringLiteral("FCdCli"), QStringLiteral("OUTRA")));
}

TEST_F(ConfiguracaoImpressao, PadraoCasaExatoSenaoAPrimeiraLinha)
{
    TConfiguracaoImpressaoDao dao(conexao());
    // Has to run before the inserts: only an empty table leaves no first row to fall back on.
    EXPECT_FALSE(dao.BuscaPadrao(QStringLiteral("KWF"), QStringLiteral("FCDCLI")));
    // GERAL goes in first, as the first row answers when no key matches; hence the 60 expected
    // below.
    padrao(QStringLiteral("KWF"), QStringLiteral("GERAL"), 60);
    padrao(QStringLiteral("KWF"), QStringLiteral("FCDCLI"), 33);
    padrao(QStringLiteral("KWF"), QStringLiteral("FCdPro"), 44);
    EXPECT_EQ(dao.BuscaPadrao(QStringLiteral("KWF"), QStringLiteral("FCDCLI"))->TamanhoForm, 33);
    // a key stored in other than upper case is not matched by the upper-cased key
    EXPECT_EQ(dao.BuscaPadrao(QStringLiteral("KWF"), QStringLiteral("FCDPRO"))->TamanhoForm, 60);
    // PDV has no row at all, so this fallback, unlike the one for workstations, crosses systems.
    EXPECT_EQ(dao.BuscaPadrao(QStringLiteral("PDV"), QStringLiteral("FCDCLI"))->TamanhoForm, 60);
}

TEST_F(ConfiguracaoImpressao, FonteEZoomDaVisualizacaoNaLinhaOuNumaNova)
{
    linha(QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"), 66, QStringLiteral("LPT1"));
    TConfiguracaoImpressaoDao dao(conexao());
    dao.GravaFonteZoom(QStringLiteral("KWF"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"), 120, 9,
                       QStringLiteral("[fsBold]"), QStringLiteral("Courier New"));
    auto l = dao.Busca(QStringLiteral("KWF"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"));
    EXPECT_EQ(l->Zoom, 120);
    EXPECT_EQ(l->TamFonteWin, 9);
    EXPECT_EQ(l->EstiloFonte, QStringLiteral("[fsBold]"));
    EXPECT_EQ(l->Porta, QStringLiteral("LPT1"));  // the dialog's columns stay
    EXPECT_EQ(l->TamanhoForm, 66);

    // No row exists for this key, so saving the preview creates one, with the form size left at 0.
    dao.GravaFonteZoom(QStringLiteral("KWF"), QStringLiteral("FCdPro"), QStringLiteral("ESTACAO1"), 80, 7,
                       QStringLiteral("[]"), QStringLiteral("Courier New"));
    l = dao.Busca(QStringLiteral("KWF"), QStringLiteral("FCdPro"), QStringLiteral("ESTACAO1"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->TamanhoForm, 0);
    EXPECT_EQ(l->Zoom, 80);
    EXPECT_EQ(valor(QStringLiteral("NUMERORELATORIO"), QStringLiteral("FCdPro"), QStringLiteral("ESTACAO1")).toInt(), 0);

    // saving the dialog's columns later keeps the preview's
    TLinhaRelatorP d = *l;
    // The copy keeps the key and the Zoom of 80 from the row just read; only the form size
    // changes.
    d.TamanhoForm = 50;
    dao.Grava(d);
    l = dao.Busca(QStringLiteral("KWF"), QStringLiteral("FCdPro"), QStringLiteral("ESTACAO1"));
    EXPECT_EQ(l->TamanhoForm, 50);
    EXPECT_EQ(l->Zoom, 80);
}

}  // namespace

}  // namespace teste_printing_configuracao_impressao_test
