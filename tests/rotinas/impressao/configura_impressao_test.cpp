/*
 * Checks how a report's stored print settings reach the text engine. Rows go into RELATORP or
 * RLPADRAO, configurar() runs the set-up against a recording engine, and the tests compare what it
 * received. The settings come from a pending temporary configuration, then the machine's row, the
 * default row, and last the system-wide table. ValoresImpressao() is shared state that carries the
 * temporary settings and the output target in and the header and footer sizes out. The fixture
 * must set the machine name and open the queries before a set-up can run.
 */
#include "rotinas/impressao/configura_impressao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/motor_impressao_texto.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_login.h"
#include "support/configuracao_impressao_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QObject>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_rotinas_impressao_configura_impressao_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// An engine that records what the set-up did to it. Style codes read
// "<name>+" (on) and "<name>-" (off).
class MotorGravador : public IMotorImpressaoTexto {
public:
    // Starts at -1, as the margin does, so a test can tell a value of 0 that was set from one
    // never set.
    int modelo = -1;
    QString porta;
    int linhas = 0, cabecalho = 0, rodape = 0, zoom = 0, tamanhoFonte = 0;
    bool preview = false, fastReport = false, paisagem = false, windows = false;
    double margem = -1;
    QString nomeFonte;
    int estiloFonte = 0;
    QStringList configuracao;
    QString paginas, arquivo;
    bool todas = false, reimpressao = false;
    // What IniciaImpressao will answer. A test sets it to false to play a printer that cannot be
    // reached.
    bool iniciaOk = true;
    int inicios = 0;
    QStringList codigos;
    int linhasSaltadas = 0;

    void SetPrinterName(int m) override { modelo = m; }
    void SetPrinterPort(const QString& p) override { porta = p; }
    // This getter and the ones below return what was last set, so the set-up reads back its own
    // changes as it would from a real engine.
    int QtLines() const override { return linhas; }
    void SetQtLines(int l) override { linhas = l; }
    void SetLinesHeader(int l) override { cabecalho = l; }
    void SetLinesFooter(int l) override { rodape = l; }
    bool Preview() const override { return preview; }
    void SetUtilizarFastReport(bool u) override { fastReport = u; }
    bool Paisagem() const override { return paisagem; }
    void SetPaisagem(bool p) override { paisagem = p; }
    void SetZoom(int z) override { zoom = z; }
    void SetMargemSuperior(double m) override { margem = m; }
    bool PrintForWindows() const override { return windows; }
    void SetPrintForWindows(bool w) override { windows = w; }
    void SetFonteWindows(int t, const QString& n, int e) override
    {
        tamanhoFonte = t;
        nomeFonte = n;
        estiloFonte = e;
    }
    // Replaces the previous three values, so only the last configuration is kept. The style codes,
    // by contrast, pile up.
    void SetConfiguracao(const QString& s, const QString& o, const QString& c) override { configuracao = {s, o, c}; }
    void DefinePaginasSelecionadas(const QString& p) override { paginas = p; }
    void DefineTodasPaginas(bool t) override { todas = t; }
    void DefineArquivoSaida(const QString& a) override { arquivo = a; }
    void DefineReimpressao(bool r) override { reimpressao = r; }
    bool IniciaImpressao() override
    {
        ++inicios;
        return iniciaOk;
    }
    // Codes are appended and never cleared here. A test that runs the set-up twice and compares
    // codes must empty the list in between.
    void EscreveCodigo(const QString& c) override { codigos << c; }
    QString CodigoEstilo(Estilo e, bool ligado) const override
    {
        // Indexed by the numeric value of the style, so the names must stay in the order of the
        // Estilo enumeration. A new style needs its name here, or the index runs past the end.
        static const char* nomes[] = {"C175", "C20", "E12", "N", "X", "XL"};
        return QString::fromLatin1(nomes[static_cast<int>(e)]) + (ligado ? QLatin1Char('+') : QLatin1Char('-'));
    }
    void ImprimeTexto(const QString&, const QString& t, bool nl, int) override
    {
        // Only an empty text with a line break counts as a skipped line. Other text is ignored.
        if (t.isEmpty() && nl)
            ++linhasSaltadas;
    }
};

// A set-up first switches all six styles off in this order and then switches on the chosen ones,
// so styles left by an earlier report do not carry over. Expected lists are built as this plus the
// "+" codes.
const QStringList kDesligados{"C175-", "C20-", "E12-", "N-", "X-", "XL-"};

class ConfiguraImpressao : public TesteConfigImpressao {
protected:
    void SetUp() override
    {
        TesteConfigImpressao::SetUp();
        // CAIXA2 is the machine name that the CONFIGLOCAL of a RELATORP row is matched against.
        maquina.nome = QStringLiteral("CAIXA2");
        abrirConsultasDeConfiguracao();
    }

