// The price formulas of the billing parameters without the window: the
// variable grids, the insertions into the memos, the checks of the samples
// typed on Enter, the tests of the formulas over the samples with the item's
// share of the invoice, and the formulas kept upper-cased in PARAFAT, on a
// real database.
#include "core/db/sql_connection.h"
#include "core/texto/formato_br.h"
#include "params/faturamento/parafat.h"
#include "registers/settings/controles_cd_pa_fa_formulas.h"
#include "registers/settings/formulas_precos.h"
#include "registers/settings/visao_formulas_precos.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_settings_formulas_precos_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;
using G = TFormulasPrecos;

// Stands in for the window: it keeps in memory the texts, grids, cursors, tab and focus that the
// formula engine reads and writes, and tests set or inspect them directly. Grids are stored by row
// and then column, though the interface passes the column first. Row 0 holds the titles; columns
// 0, 1 and 2 hold name, use and sample.
class VisaoFormulasFalsa : public VisaoControlesFalsa<IVisaoFormulasPrecos> {
public:
    VisaoFormulasFalsa() : VisaoControlesFalsa(controlesCdPaFaFormulas::Todos) {}

    // The comma runs the name check first and then returns the value, 0 for a memo whose cursor
    // was never set.
    int PosicaoCursor(const QString& Memo) const override { return Confere(Memo), cursores.value(Memo); }
    void DefinirPosicaoCursor(const QString& Memo, int Posicao) override
    {
        Confere(Memo);
        cursores[Memo] = Posicao;
    }
    void PreencherGrade(const QString& Grade, const QList<QStringList>& Linhas) override
    {
        Confere(Grade);
        grades[Grade] = Linhas;
    }
    // Counts the title row as well.
    int LinhasGrade(const QString& Grade) const override { return Confere(Grade), int(grades.value(Grade).size()); }
    QString Celula(const QString& Grade, int Coluna, int Linha) const override
    {
        Confere(Grade);
        // value() gives an empty text for a row or column that doesn't exist, so a wrong position
        // reads as an empty sample.
        return grades.value(Grade).value(Linha).value(Coluna);
    }
    void DefinirCelula(const QString& Grade, int Coluna, int Linha, const QString& Texto) override
    {
        Confere(Grade);
        // Unlike reading, writing needs a row and column that already exist, because operator[] on
        // the lists doesn't add them.
        grades[Grade][Linha][Coluna] = Texto;
    }
    int ColunaAtual(const QString& Grade) const override { return Confere(Grade), atuais.value(Grade).first; }
    int LinhaAtual(const QString& Grade) const override { return Confere(Grade), atuais.value(Grade).second; }
    void DefinirCelulaAtual(const QString& Grade, int Coluna, int Linha) override
    {
        Confere(Grade);
        atuais[Grade] = {Coluna, Linha};
    }
    void MostrarAba(const QString& Aba) override
    {
        Confere(Aba);
        aba = Aba;
    }

    // The row of a variable in a grid (0 when it is not there).
    int linha(const QString& Grade, const QString& Nome) const
    {
        const auto& g = grades.value(Grade);
        // Starts below the titles, which leaves 0 free to mean not found. The name must match the
        // grid's own case, as in MF_PrecoNf.
        for (int l = 1; l < g.size(); ++l)
            if (g[l][0] == Nome)
                return l;
        return 0;
    }
    // Writes the sample straight into the grid without going through Enter, so none of the
    // engine's checks or formatting run on it. Tests use this to plant values that Enter would
    // refuse. The fatal assertion returns before row 0, the titles, could be overwritten.
    void amostra(const QString& Grade, const QString& Nome, const QString& Valor)
    {
        const int l = linha(Grade, Nome);
        ASSERT_GT(l, 0) << Nome.toStdString();
        grades[Grade][l][2] = Valor;
    }
    // For an unknown name linha gives 0, so this returns the column title "Valor" and not an empty
    // text.
    QString valor(const QString& Grade, const QString& Nome) const { return Celula(Grade, 2, linha(Grade, Nome)); }

    QHash<QString, int> cursores;
    QHash<QString, QList<QStringList>> grades;
    // Column first, row second.
    QHash<QString, QPair<int, int>> atuais;
    QString aba;
};