    // Adds a RELATORP row whose port is "LPT" plus the location, so the port seen by the engine
    // tells which row was chosen. Extra columns and their values must both begin with a comma,
    // since they are joined to the fixed lists.
    void relatorio(const QString& opcao, const QString& local, int tamanho, int cabecalho, int rodape,
                   const QString& extras = {}, const QString& valores = {})
    {
        // The first arg call fills %1 to %3 together, and each later one fills the lowest number
        // left. The calls must therefore stay in the order size, header, footer, values. %3
        // appears twice and gives both the location and the port.
        banco.executar(QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, TAMANHOFORM, "
                                      "LINHASCABECALHO, LINHASRODAPE, PORTA, IMPRESSORA%1) VALUES ('KWF', '%2', '%3', "
                                      "%4, %5, %6, 'LPT%3', 'pfEpson9pinos'%7)")
                           .arg(extras, opcao, local)
                           .arg(tamanho)
                           .arg(cabecalho)
                           .arg(rodape)
                           .arg(valores));
    }
    // A RLPADRAO row for the Bematech on LPT9.
    void padraoBematech(const QString& sistema, const QString& opcao, int tamanho, const QString& compressao)
    {
        // Header and footer are fixed at one line each, so the usable lines are the size less 2.
        // Bold and XL are on and expanded is off, which gives "N+" and "XL+" after the compression
        // code.
        banco.executar(QStringLiteral("INSERT INTO RLPADRAO (SISTEMA, OPCAOMENU, TAMANHOFORM, LINHASCABECALHO, "
                                      "LINHASRODAPE, PORTA, IMPRESSORA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P) VALUES "
                                      "('%1', '%2', %3, 1, 1, 'LPT9', 'pfBematech', '%4', 'V', 'F', 'V')")
                           .arg(sistema, opcao)
                           .arg(tamanho)
                           .arg(compressao));
    }
    void porFilial(const char* valor)
    {
        // Emptied first so that a single PARACAD row decides the setting, even when a test calls
        // this twice.
        banco.executar(QStringLiteral("DELETE FROM PARACAD"));
        banco.executar(QStringLiteral("INSERT INTO PARACAD (CONFIGIMPRESSORAPORFILIAL) VALUES ('%1')")
                           .arg(QLatin1String(valor)));
    }
    // Runs the set-up with the two queries opened in SetUp. Rows written after that point must
    // still be seen, since the tests insert theirs later.
    bool configurar(const QString& opcao, int valor = 0, const QString& rel = {})
    {
        return FConfiguraImpressao(motor, opcao, relatorP.get(), rlPadrao.get(), valor, rel);
    }

    MotorGravador motor;
    DialogosRoteirizados dialogos;
};

TEST_F(ConfiguraImpressao, LinhaDoComputadorEmModoTexto)
{
    relatorio("FCADCLIE", "CAIXA2", 66, 3, 2, ", COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, ZOOM, TAMFONTEWIN, NOMEFONTE, ESTILOFONTE",
              ", 'pCompr20', 'V', 'F', 'F', 120, 9, 'Courier New', '[fsBold]'");
    // A competing default row. The machine's own row must win, which the port LPTCAIXA2 and the
    // size both show.
    relatorio("FCADCLIE", "*DEFAULT*", 80, 0, 0);
    ASSERT_TRUE(configurar("FCADCLIE"));
    // Form size less header and footer: 66 - 3 - 2 = 61, under the 64-line limit and so not cut.
    EXPECT_EQ(motor.linhas, 61);
    EXPECT_EQ(motor.cabecalho, 3);
    EXPECT_EQ(motor.rodape, 2);
    EXPECT_EQ(motor.porta, QStringLiteral("LPTCAIXA2"));
    EXPECT_EQ(motor.modelo, 4);
    EXPECT_FALSE(motor.windows);
    EXPECT_EQ(motor.margem, 0);
    EXPECT_EQ(motor.zoom, 120);
    EXPECT_EQ(motor.tamanhoFonte, 9);
    EXPECT_EQ(motor.nomeFonte, QStringLiteral("Courier New"));
    EXPECT_EQ(motor.estiloFonte, 1);  // bold
    EXPECT_THAT(motor.configuracao, ElementsAre("KWF", "FCADCLIE", "CAIXA2"));
    // 'pCompr20' gives "C20+" and the bold flag 'V' gives "N+". The two 'F' flags add nothing.
    EXPECT_EQ(motor.codigos, (kDesligados + QStringList{"C20+", "N+"}));
    EXPECT_EQ(motor.inicios, 1);
    // The sizes are also published in the shared print values, not just handed to the engine.
    EXPECT_EQ(ValoresImpressao().LinhasCabecalho, 3);
    EXPECT_EQ(ValoresImpressao().LinhasRodape, 2);
}

TEST_F(ConfiguraImpressao, CorteDe64LinhasSoEmModoTexto)
{
    relatorio("RELA", "*DEFAULT*", 80, 3, 2);
    ASSERT_TRUE(configurar("RELA"));
    // 80 - 3 - 2 = 75, cut to 64 because the report prints in text mode.
    EXPECT_EQ(motor.linhas, 64);
    EXPECT_THAT(motor.configuracao, ElementsAre("KWF", "RELA", "*DEFAULT*"));

    banco.executar(QStringLiteral("UPDATE RELATORP SET ESTILOWINDOWS = 'S', PAISAGEM = 'V'"));
    ASSERT_TRUE(configurar("RELA"));
    // The same row in Windows style keeps its full 75 lines.
    EXPECT_EQ(motor.linhas, 75);
    EXPECT_TRUE(motor.windows);
    EXPECT_TRUE(motor.paisagem);
    // The top margin follows the orientation: 1 in landscape, and 0 in the portrait text report of
    // the test above.
    EXPECT_EQ(motor.margem, 1);
    EXPECT_TRUE(ValoresImpressao().ImpressaoWindows);
}

TEST_F(ConfiguraImpressao, SemRelatorPUsaOPadraoDoSistemaOuOPrimeiro)
{
    // Inserted first and for another system, so it can only be used through the fallback to the
    // first row.
    padraoBematech("XYZ", "OUTRA", 40, "pElite12");
    padraoBematech("KWF", "FLISTA", 70, "pCompr175");
    motor.paisagem = true;  // left as the engine had it
    ASSERT_TRUE(configurar("FLISTA"));
    // 70 - 1 - 1 = 68, cut to 64.
    EXPECT_EQ(motor.linhas, 64);
    EXPECT_EQ(motor.modelo, 9);
    EXPECT_EQ(motor.porta, QStringLiteral("LPT9"));
    // The orientation already in the engine survives when the settings come from RLPADRAO. A
    // RELATORP row behaves differently and sets it back to portrait.
    EXPECT_TRUE(motor.paisagem);
    EXPECT_EQ(motor.codigos, (kDesligados + QStringList{"C175+", "N+", "XL+"}));
    EXPECT_THAT(motor.configuracao, ElementsAre("KWF", "FLISTA", "*DEFAULT*"));

    motor.codigos.clear();
    ASSERT_TRUE(configurar("NENHUMA"));
    // No row matches NENHUMA, so the first one is taken: 40 - 1 - 1 = 38, with its own compression
    // "E12+".
    EXPECT_EQ(motor.linhas, 38);  // the first row
    EXPECT_EQ(motor.codigos, (kDesligados + QStringList{"E12+", "N+", "XL+"}));
}

TEST_F(ConfiguraImpressao, OpcaoDeDezCaracteresEPorFilial)
{
    porFilial("S");
    // The key is the branch 03 followed by the option, cut to ten characters: "03" and
    // "FCADPRODXX" make "03FCADPROD", losing the XX.
    relatorio("03FCADPROD", "*DEFAULT*", 30, 0, 0);
    padraoBematech("KWF", "FCADPROD", 50, "");
    ASSERT_TRUE(configurar("FCADPRODXX"));
    EXPECT_EQ(motor.linhas, 30);
    EXPECT_THAT(motor.configuracao, ElementsAre("KWF", "03FCADPROD", "*DEFAULT*"));

    banco.executar(QStringLiteral("DELETE FROM RELATORP"));
    ASSERT_TRUE(configurar("FCADPRODXX"));
    // 50 - 1 - 1 = 48. The branch prefix is dropped for this table but the cut stays, so the key
    // is "FCADPROD" and not the ten characters that were asked for.
    EXPECT_EQ(motor.linhas, 48);  // RLPADRAO by the option without the branch

    EXPECT_EQ(FOpcaoMenuImpressao(conexaoConsultas.get(), QStringLiteral("FX")), QStringLiteral("03FX"));
    porFilial("N");
    EXPECT_EQ(FOpcaoMenuImpressao(conexaoConsultas.get(), QStringLiteral("FX")), QStringLiteral("FX"));
}