// Gives each test an engine loaded without stored parameters, working on the fake view and a real
// database connection. Tests act through the engine's handlers and then look at v and dialogos.
class FormulasPrecosTest : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The code that the CST checks find: 60 and 060 are accepted below, while 99 is not.
        banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('060')"_s);
        motor = std::make_unique<TFormulasPrecos>(v, cn.get());
        // With nullptr there are no stored formulas to show, so tests start from empty memos and
        // the initial samples.
        motor->Carregar(nullptr);
    }
    // Types a sample and presses Enter on it.
    void digitar(G::TGrade Grade, const QString& Nome, const QString& Valor)
    {
        // The order matters: the sample is written and its cell made current before Enter, since
        // the engine is told only the grid and has to take the row from the view.
        const QString g = G::NomeGrade(Grade);
        v.amostra(g, Nome, Valor);
        v.DefinirCelulaAtual(g, 2, v.linha(g, Nome));
        motor->GradeEnter(Grade);
    }

    // Declared before motor and therefore destroyed after it, because the engine works on this
    // view.
    VisaoFormulasFalsa v;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TFormulasPrecos> motor;
};

TEST_F(FormulasPrecosTest, GradesListamAsVariaveisDeCadaTesteEmSuaOrdem)
{
    // Each count is one more than the number of variables, because of the titles: 57 rows are 56
    // variables, with MF_CODFILIAL in the last row, 56.
    EXPECT_EQ(v.LinhasGrade(u"gridvar"_s), 57);
    EXPECT_EQ(v.LinhasGrade(u"GridVarPV"_s), 41);
    EXPECT_EQ(v.LinhasGrade(u"GridVarPC_PSI"_s), 58);
    for (const char16_t* g : {u"gridvar", u"GridVarPV", u"GridVarPC_PSI"})
        EXPECT_THAT(v.grades[QString::fromUtf16(g)][0], ElementsAre(u"Variável"_s, u"Utilização"_s, u"Valor"_s));

    // Fixes variables to their row numbers. The order is part of the behaviour, since the filter
    // of typed characters goes by row number.
    struct Caso {
        const char16_t* grade;
        int linha;
        const char16_t* nome;
        const char16_t* utilizacao;
        const char16_t* amostra;
    };
    // Number variables start at 0,00 and text variables start empty.
    const Caso casos[] = {
        {u"gridvar", 1, u"MF_PrecoNf", u"Preço Unitário na NF", u"0,00"},
        {u"gridvar", 11, u"MF_UFFornecedor", u"UF do Fornecedor (MG, DF, SP, RJ, ES, etc)", u""},
        {u"gridvar", 54, u"MF_FRETEPRODUTO", u"Frete do Produto na Nota Fiscal", u"0,00"},
        {u"gridvar", 56, u"MF_CODFILIAL", u"Código Filial", u""},
        {u"GridVarPV", 1, u"MF_PrecoCusto", u"Preço de Custo", u"0,00"},
        {u"GridVarPV", 3, u"MF_Dvv", u"Despesas Variáveis de Venda", u"0,00"},
        {u"GridVarPV", 6, u"MF_AliqICM", u"Alíquota de ICM", u"0,00"},
        {u"GridVarPV", 24, u"MF_IcmSubstit", u"ICM Substituíção", u"0,00"},
        {u"GridVarPV", 40, u"MF_CODFILIAL", u"Código Filial", u""},
        {u"GridVarPC_PSI", 19, u"MF_TIPOFRETECONHEC", u"Frete de Conhecimento (\"C\" para Cif ou \"F\" para Fob)", u""},
        {u"GridVarPC_PSI", 40, u"MF_VALORPIS", u"Valor do PIS calculado para o item da nota de entrada", u"0,00"},
        {u"GridVarPC_PSI", 42, u"MF_VLR_FCP_ST", u"Valor do FCP de Substituição Tributária", u"0,00"},
        {u"GridVarPC_PSI", 57, u"MF_CODFILIAL", u"Código da filial.", u""},
    };
    for (const Caso& c : casos)
        EXPECT_THAT(v.grades[QString::fromUtf16(c.grade)][c.linha],
                    ElementsAre(QString::fromUtf16(c.nome), QString::fromUtf16(c.utilizacao),
                                QString::fromUtf16(c.amostra)))
            << QString::fromUtf16(c.grade).toStdString() << " " << c.linha;
}