TEST_F(ConfiguraImpressao, ConfiguracaoTemporariaUsadaUmaVez)
{
    relatorio("REL", "CAIXA2", 66, 0, 0);
    // A reference to the shared object, not a copy, so the test sees when the set-up consumes it.
    TConfigImpTemporaria& t = ValoresImpressao().ConfigImpTemporaria;
    t.TamanhoForm = "72";
    t.LinhasCabecalho = "2";
    t.LinhasRodape = "1";
    t.Porta = "LPT2";
    t.Compressao = "pElite12";
    t.Expandido = "True";
    t.Impressora = "pfRima";
    t.Paisagem = "True";

    // The failed start comes first to prove that a failure does not use up the temporary settings.
    // They stay pending for the next attempt, and no style code is written.
    motor.iniciaOk = false;
    EXPECT_FALSE(configurar("REL"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não conseguiu acessar a impressora!"));
    EXPECT_TRUE(t.Pendente());
    EXPECT_THAT(motor.codigos, IsEmpty());

    motor.iniciaOk = true;
    ASSERT_TRUE(configurar("REL"));
    // 72 - 2 - 1 = 69, cut to 64. The stored row also ends at 64 (66 less nothing), so the port
    // and the model are what tell the two sources apart.
    EXPECT_EQ(motor.linhas, 64);
    EXPECT_EQ(motor.porta, QStringLiteral("LPT2"));
    EXPECT_EQ(motor.modelo, 3);
    EXPECT_TRUE(motor.paisagem);
    EXPECT_EQ(motor.margem, 1);
    // The bold field was left unset, so only the compression and the expanded style are switched
    // on.
    EXPECT_EQ(motor.codigos, (kDesligados + QStringList{"E12+", "X+"}));
    EXPECT_FALSE(t.Pendente());
    // The engine is still told about the stored row of this machine, even though the values came
    // from the temporary settings.
    EXPECT_THAT(motor.configuracao, ElementsAre("KWF", "REL", "CAIXA2"));

    ASSERT_TRUE(configurar("REL"));  // back to the stored row
    EXPECT_EQ(motor.linhas, 64);
    EXPECT_EQ(motor.porta, QStringLiteral("LPTCAIXA2"));
    // The stored row has no orientation, and that counts as portrait. The landscape of the
    // temporary run is undone.
    EXPECT_FALSE(motor.paisagem);
}

TEST_F(ConfiguraImpressao, PreviewNaoFalhaEDestinoPassaAoMotor)
{
    relatorio("REL", "*DEFAULT*", 66, 0, 0);
    ValoresImpressao().PaginasImpressao = "1-3";
    ValoresImpressao().TodasPaginasImpressao = false;
    ValoresImpressao().ArquivoImpressao = "saida.txt";
    ValoresImpressao().ImprimeArquivoSalvo = true;
    // The same failed start that gave an error in the previous test. In preview it is not fatal:
    // the result is true and no message appears.
    motor.iniciaOk = false;
    motor.preview = true;
    EXPECT_TRUE(configurar("REL"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The page range, output file and reprint flag are handed over from the shared print values
    // despite the failed start.
    EXPECT_EQ(motor.paginas, QStringLiteral("1-3"));
    EXPECT_FALSE(motor.todas);
    EXPECT_EQ(motor.arquivo, QStringLiteral("saida.txt"));
    EXPECT_TRUE(motor.reimpressao);
}

TEST_F(ConfiguraImpressao, PreviewFastReportEMarkupana)
{
    relatorio("REL", "*DEFAULT*", 66, 0, 0);
    // Cleared first so that the row with 'S' is the only one read.
    banco.executar(QStringLiteral("DELETE FROM PARAFAT"));
    banco.executar(QStringLiteral("INSERT INTO PARAFAT (USARPREVIEWFASTREPORT) VALUES ('S')"));
    // The preview is refused only when both conditions meet: a value above 20000 and the report
    // MARKUPANA. 20000 itself still passes, and so does 20001 for another report.
    struct { int valor; const char* relatorio; bool fastReport; } casos[] = {
        {0, "", true}, {20000, "MARKUPANA", true}, {20001, "MARKUPANA", false}, {20001, "OUTRO", true},
    };
    for (const auto& caso : casos) {
        ASSERT_TRUE(configurar("REL", caso.valor, QString::fromLatin1(caso.relatorio)));
        // The same engine serves all cases, so the last one also shows that the flag is set back
        // to true after being turned off.
        EXPECT_EQ(motor.fastReport, caso.fastReport) << caso.valor << caso.relatorio;
    }
}

TEST_F(ConfiguraImpressao, DataSetDeOutroTipoESaltoDeLinhas)
{
    // A plain QObject is not one of the supported data set types, so asking it for a parameter
    // must raise an error.
    QObject outro;
    try {
        FParametroRelatorP(QStringLiteral("Sistema"), &outro);
        // Reached only if nothing was thrown. Without it, a routine that silently accepted the
        // object would pass.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("RelatorP pertence a um tipo não suportado."));
    }
    PSaltaLinhas(motor, 3);
    // A negative count skips nothing and does not raise an error, so the total stays at the 3 from
    // the line above.
    PSaltaLinhas(motor, -1);
    EXPECT_EQ(motor.linhasSaltadas, 3);
}

}  // namespace

}  // namespace teste_rotinas_impressao_configura_impressao_test