TEST_F(FormulasPrecosTest, InsercaoVaiAoCursorDoMemoDoGatilho)
{
    v.DefinirTexto(u"FormulaPC"_s, u"MF_PRECONF 2"_s);
    // MF_PRECONF has 10 characters and the space is the eleventh, so position 11 lies just before
    // the 2. The sign goes in there and the cursor moves past it, to 12.
    v.cursores[u"FormulaPC"_s] = 11;
    motor->SpeedButton11Click(u"*"_s);
    EXPECT_EQ(v.Texto(u"FormulaPC"_s), u"MF_PRECONF *2"_s);
    EXPECT_EQ(v.cursores[u"FormulaPC"_s], 12);
    EXPECT_EQ(v.foco, u"FormulaPC"_s);

    // A double click on a variable's name inserts it; on its sample nothing.
    v.DefinirCelulaAtual(u"GridVarPV"_s, 0, 2);
    // Column 0 of row 2 holds MF_Lucro, which is inserted; the second double click falls on the
    // sample column and must add nothing.
    motor->GridVarPVDblClick();
    v.DefinirCelulaAtual(u"GridVarPV"_s, 2, 3);
    motor->GridVarPVDblClick();
    EXPECT_EQ(v.Texto(u"FormulaPV"_s), u"MF_Lucro"_s);

    // The third grid inserts into the memo that last lost the focus, none
    // before one did; the label goes to the presumed-profit memo only while
    // it has the focus.
    v.DefinirCelulaAtual(u"GridVarPC_PSI"_s, 0, 1);
    motor->GridVarPC_PSIDblClick();
    EXPECT_EQ(v.Texto(u"memFormulaPC_LR"_s), u""_s);
    EXPECT_EQ(v.Texto(u"memFormulaPC_LP"_s), u""_s);
    // Leaving a memo is what makes it the target of the third grid; before this call the double
    // click had nowhere to insert.
    motor->memFormulaPC_LPExit(G::msLucroPresumido);
    motor->GridVarPC_PSIDblClick();
    EXPECT_EQ(v.Texto(u"memFormulaPC_LP"_s), u"MF_PrecoNf"_s);
    v.foco = u"PrecoCusto"_s;
    // With the focus elsewhere the label writes to the LR memo, even though LP was the last one
    // left. It goes by the focus and not by the memo the grid remembers.
    motor->lblInfo2Click();
    EXPECT_EQ(v.Texto(u"memFormulaPC_LR"_s), u"MF_PercRateio"_s);
    v.foco = u"memFormulaPC_LP"_s;
    motor->lblInfo2Click();
    // The cursor stood after the first name, so the second follows it with no separator: insertion
    // adds no operator or space.
    EXPECT_EQ(v.Texto(u"memFormulaPC_LP"_s), u"MF_PrecoNfMF_PercRateio"_s);
}

TEST_F(FormulasPrecosTest, EnterConfereAAmostraDaLinha)
{
    // One sample typed into one row: fica is what the cell holds afterwards, and mensagem and tipo
    // are what the user is told.
    struct Caso {
        G::TGrade grade;
        const char16_t* nome;
        const char16_t* digitado;
        const char16_t* fica;
        QString mensagem;  // empty: accepted silently
        TipoMensagem tipo;
        int proxima;  // rows the cursor moves
    };
    const QString sn = u"Valor inválido.\rInforme \"S\" ou \"N\" para este campo!"_s;
    const QString regime = u"Valor inválido.\rPara regime tributário informe S (Optante pelo simples) ou R (Lucro "
                           u"real) ou P (Lucro presumido)."_s;
    const QString numero = u"Valor inválido.\rInforme um valor numérico válido para este campo!"_s;
    const auto I = TipoMensagem::Informacao;
    const auto A = TipoMensagem::Alerta;
    // A refused text sample is emptied and a refused number goes back to 0,00, with the cursor
    // staying on the row. Accepted letters are upper-cased and accepted numbers formatted, so
    // 1234,5 becomes 1.234,50. MF_TipoFisc takes S or N in the cost grid but 1, 2 or 3 in the
    // third one, so each grid has its own rules for the same name. CST 60 is found as the
    // registered 060 but stays as typed.
    const Caso casos[] = {
        {G::gCusto, u"MF_REGIMETRIBUTARIO", u"r", u"R", QString(), I, 1},
        {G::gCusto, u"MF_REGIMETRIBUTARIO", u"X", u"", regime, I, 0},
        {G::gCusto, u"MF_TipoFisc", u"n", u"N", QString(), I, 1},
        {G::gCusto, u"MF_TipoFisc", u"1", u"", sn, I, 0},
        {G::gCusto, u"MF_UFFornecedor", u"mg", u"MG", QString(), I, 1},
        {G::gCusto, u"MF_UFFornecedor", u"XX", u"", u"Sigla do estado incorreta."_s, I, 0},
        {G::gCusto, u"MF_CST", u"60", u"60", QString(), I, 0},
        {G::gCusto, u"MF_CST", u"99", u"", u"Código CST não cadastrado."_s, A, 0},
        {G::gCusto, u"MF_CifFob_CTE", u"4", u"",
         u"Valor inválido.\rPara CIF informe 0 (Remetente) ou 1 (Expedidor), e para FOB informe 2 (Recebedor) ou 3 "
         u"(Destinatário)."_s,
         I, 0},
        {G::gCusto, u"MF_PrecoNf", u"1.234,56", u"1.234,56", QString(), I, 0},
        {G::gCusto, u"MF_PrecoNf", u"1234,5", u"1.234,50", QString(), I, 0},
        {G::gCusto, u"MF_PrecoNf", u"abc", u"0,00", numero, I, 0},
        {G::gCusto, u"MF_PrecoNf", u"", u"0,00", QString(), I, 0},
        {G::gVenda, u"MF_TIPOFRETECONHEC", u"c", u"C", QString(), I, 0},
        {G::gVenda, u"MF_REGIMETRIBUTARIO", u"p", u"P", QString(), I, 1},
        {G::gSemImposto, u"MF_TipoFisc", u"2", u"2", QString(), I, 1},
        {G::gSemImposto, u"MF_TipoFisc", u"S", u"",
         u"Valor inválido.\rInforme \"1\", \"2\" ou \"3\" para este campo!"_s, I, 0},
        {G::gSemImposto, u"MF_UFFornecedor", u"ZZ", u"", u"Estado inválido."_s, I, 0},
        {G::gSemImposto, u"MF_PrecoNf", u"7", u"7,00", QString(), I, 1},
    };
    for (const Caso& c : casos) {
        // The cases share one view and one engine, so the messages are cleared for each; otherwise
        // the count of 1 below would include earlier ones.
        dialogos.limpar();
        const QString g = G::NomeGrade(c.grade);
        // Taken before Enter, which may move the current row; the last check adds proxima to it.
        const int linha = v.linha(g, QString::fromUtf16(c.nome));
        digitar(c.grade, QString::fromUtf16(c.nome), QString::fromUtf16(c.digitado));
        const std::string rotulo = QString::fromUtf16(c.nome).toStdString() + " " + QString::fromUtf16(c.digitado).toStdString();
        EXPECT_EQ(v.valor(g, QString::fromUtf16(c.nome)), QString::fromUtf16(c.fica)) << rotulo;
        if (!c.mensagem.isEmpty()) {
            // Fatal, because the next lines read the first message.
            ASSERT_EQ(dialogos.mensagens().size(), 1) << rotulo;
            EXPECT_EQ(dialogos.mensagens()[0].texto, c.mensagem) << rotulo;
            EXPECT_EQ(dialogos.mensagens()[0].tipo, c.tipo) << rotulo;
            // After a refusal the focus is back on the grid, so the user can type the sample
            // again.
            EXPECT_EQ(v.foco, g) << rotulo;
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty()) << rotulo;
        }
        EXPECT_EQ(v.LinhaAtual(g), linha + c.proxima) << rotulo;
    }
}

// The filter takes a grid, a row number and a character and needs no engine. Row 1 of the cost
// grid is a price, so it takes a comma but no letter. Rows 56 and 40 are MF_CODFILIAL in their
// grids and refuse letters, while the rows just above them take them. The third grid lets a letter
// through even on its price row. Adding or moving a variable shifts these numbers.
TEST_F(FormulasPrecosTest, CaracteresFiltradosPorLinha)
{
    EXPECT_TRUE(G::AceitaCaractere(G::gCusto, 55, u'r'));
    EXPECT_FALSE(G::AceitaCaractere(G::gCusto, 1, u'r'));
    EXPECT_FALSE(G::AceitaCaractere(G::gCusto, 56, u'A'));
    EXPECT_TRUE(G::AceitaCaractere(G::gCusto, 1, u','));
    EXPECT_FALSE(G::AceitaCaractere(G::gVenda, 40, u'A'));
    EXPECT_TRUE(G::AceitaCaractere(G::gVenda, 39, u'A'));
    EXPECT_TRUE(G::AceitaCaractere(G::gSemImposto, 1, u'x'));
}

// The samples of a share case, the rest left at 0,00.
struct CasoRateio {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* nome;
    bool semDeduzirIPI;
    QList<QPair<QString, QString>> amostras;
    // The expected share as a fraction: 0.2 is a fifth of the invoice.
    double rateio;
};

// Runs the same cost calculation once for each CasoRateio, on a fresh engine and view each time.
class RateioCustoTest : public FormulasPrecosTest, public ::testing::WithParamInterface<CasoRateio> {};

TEST_P(RateioCustoTest, ParticipacaoDoItemNaNota)
{
    const CasoRateio& c = GetParam();
    // SetUp has already built the engine, so the setting takes effect only if it is read at the
    // click and not at construction.
    if (c.semDeduzirIPI)
        banco.pasta().escrever(u"MovantaInstalacao.ini"_s, u"[Instalacao]\nRateioCustoSemDeduzirIPI=S\n"_s);
    for (const auto& [nome, valor] : c.amostras)
        v.amostra(u"gridvar"_s, nome, valor);
    // The factor keeps more digits of the share in a result of two decimals: 20/110 shows as 18,18
    // and not as 0,18.
    v.DefinirTexto(u"FormulaPC"_s, u"MF_PercRateio * 100"_s);
    motor->BtCalcClick();
    EXPECT_DOUBLE_EQ(motor->PercRateio(), c.rateio);
    EXPECT_EQ(v.Texto(u"PrecoCusto"_s), formatoBR::numero(c.rateio * 100, 2));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The item is worth 10 x 2 = 20. With the IPI taken off, the base is 110 - 10 = 100 and the share
// 0.2; otherwise the base stays 110 and the share is 20/110.
const QList<QPair<QString, QString>> kRateioItem = {{u"MF_PrecoNf"_s, u"10,00"_s},
                                                    {u"MF_QtdUnidSaida"_s, u"2,00"_s},
                                                    {u"MF_TotalNf"_s, u"110,00"_s},
                                                    {u"MF_TotalIPI"_s, u"10,00"_s}};

// The last two cases both end with a zero base but differ in the result. A total of 10 that is all
// IPI leaves 10 - 10 = 0 and gives the item the whole share, 1. An invoice with no total at all
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, RateioCustoTest,
    ::testing::Values(CasoRateio{"deduzindoIPI", false, kRateioItem, 0.2},
                      CasoRateio{"semDeduzirIPI", true, kRateioItem, 20.0 / 110.0},
                      CasoRateio{"notaSoDeIPI", false, {{u"MF_TotalNf"_s, u"10,00"_s}, {u"MF_TotalIPI"_s, u"10,00"_s}}, 1},
                      CasoRateio{"baseZero", false, {{u"MF_PrecoNf"_s, u"10,00"_s}}, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(FormulasPrecosTest, CadaTesteCalculaSuaFormulaSobreAsAmostras)
{
    // The same four samples go into each grid, because each test reads only its own.
    for (const char16_t* g : {u"gridvar", u"GridVarPV", u"GridVarPC_PSI"}) {
        v.amostra(QString::fromUtf16(g), u"MF_PrecoNf"_s, u"10,00"_s);
        v.amostra(QString::fromUtf16(g), u"MF_AliqIPI"_s, u"5,00"_s);
        v.amostra(QString::fromUtf16(g), u"MF_TotalNf"_s, u"21,00"_s);
        v.amostra(QString::fromUtf16(g), u"MF_QtdUnidSaida"_s, u"2,00"_s);
    }
    // 10 x (1 + 5 / 100) = 10.50. The names are in upper case here and mixed in the grid, so the
    // lookup must ignore case.
    const QString f = u"MF_PRECONF * (1 + MF_ALIQIPI / 100)"_s;
    v.DefinirTexto(u"FormulaPC"_s, f);
    // MF_ALIQICMFRETENF is still 0,00, so the sum shows the share alone. Here the share includes
    // the IPI, unlike in the cost test.
    v.DefinirTexto(u"FormulaPV"_s, u"MF_PercRateio + MF_ALIQICMFRETENF"_s);
    v.DefinirTexto(u"memFormulaPC_LR"_s, f);
    v.DefinirTexto(u"memFormulaPC_LP"_s, u"IF(MF_TipoFisc = '', 1, 2)"_s);
    motor->BtCalcClick();
    motor->BtCalcSugestaoClick();
    motor->btnCalcLucroRealClick();
    motor->btnCalcLucroPresumidoClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(v.Texto(u"PrecoCusto"_s), u"10,50"_s);
    // 10 x 2 x 1,05 / 21
    EXPECT_EQ(v.Texto(u"Sugestao"_s), u"1,00"_s);
    EXPECT_EQ(v.Texto(u"edtSugestPrecoLR"_s), u"10,50"_s);
    // An empty text sample reaches the formula as an empty text.
    EXPECT_EQ(v.Texto(u"edtSugestPrecoLP"_s), u"1,00"_s);
}

// MF_DescPercItem is not accepted as a variable by these tests, so each calculation returns 0,
// tells the user and brings its own tab forward. The sale-price message adds the evaluator's
// reason; the other two give just the general text.
TEST_F(FormulasPrecosTest, FormulaComVariavelRecusadaFalhaEmCadaTeste)
{
    const QString erroCusto = u"Ocorreu um erro na fórmula do cálculo do preço de custo. \rFavor avaliar a composição "
                              u"das variáveis com os operadores."_s;
    v.DefinirTexto(u"FormulaPC"_s, u"MF_DescPercItem"_s);
    v.DefinirTexto(u"FormulaPV"_s, u"MF_DescPercItem"_s);
    v.DefinirTexto(u"memFormulaPC_LR"_s, u"MF_DescPercItem"_s);
    // Called directly and not through the button, to see the value returned.
    EXPECT_EQ(motor->FCalculaFormulaPC(), 0);
    EXPECT_EQ(v.aba, u"FormPC"_s);
    EXPECT_EQ(motor->FCalculaFormulaPV(), 0);
    EXPECT_EQ(motor->FCalculaFormulaPSI(G::msLucroReal), 0);
    EXPECT_EQ(v.aba, u"FormPSI"_s);
    EXPECT_EQ(v.foco, u"memFormulaPC_LR"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(erroCusto,
                            u"Ocorreu um erro na fórmula do cálculo do preço de venda.\rMotivo: Unknown Identifier "
                            u"MF_DESCPERCITEM"_s,
                            erroCusto));

    // The supplier's state is no variable of the sale-price test; a
    // variable takes no parameters.
    dialogos.limpar();
    // The name is valid in the cost grid, but each test knows its own set of variables. The
    // evaluator's messages quote names in upper case whatever was typed.
    v.DefinirTexto(u"FormulaPV"_s, u"MF_UFFornecedor"_s);
    motor->FCalculaFormulaPV();
    v.DefinirTexto(u"FormulaPV"_s, u"MF_Lucro(1)"_s);
    motor->FCalculaFormulaPV();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Ocorreu um erro na fórmula do cálculo do preço de venda.\rMotivo: Unknown Identifier "
                            u"MF_UFFORNECEDOR"_s,
                            u"Ocorreu um erro na fórmula do cálculo do preço de venda.\rMotivo: Identifier MF_LUCRO "
                            u"does not require parameters"_s));
}

// Two samples are left empty. Each click fills the first empty one with 0,00, puts the cursor on
// its row and stops without calculating. So the first click ends on row 2, MF_AliqIPI, the second
// fills MF_DescVlr, and the third finds nothing empty and calculates 0 + 1.
TEST_F(FormulasPrecosTest, CalculaPreencheAsAmostrasVaziasUmaPorVez)
{
    v.DefinirTexto(u"FormulaPC"_s, u"MF_PrecoNf + 1"_s);
    v.amostra(u"gridvar"_s, u"MF_AliqIPI"_s, u""_s);
    v.amostra(u"gridvar"_s, u"MF_DescVlr"_s, u""_s);
    motor->BtCalcClick();
    EXPECT_EQ(v.valor(u"gridvar"_s, u"MF_AliqIPI"_s), u"0,00"_s);
    EXPECT_EQ(v.valor(u"gridvar"_s, u"MF_DescVlr"_s), u""_s);
    EXPECT_EQ(v.LinhaAtual(u"gridvar"_s), 2);
    motor->BtCalcClick();
    EXPECT_EQ(v.valor(u"gridvar"_s, u"MF_DescVlr"_s), u"0,00"_s);
    // Still empty after two clicks: no result is written while a sample had to be filled in.
    EXPECT_EQ(v.Texto(u"PrecoCusto"_s), u""_s);
    motor->BtCalcClick();
    EXPECT_EQ(v.Texto(u"PrecoCusto"_s), u"1,00"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(FormulasPrecosTest, FalhasDoCalculo)
{
    // An empty formula is asked for and gives 0.
    v.DefinirTexto(u"Sugestao"_s, u"9,99"_s);
    // The formula is empty, so the old 9,99 must give way to 0,00 and the user is taken to the
    // memo to fill in.
    motor->BtCalcSugestaoClick();
    EXPECT_EQ(v.Texto(u"Sugestao"_s), u"0,00"_s);
    EXPECT_EQ(v.aba, u"FormPV"_s);
    EXPECT_EQ(v.foco, u"FormulaPV"_s);
    // A division by zero while evaluating gives 0 without a message.
    v.DefinirTexto(u"FormulaPC"_s, u"1 / MF_TotalNf"_s);
    // MF_TotalNf is still 0,00, which makes this a division by zero.
    motor->BtCalcClick();
    EXPECT_EQ(v.Texto(u"PrecoCusto"_s), u"0,00"_s);
    // A sample that is no number, a truth value and, in the sale-price test,
    // a positive IPI over a zero base end the click with the error and leave
    // the result as it was.
    v.amostra(u"gridvar"_s, u"MF_PrecoNf"_s, u"x"_s);
    motor->BtCalcClick();
    // Put back to a number, so that the next error can come only from the truth value in the
    // formula.
    v.amostra(u"gridvar"_s, u"MF_PrecoNf"_s, u"1,00"_s);
    v.DefinirTexto(u"FormulaPC"_s, u"1 = 1"_s);
    motor->BtCalcClick();
    // MF_TotalNf is 0,00 in this grid too, so the share has a positive IPI and nothing to divide
    // by.
    v.amostra(u"GridVarPV"_s, u"MF_AliqIPI"_s, u"5,00"_s);
    v.DefinirTexto(u"FormulaPV"_s, u"MF_PercRateio"_s);
    motor->BtCalcSugestaoClick();
    EXPECT_EQ(v.Texto(u"PrecoCusto"_s), u"0,00"_s);
    EXPECT_EQ(v.Texto(u"Sugestao"_s), u"0,00"_s);
    // One request for the missing formula and three errors; the division by zero must not add a
    // fifth.
    ASSERT_EQ(dialogos.mensagens().size(), 4);
    EXPECT_EQ(dialogos.mensagens()[0].texto, u"Informe a fórmula do preço de sugestão."_s);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(dialogos.mensagens()[i].tipo, TipoMensagem::Erro) << i;
}

TEST_F(FormulasPrecosTest, FormulasGravadasEmMaiusculasNaTransacaoDoChamador)
{
    v.DefinirTexto(u"FormulaPC"_s, u"mf_preconf * 2"_s);
    v.DefinirTexto(u"FormulaPV"_s, u"if(mf_uffornecedor = 'mg', 1, 2)"_s);
    v.DefinirTexto(u"memFormulaPC_LR"_s, u"mf_preconf"_s);
    v.DefinirTexto(u"memFormulaPC_LP"_s, u"mf_aliqipi"_s);
    // Gravar works inside the transaction its caller opened, so the formulas are kept or dropped
    // together with whatever else the caller saves.
    cn->ExecutarEmTransacao([&] { motor->Gravar(cn.get()); });
    EXPECT_EQ(banco.valor(u"SELECT FORMULAPC FROM PARAFAT"_s).toString(), u"MF_PRECONF * 2"_s);
    // Quoted text is upper-cased with the rest, 'mg' becoming 'MG', so a formula can't keep a
    // lower-case text once saved.
    EXPECT_EQ(banco.valor(u"SELECT FORMULAPV FROM PARAFAT"_s).toString(), u"IF(MF_UFFORNECEDOR = 'MG', 1, 2)"_s);

    // Loading shows the stored formulas and the sale formula's counter.
    std::unique_ptr<TParafat> parafat = TParafatDao(cn.get()).Busca();
    ASSERT_TRUE(parafat);
    // A second view and engine, so the texts below can come only from the database and not from
    // what was typed in v.
    VisaoFormulasFalsa outra;
    TFormulasPrecos carregadas(outra, cn.get());
    carregadas.Carregar(parafat.get());
    EXPECT_EQ(outra.Texto(u"memFormulaPC_LR"_s), u"MF_PRECONF"_s);
    EXPECT_EQ(outra.Texto(u"memFormulaPC_LP"_s), u"MF_ALIQIPI"_s);
    // The stored sale formula has 32 characters, and 500 - 32 = 468.
    EXPECT_EQ(outra.Texto(u"ContadorRegressivoPV"_s), u"Restam 468 caracteres"_s);

    // A rolled-back save keeps nothing.
    v.DefinirTexto(u"FormulaPC"_s, u"1"_s);
    // The exception comes after Gravar has written. It must pass through ExecutarEmTransacao to
    // the caller, and the formula saved earlier must still be in the table.
    EXPECT_ANY_THROW(cn->ExecutarEmTransacao([&] {
        motor->Gravar(cn.get());
        throw std::runtime_error("falha");
    }));
    EXPECT_EQ(banco.valor(u"SELECT FORMULAPC FROM PARAFAT"_s).toString(), u"MF_PRECONF * 2"_s);
}

TEST_F(FormulasPrecosTest, VerificacoesAuxiliares)
{
    // A blank code counts as existing, so leaving the CST empty is no error.
    EXPECT_TRUE(motor->FExisteCST(u" "_s));
    EXPECT_TRUE(motor->FExisteCST(u"060"_s));
    EXPECT_FALSE(motor->FExisteCSOSN(u"101"_s));
    EXPECT_TRUE(G::FUFValida(u"TO"_s));
    // The state must already be in upper case; on Enter a typed mg is accepted and becomes MG.
    EXPECT_FALSE(G::FUFValida(u"to"_s));
    v.DefinirTexto(u"FormulaPC"_s, u"MF_PRECONF"_s);
    EXPECT_TRUE(motor->FFormulaSemVariavelICMS());
    v.DefinirTexto(u"FormulaPC"_s, u"MF_PRECONF * MF_BaseICMProd"_s);
    // False means that the formula uses an ICMS variable. The search respects case: MF_BaseICMProd
    // is found, while the same name in lower case, below, is not.
    EXPECT_FALSE(motor->FFormulaSemVariavelICMS());
    v.DefinirTexto(u"FormulaPC"_s, u"mf_baseicmprod"_s);
    EXPECT_TRUE(motor->FFormulaSemVariavelICMS());
}

// Check boxes are read and written as the texts S and N. An option that excludes another both
// unticks it and disables it, so the two can't stay on together.
TEST_F(FormulasPrecosTest, ChavesDasMesmasConfiguracoes)
{
    v.DefinirTexto(u"chkCalcPcoMarkup"_s, u"S"_s);
    v.DefinirTexto(u"chkCalculaLucroAlterarSugestao"_s, u"S"_s);
    // Calculating by markup turns the profit option off and enables the markup button; unticking
    // it, below, reverses which of the two is enabled.
    motor->chkCalcPcoMarkupClick();
    EXPECT_EQ(v.Texto(u"chkCalculaLucroAlterarSugestao"_s), u"N"_s);
    EXPECT_FALSE(v.Habilitado(u"chkCalculaLucroAlterarSugestao"_s));
    EXPECT_TRUE(v.Habilitado(u"btnFormulaMarkup"_s));
    v.DefinirTexto(u"chkCalcPcoMarkup"_s, u"N"_s);
    motor->chkCalcPcoMarkupClick();
    EXPECT_TRUE(v.Habilitado(u"chkCalculaLucroAlterarSugestao"_s));
    EXPECT_FALSE(v.Habilitado(u"btnFormulaMarkup"_s));

    // The choice is recognised by its text, so this must match the item word for word. When the
    // sale price is never updated, the profit-only option has no use and is turned off.
    v.DefinirTexto(u"AtualizarPV"_s, u"Nunca é atualizado"_s);
    v.DefinirTexto(u"cbApenasLucro"_s, u"S"_s);
    motor->AtualizarPVClick();
    EXPECT_EQ(v.Texto(u"cbApenasLucro"_s), u"N"_s);
    EXPECT_FALSE(v.Habilitado(u"cbApenasLucro"_s));

    // One above the limit: the value is brought down to 6 and the user is told, rather than being
    // left with a refused entry.
    v.DefinirTexto(u"Decimaisprecocusto"_s, u"7"_s);
    motor->DecimaisprecocustoChange();
    EXPECT_EQ(v.Texto(u"Decimaisprecocusto"_s), u"6"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Número de casas decimais não pode ser superior a 6."_s));
}

}  // namespace teste_registers_settings_formulas_precos_test
