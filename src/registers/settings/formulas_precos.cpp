/*
 * Fills, checks and evaluates the price formulas of the settings form and keeps some related
 * switches consistent. One constant table describes the variables and their rows in three grids,
 * while the sample values stay in the view. A test first looks for an empty numeric cell; finding
 * none, it reads the samples into two shared maps, works out MF_PERCRATEIO if the formula names
 * it, builds an expression tree and shows the value. Carregar has to come first, as it fills the
 * grids and loads the code lists the cell checks consult. Gravar hands over only the formula
 * texts.
 */
#include "registers/settings/formulas_precos.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/texto/avaliador_formula.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "registers/settings/consultas_parametros_formulas.h"
#include "registers/settings/visao_formulas_precos.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One variable of the formulas: its meaning in each grid where the cost
// grid's text differs, and its row in each grid (0: not listed there).
struct TFormulasLinha {
    const char16_t* nome;
    const char16_t* utilizacao;
    const char16_t* utilizacaoVenda;      // nullptr: as in the cost grid
    const char16_t* utilizacaoSemImposto; // nullptr: as in the cost grid
    // Text samples start empty and enter the formula as string literals; the others start at 0,00
    // and enter as numbers.
    bool texto;
    // Rows count from 1 because row 0 of a grid holds the headings. MF_IcmSubstItem with {9, 31,
    // 9} sits on row 9 of the cost and third grids and on row 31 of the sale grid.
    std::array<int, 3> linhas;  // cost, sale, third grid
};

// The order of the entries is free, since the row numbers place them. Within each grid the rows
// must run from 1 without gaps or repeats: a gap would leave a nameless variable in the list, and
// a repeat would overwrite the earlier one. AceitaCaractere names some rows by number, so moving a
// row may mean changing it there too.
constexpr TFormulasLinha kFormulasLinhas[] = {
    {u"MF_PrecoNf", u"Preço Unitário na NF", nullptr, nullptr, false, {1, 4, 1}},
    {u"MF_AliqIPI", u"Alíquota de IPI", nullptr, nullptr, false, {2, 5, 2}},
    {u"MF_AliqICM", u"Alíquota de ICM da NF de Compra", u"Alíquota de ICM", nullptr, false, {3, 6, 3}},
    {u"MF_BaseICM", u"Base de Cálculo do ICM da NF de Compra", u"Base de Cálculo do ICM", nullptr, false, {4, 7, 4}},
    {u"MF_DescVlr", u"Desconto em Valor do Item", nullptr, nullptr, false, {5, 8, 5}},
    {u"MF_DescPercItem", u"Desconto em % Item (desativado)", nullptr, nullptr, false, {6, 9, 6}},
    {u"MF_TipoFisc", u"Tipo Fiscal", nullptr, nullptr, true, {7, 10, 7}},
    {u"MF_QtdUnidSaida", u"Quantidade", nullptr, nullptr, false, {8, 11, 8}},
    {u"MF_IcmSubstItem", u"Valor ST do Item", nullptr, nullptr, false, {9, 31, 9}},
    {u"MF_ProdutoSTEntrada", u"Indica se o produto é ST na entrada (S ou N)", nullptr, nullptr, true, {10, 33, 10}},
    {u"MF_UFFornecedor", u"UF do Fornecedor (MG, DF, SP, RJ, ES, etc)", nullptr, nullptr, true, {11, 0, 11}},
    {u"MF_TotalNf", u"Total da Nota Fiscal", nullptr, nullptr, false, {12, 12, 12}},
    {u"MF_DescPerc", u"Desconto em Percentual", nullptr, nullptr, false, {13, 13, 13}},
    {u"MF_TotalIPI", u"Total de IPI", nullptr, nullptr, false, {14, 14, 14}},
    {u"MF_Encargos", u"Total de Encargos", nullptr, nullptr, false, {15, 15, 15}},
    {u"MF_EncNaoTribut", u"Total de Encargos Não Tributáveis", nullptr, nullptr, false, {16, 16, 16}},
    {u"MF_IPIEncargos", u"Total de IPI Sobre Encargos", nullptr, nullptr, false, {17, 17, 17}},
    {u"MF_FreteNf", u"Frete Na Nota Fiscal", nullptr, nullptr, false, {18, 18, 18}},
    {u"MF_TIPOFRETECONHEC", u"Frete de Conhecimento Cif ou Fob", nullptr,
     u"Frete de Conhecimento (\"C\" para Cif ou \"F\" para Fob)", true, {19, 19, 19}},
    {u"MF_FreteConhec", u"Frete de Conhecimento", nullptr, nullptr, false, {20, 20, 20}},
    {u"MF_DescVlrNf", u"Desconto Em Valor da Nf", nullptr, nullptr, false, {21, 21, 21}},
    {u"MF_DescBoleta", u"Desconto Obtido no Boleto", nullptr, nullptr, false, {22, 22, 22}},
    {u"MF_TotalICM", u"Total de ICMS", u"Total de ICM", nullptr, false, {23, 23, 23}},
    {u"MF_IcmSubstit", u"ICMS Substituíção", u"ICM Substituíção", nullptr, false, {24, 24, 24}},
    {u"MF_AliqICMConhec", u"Aliq. ICMS frete conhecimento", nullptr, nullptr, false, {25, 32, 25}},
    {u"MF_AliqICMProd", u"ICMS Padrão Produto (ao Vender)", u"ICMS Padrão Produto", nullptr, false, {26, 25, 26}},
    {u"MF_BaseICMProd", u"Base ICMS Padrão Produto (ao Vender)", u"Base ICMS Padrão Produto", nullptr, false,
     {27, 26, 27}},
    {u"MF_EncForaNf", u"Encargos fora da nf (não somado ao valor da nf)", nullptr, nullptr, false, {28, 29, 28}},
    {u"MF_Dvv", u"Despesas Variáveis de Venda", nullptr, nullptr, false, {29, 3, 29}},
    {u"MF_IcmSTForaNF", u"Valor ICMS ST Fora NF", nullptr, nullptr, false, {30, 30, 30}},
    {u"MF_AcrescimoCusto", u"Acréscimo Custo", nullptr, nullptr, false, {31, 0, 31}},
    {u"MF_AliqPIS", u"Alíquota de PIS", nullptr, nullptr, false, {32, 0, 32}},
    {u"MF_AliqCOFINS", u"Alíquota de COFINS", nullptr, nullptr, false, {33, 0, 33}},
    {u"MF_FreteIncideICMS", u"Frete incide na base de ICMS e ICMSST (S ou N)", nullptr, nullptr, true, {34, 34, 34}},
    {u"MF_Frete_CTE", u"Valor Frete CT-e do Item (Frete CT-e*MPercRateio)", nullptr, u"Valor de Frete de CT-e do Item",
     false, {35, 0, 35}},
    {u"MF_CifFob_CTE", u"Tipo do Frete CT-e (CIF = 0 ou 1/ FOB = 2 ou 3)", nullptr, nullptr, true, {36, 0, 36}},
    {u"MF_ValorIPI", u"Valor de IPI", nullptr, nullptr, false, {37, 0, 37}},
    {u"MF_VLR_ICMS_DEST", u"Valor do ICMS do Destino(DIFAL)", nullptr, nullptr, false, {38, 35, 38}},
    {u"MF_VLR_ICMS_ORIG", u"Valor do ICMS da origem(DIFAL)", nullptr, nullptr, false, {39, 36, 39}},
    {u"MF_VLR_FCP_ST", u"Valor do FCP de Substituição Tributária", nullptr, nullptr, false, {40, 0, 42}},
    {u"MF_VLR_FCP_ST_FORA", u"Valor do FCP de Substituição Tributária Fora NF", nullptr, nullptr, false, {41, 0, 43}},
    {u"MF_VLR_FCP_DEST", u"Valor do FCP do Destino(DIFAL)", nullptr, nullptr, false, {42, 37, 44}},
    {u"MF_ALIQ_FCP_DEST", u"Alíquota do FCP do Destino(DIFAL)", nullptr, nullptr, false, {43, 38, 45}},
    {u"MF_ALIQICMS_CTE", u"Aliq. ICMS CT-e", nullptr, nullptr, false, {44, 0, 46}},
    {u"MF_VALORST_CTE", u"Valor ST CT-e", nullptr, nullptr, false, {45, 0, 47}},
    {u"MF_GeraCreditoICMS", u"Gera crédito de ICMS (S ou N)", nullptr, nullptr, true, {46, 0, 48}},
    {u"MF_VlrCreditoICMS_SN", u"Valor crédito ICMS Simples Nacional", nullptr, nullptr, false, {47, 0, 49}},
    {u"MF_FRETE_ICMSSTFNF_CTE", u"Valor do ICMS ST Fora NF - Frete CT-e", nullptr, nullptr, false, {48, 0, 50}},
    {u"MF_CST", u"CST", nullptr, nullptr, true, {49, 0, 51}},
    {u"MF_CSOSN", u"CSOSN", nullptr, nullptr, true, {50, 0, 52}},
    {u"MF_VALORICMSOP", u"Valor ICMS da Operação", nullptr, nullptr, false, {51, 0, 53}},
    {u"MF_PERCENTUALDIF", u"Percentual Diferimento", nullptr, nullptr, false, {52, 0, 54}},
    {u"MF_VALORICMSDIF", u"Valor ICMS Diferido", nullptr, nullptr, false, {53, 0, 55}},
    {u"MF_FRETEPRODUTO", u"Frete do Produto na Nota Fiscal", nullptr, nullptr, false, {54, 0, 0}},
    {u"MF_REGIMETRIBUTARIO", u"Reg trib filial (S-Simples / R-L.Real / P-L.Presum)", nullptr, nullptr, true,
     {55, 39, 56}},
    {u"MF_CODFILIAL", u"Código Filial", nullptr, u"Código da filial.", true, {56, 40, 57}},
    {u"MF_PrecoCusto", u"Preço de Custo", nullptr, nullptr, false, {0, 1, 0}},
    {u"MF_Lucro", u"Lucro", nullptr, nullptr, false, {0, 2, 0}},
    {u"MF_Comissao", u"Comissão do Cadastro de Produtos", nullptr, nullptr, false, {0, 27, 0}},
    {u"MF_PrecoMedio", u"Preço Médio do produto", nullptr, nullptr, false, {0, 28, 0}},
    {u"MF_VALORPIS", u"Valor do PIS calculado para o item da nota de entrada", nullptr, nullptr, false, {0, 0, 40}},
    {u"MF_VALORCOFINS", u"Valor do COFINS calculado para o item da nota de entrada", nullptr, nullptr, false,
     {0, 0, 41}},
};

// Put into numeric cells at load, when one is found empty before a test, and after an entry that
// is no number.
const QString kFormulasZero = u"0,00"_s;
// Formulas of all three grids may use this name and the next, though no grid lists them. This one
// takes the factor from calcularRateio, the next one reads as 0.
const QString kFormulasPercRateio = u"MF_PERCRATEIO"_s;
const QString kFormulasAliqIcmFreteNf = u"MF_ALIQICMFRETENF"_s;
// Listed in every grid, taken by no test.
const QString kFormulasDesativada = u"MF_DESCPERCITEM"_s;
constexpr int kFormulasColunaVariavel = 0;
// Column 1, between these two, holds the description of the variable.
constexpr int kFormulasColunaValor = 2;
// FormulaPVChange counts down from this value; it neither cuts nor refuses a longer text.
constexpr int kFormulasLimitePV = 500;

QList<TFormulasPrecos::TVariavel> formulasMontaGrade(int Grade)
{
    QList<TFormulasPrecos::TVariavel> r;
    int maior = 0;
    for (const TFormulasLinha& l : kFormulasLinhas)
        maior = std::max(maior, l.linhas[Grade]);
    // The highest row number is the size of the grid: 56 for cost, 40 for sale and 57 for the
    // third.
    r.resize(maior);
    for (const TFormulasLinha& l : kFormulasLinhas) {
        const int linha = l.linhas[Grade];
        if (linha == 0)
            continue;
        const char16_t* u = l.utilizacao;
        if (Grade == TFormulasPrecos::gVenda && l.utilizacaoVenda)
            u = l.utilizacaoVenda;
        if (Grade == TFormulasPrecos::gSemImposto && l.utilizacaoSemImposto)
            u = l.utilizacaoSemImposto;
        r[linha - 1] = {QString::fromUtf16(l.nome), QString::fromUtf16(u), l.texto};
    }
    return r;
}

// A number sample as the tests and the checks read it: the thousands dots
// dropped, the decimal comma of the pinned locale.
double formulasLeNumero(const QString& Texto)
{
    QString t = Texto;
    // A dot is never a decimal mark here: 1.234,56 becomes 1234,56, and 12.5 is read as 125.
    t.remove(u'.');
    return conversaoTexto::converterReal(t.trimmed());
}

// The comparison is exact, so case counts and callers pass upper-case values. An empty text
// matches none of the lists used below.
bool formulasUmDe(const QString& Valor, std::initializer_list<const char16_t*> Aceitos)
{
    for (const char16_t* a : Aceitos)
        if (Valor == QStringView(a))
            return true;
    return false;
}

const QString kFormulasMsgSN = u"Valor inválido.\rInforme \"S\" ou \"N\" para este campo!"_s;
const QString kFormulasMsgCF = u"Valor inválido.\rInforme \"C\" ou \"F\" para este campo!"_s;
const QString kFormulasMsgCifFob =
    u"Valor inválido.\rPara CIF informe 0 (Remetente) ou 1 (Expedidor), e para FOB informe 2 (Recebedor) ou 3 "
    u"(Destinatário)."_s;
const QString kFormulasMsgRegime =
    u"Valor inválido.\rPara regime tributário informe S (Optante pelo simples) ou R (Lucro real) ou P (Lucro "
    u"presumido)."_s;
const QString kFormulasMsgNumero = u"Valor inválido.\rInforme um valor numérico válido para este campo!"_s;
const QString kFormulasMsgErroCusto =
    u"Ocorreu um erro na fórmula do cálculo do preço de custo. \rFavor avaliar a composição das variáveis com os "
    u"operadores."_s;

}  // namespace

const QList<TFormulasPrecos::TVariavel>& TFormulasPrecos::Variaveis(TGrade Grade)
{
    // Built once, on the first call, and handed out by reference. The grade is the index here and
    // in linhas, so the enum values have to follow the order cost, sale, third.
    static const QList<TVariavel> grades[3] = {formulasMontaGrade(gCusto), formulasMontaGrade(gVenda),
                                               formulasMontaGrade(gSemImposto)};
    return grades[Grade];
}

QString TFormulasPrecos::NomeGrade(TGrade Grade)
{
    switch (Grade) {
    case gCusto:
        return u"gridvar"_s;
    case gVenda:
        return u"GridVarPV"_s;
    case gSemImposto:
        break;
    }
    return u"GridVarPC_PSI"_s;
}

TFormulasPrecos::TFormulasPrecos(IVisaoFormulasPrecos& Visao, TSQLConnection* Conexao)
    : v_(Visao), conexao_(Conexao)
{
}

// --- Load and save ---

void TFormulasPrecos::Carregar(const TParafat* Parafat)
{
    PCarregaVariaveisPC();
    PCarregaVariaveisPV();
    PCarregaVariaveisPSI();
    // Without a parameter record the four memos are emptied.
    v_.DefinirTexto(u"FormulaPC"_s, Parafat ? Parafat->GetFormulapc() : QString());
    v_.DefinirTexto(u"FormulaPV"_s, Parafat ? Parafat->GetFormulapv() : QString());
    v_.DefinirTexto(u"memFormulaPC_LR"_s, Parafat ? Parafat->GetPrecoCustoLucroReal() : QString());
    v_.DefinirTexto(u"memFormulaPC_LP"_s, Parafat ? Parafat->GetPrecoCustoLucroPresumido() : QString());
    // Called directly so that the counter fits the text just loaded, whether or not the view
    // reports the change.
    FormulaPVChange();
    // Until a memo is recorded again, a double click in the third grid inserts nothing.
    memoSemImposto_ = msNenhum;
    try {
        // The lists are read last, so a database failure still leaves grids and memos filled.
        // listasAbertas_ is set only after both queries succeed; while it is false, the code
        // checks accept any code.
        cst_ = TConsultasParametrosFormulas::CodigosCST(conexao_);
        csosn_ = TConsultasParametrosFormulas::CodigosCSOSN(conexao_);
    } catch (const std::exception& e) {
        const auto* m = dynamic_cast<const EMovanta*>(&e);
        // The class name follows the message on a second line; an exception that is not an
        // EMovanta is named plain Exception.
        throw Exception(MensagemDe(e) + u'\r' + QString::fromLatin1(m ? m->ClassName() : "Exception"));
    }
    listasAbertas_ = true;
}

void TFormulasPrecos::PCarregaVariaveisPC() { carregarGrade(gCusto); }
void TFormulasPrecos::PCarregaVariaveisPV() { carregarGrade(gVenda); }
void TFormulasPrecos::PCarregaVariaveisPSI() { carregarGrade(gSemImposto); }

void TFormulasPrecos::carregarGrade(TGrade Grade)
{
    QList<QStringList> linhas;
    // This heading takes row 0, which is why the other methods read variable i of the list from
    // grid row i + 1.
    linhas << QStringList{u"Variável"_s, u"Utilização"_s, u"Valor"_s};
    for (const TVariavel& var : Variaveis(Grade))
        linhas << QStringList{var.Nome, var.Utilizacao, var.Texto ? QString() : kFormulasZero};
    v_.PreencherGrade(NomeGrade(Grade), linhas);
}

void TFormulasPrecos::Gravar(TCustomConnection* Conexao)
{
    // The parameter object is created on the engine's own connection, while the write receives the
    // caller's. The formulas are saved in upper case, any text constants inside them included; the
    // variable names still match, because avaliar compares them in upper case.
    TParametrosBO::NovaInstancia(conexao_)->GravaFormulasPrecos(
        Conexao, v_.Texto(u"FormulaPC"_s).toUpper(), v_.Texto(u"FormulaPV"_s).toUpper(),
        v_.Texto(u"memFormulaPC_LR"_s).toUpper(), v_.Texto(u"memFormulaPC_LP"_s).toUpper());
}

// --- Memos ---

void TFormulasPrecos::FormulaPVChange()
{
    // Goes below zero past the limit: 120 characters leave 380, and 510 leave -10.
    const auto restam = kFormulasLimitePV - v_.Texto(u"FormulaPV"_s).size();
    v_.DefinirTexto(u"ContadorRegressivoPV"_s, u"Restam "_s + QString::number(restam) + u" caracteres"_s);
}

// --- Insertion ---

void TFormulasPrecos::InserirNaFormula(const QString& Memo, const QString& Texto)
{
    const QString atual = v_.Texto(Memo);
    // The reported position is held within the text before it is used to split it. With A+B and
    // the cursor at 2, inserting X* gives A+X*B and puts the cursor at 4, right behind the
    // insertion.
    const int pos = std::clamp(v_.PosicaoCursor(Memo), 0, static_cast<int>(atual.size()));
    v_.DefinirTexto(Memo, atual.left(pos) + Texto + atual.mid(pos));
    v_.DefinirPosicaoCursor(Memo, pos + static_cast<int>(Texto.size()));
    v_.Focar(Memo);
}

void TFormulasPrecos::Label32Click() { InserirNaFormula(u"FormulaPC"_s, u"MF_PercRateio"_s); }
void TFormulasPrecos::Label34Click() { InserirNaFormula(u"FormulaPV"_s, u"MF_PercRateio"_s); }

void TFormulasPrecos::lblInfo2Click()
{
    // Goes by the memo focused at this moment, not by memoSemImposto_ as the double click does.
    // With the focus anywhere else, the text goes to memFormulaPC_LR.
    const QString memo = v_.Focado() == u"memFormulaPC_LP" ? u"memFormulaPC_LP"_s : u"memFormulaPC_LR"_s;
    InserirNaFormula(memo, u"MF_PercRateio"_s);
}

void TFormulasPrecos::duploClique(TGrade Grade)
{
    const QString grade = NomeGrade(Grade);
    // Only a double click on a variable's name inserts it; in the other columns nothing happens.
    if (v_.ColunaAtual(grade) != kFormulasColunaVariavel)
        return;
    QString memo;
    switch (Grade) {
    case gCusto:
        memo = u"FormulaPC"_s;
        break;
    case gVenda:
        memo = u"FormulaPV"_s;
        break;
    case gSemImposto:
        // This grid serves two memos, so the target is the one recorded in memoSemImposto_; with
        // none recorded there is no place to insert into.
        if (memoSemImposto_ == msNenhum)
            return;
        memo = memoSemImposto_ == msLucroReal ? u"memFormulaPC_LR"_s : u"memFormulaPC_LP"_s;
        break;
    }
    InserirNaFormula(memo, v_.Celula(grade, kFormulasColunaVariavel, v_.LinhaAtual(grade)));
}

// --- Grid editing ---

bool TFormulasPrecos::AceitaCaractere(TGrade Grade, int Linha, QChar Caractere)
{
    // These characters pass on every row of every grid; \b is the backspace, needed to correct an
    // entry.
    if (Caractere.isDigit() || Caractere == u',' || Caractere == u'.' || Caractere == u'\b')
        return true;
    switch (Grade) {
    case gCusto:
        // Cost rows whose samples need letters, by their row in the table: 7 is MF_TipoFisc, 11
        // MF_UFFornecedor, 55 MF_REGIMETRIBUTARIO. Text rows with numeric codes, such as 36
        // (MF_CifFob_CTE) and 49 (MF_CST), need only the characters above.
        return Linha == 7 || Linha == 10 || Linha == 11 || Linha == 19 || Linha == 34 || Linha == 46 || Linha == 55;
    case gVenda:
        // Row 40 of the sale grid is MF_CODFILIAL, which is held to the characters above. The
        // other rows let letters through and leave the check to GradeEnter.
        return Linha != 40;
    case gSemImposto:
        break;
    }
    return true;
}

bool TFormulasPrecos::aceitaTexto(TGrade Grade, const QString& Nome, const QString& Valor,
                                  QString& Mensagem, bool& Alerta, bool& Avanca) const
{
    // Mensagem is filled before the verdict, so it has a meaning only when the result is false.
    // Alerta asks for a warning box instead of an information box, and Avanca tells GradeEnter
    // whether to go down one row after acceptance.
    const QString n = Nome.toUpper();
    Alerta = false;
    // The cost grid stays on the row after an accepted tax code and on its
    // last row; the sale grid moves on only after the tax regime; the third
    // grid always moves on.
    Avanca = Grade == gSemImposto || (Grade == gCusto && n != u"MF_CST" && n != u"MF_CSOSN" && n != u"MF_CODFILIAL")
             || (Grade == gVenda && n == u"MF_REGIMETRIBUTARIO");
    if (n == u"MF_TIPOFRETECONHEC") {
        Mensagem = kFormulasMsgCF;
        return formulasUmDe(Valor, {u"C", u"F"});
    }
    // Has to stand before the general test below, which would ask for S or N under the same name.
    // The sale grid's MF_TipoFisc does not arrive here, as GradeEnter takes it for a number.
    if (n == u"MF_TIPOFISC" && Grade == gSemImposto) {
        Mensagem = u"Valor inválido.\rInforme \"1\", \"2\" ou \"3\" para este campo!"_s;
        return formulasUmDe(Valor, {u"1", u"2", u"3"});
    }
    if (n == u"MF_TIPOFISC" || n == u"MF_PRODUTOSTENTRADA" || n == u"MF_FRETEINCIDEICMS"
        || n == u"MF_GERACREDITOICMS") {
        Mensagem = kFormulasMsgSN;
        return formulasUmDe(Valor, {u"S", u"N"});
    }
    if (n == u"MF_UFFORNECEDOR") {
        Mensagem = Grade == gCusto ? u"Sigla do estado incorreta."_s : u"Estado inválido."_s;
        return FUFValida(Valor);
    }
    if (n == u"MF_CIFFOB_CTE") {
        Mensagem = kFormulasMsgCifFob;
        return formulasUmDe(Valor, {u"0", u"1", u"2", u"3"});
    }
    if (n == u"MF_CST") {
        Mensagem = u"Código CST não cadastrado."_s;
        Alerta = true;
        return FExisteCST(Valor);
    }
    if (n == u"MF_CSOSN") {
        Mensagem = u"Código CSOSN não cadastrado."_s;
        Alerta = true;
        return FExisteCSOSN(Valor);
    }
    if (n == u"MF_REGIMETRIBUTARIO") {
        Mensagem = kFormulasMsgRegime;
        return formulasUmDe(Valor, {u"S", u"P", u"R"});
    }
    Mensagem.clear();
    return true;  // MF_CODFILIAL: anything
}

void TFormulasPrecos::GradeEnter(TGrade Grade)
{
    const QString grade = NomeGrade(Grade);
    if (v_.ColunaAtual(grade) != kFormulasColunaValor)
        return;
    const int linha = v_.LinhaAtual(grade);
    const QList<TVariavel>& vars = Variaveis(Grade);
    // Row 0 is the heading, and a row past the list has no variable to check.
    if (linha < 1 || linha > vars.size())
        return;
    const TVariavel& var = vars[linha - 1];
    // Upper case before the check lets the user type s or sp; an accepted text is also stored that
    // way.
    const QString valor = v_.Celula(grade, kFormulasColunaValor, linha).toUpper();
    // The sale grid's fiscal type is checked as a number there.
    const bool texto = var.Texto && !(Grade == gVenda && var.Nome == u"MF_TipoFisc");
    bool aceito = true;
    bool avanca = false;
    if (texto) {
        QString mensagem;
        bool alerta = false;
        aceito = aceitaTexto(Grade, var.Nome, valor, mensagem, alerta, avanca);
        if (aceito) {
            v_.DefinirCelula(grade, kFormulasColunaValor, linha, valor);
        } else {
            if (alerta)
                TMessageUtil::MostrarAlerta(mensagem);
            else
                TMessageUtil::MostrarInformacao(mensagem);
            // A refused text is cleared. Leaving the cell empty does not satisfy the fields with a
            // fixed list either, so Enter keeps the user there until one of the listed values is
            // given.
            v_.DefinirCelula(grade, kFormulasColunaValor, linha, QString());
        }
    } else {
        avanca = Grade == gSemImposto;
        try {
            const double numero = formulasLeNumero(valor);
            // The cell is rewritten with two decimals, so a test works with that value and not
            // with further decimals typed.
            v_.DefinirCelula(grade, kFormulasColunaValor, linha, formatoBR::numero(numero, 2));
        } catch (const std::exception&) {
            aceito = false;
            // An empty cell that does not convert is set to 0,00 without a message.
            if (!valor.isEmpty())
                TMessageUtil::MostrarInformacao(kFormulasMsgNumero);
            v_.DefinirCelula(grade, kFormulasColunaValor, linha, kFormulasZero);
        }
    }
    // A refused entry keeps the selection and the focus on the same cell. An accepted one moves
    // down only when the rules above ask for it and a next row exists.
    if (!aceito) {
        v_.DefinirCelulaAtual(grade, kFormulasColunaValor, linha);
        v_.Focar(grade);
    } else if (avanca && linha < vars.size()) {
        v_.DefinirCelulaAtual(grade, kFormulasColunaValor, linha + 1);
    }
}

// --- Tests ---

bool TFormulasPrecos::preencherVazio(TGrade Grade)
{
    const QString grade = NomeGrade(Grade);
    const QList<TVariavel>& vars = Variaveis(Grade);
    // Fills only the first empty numeric cell, selects it and returns true, which makes the caller
    // drop the test. With three such cells, the first three clicks fill one each and the fourth
    // calculates. Empty text cells do not hold up the test.
    for (int i = 0; i < vars.size(); ++i) {
        if (vars[i].Texto || !v_.Celula(grade, kFormulasColunaValor, i + 1).isEmpty())
            continue;
        v_.DefinirCelula(grade, kFormulasColunaValor, i + 1, kFormulasZero);
        v_.DefinirCelulaAtual(grade, kFormulasColunaValor, i + 1);
        v_.Focar(grade);
        return true;
    }
    return false;
}

void TFormulasPrecos::mostrarResultado(const QString& Campo, double (TFormulasPrecos::*Teste)())
{
    // The test comes as a member pointer so that cost and sale share this error handling. An
    // exception that leaves avaliar, for instance from a sample that does not convert, ends in an
    // error box and the field keeps its former text. Problems that avaliar reports itself come
    // back as 0 and are shown like any result.
    try {
        const double r = (this->*Teste)();
        v_.DefinirTexto(Campo, formatoBR::numero(r, 2));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFormulasPrecos::BtCalcClick()
{
    if (!preencherVazio(gCusto))
        mostrarResultado(u"PrecoCusto"_s, &TFormulasPrecos::FCalculaFormulaPC);
}

void TFormulasPrecos::BtCalcSugestaoClick()
{
    if (!preencherVazio(gVenda))
        mostrarResultado(u"Sugestao"_s, &TFormulasPrecos::FCalculaFormulaPV);
}

void TFormulasPrecos::PCalculaPrecoSemImposto(const QString& Resultado, TMemoSemImposto Memo)
{
    // Follows the same steps as the other two tests, but the calculation takes the memo as an
    // argument, which the pointer type of mostrarResultado has no room for.
    if (preencherVazio(gSemImposto))
        return;
    try {
        v_.DefinirTexto(Resultado, formatoBR::numero(FCalculaFormulaPSI(Memo), 2));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFormulasPrecos::lerAmostras(TGrade Grade)
{
    const QString grade = NomeGrade(Grade);
    const QList<TVariavel>& vars = Variaveis(Grade);
    // The maps serve all three grids, so they are emptied first; otherwise a sample from the grid
    // tested before could remain under a name this one does not list.
    textos_.clear();
    numeros_.clear();
    for (int i = 0; i < vars.size(); ++i) {
        const QString valor = v_.Celula(grade, kFormulasColunaValor, i + 1);
        // Keys are in upper case because calcularRateio and avaliar look them up that way.
        const QString nome = vars[i].Nome.toUpper();
        if (vars[i].Texto)
            textos_.insert(nome, valor);
        else
            numeros_.insert(nome, formulasLeNumero(valor));
    }
}

// A name without a sample in the current grid counts as 0.
double TFormulasPrecos::amostra(const QString& Nome) const { return numeros_.value(Nome, 0); }

void TFormulasPrecos::calcularRateio(TGrade Grade)
{
    // The invoice total without charges, freight and tax substitution, with the invoice discount
    // added back. A total of 1000 with charges of 50, freight of 50 and the rest at 0 gives 900.
    const double base = amostra(u"MF_TOTALNF"_s) - amostra(u"MF_ENCARGOS"_s) - amostra(u"MF_ENCNAOTRIBUT"_s)
                        - amostra(u"MF_FRETENF"_s) - amostra(u"MF_ICMSUBSTIT"_s) + amostra(u"MF_DESCVLRNF"_s);
    const double preco = amostra(u"MF_PRECONF"_s);
    const double desconto = amostra(u"MF_DESCVLR"_s);
    const double quantidade = amostra(u"MF_QTDUNIDSAIDA"_s);
    const double ipi = amostra(u"MF_ALIQIPI"_s);
    switch (Grade) {
    case gCusto: {
        // A zero base gives the factor 0, whereas a base that only becomes zero once the IPI is
        // taken off gives 1 below.
        if (base == 0) {
            percRateio_ = 0;
            return;
        }
        // An installation setting decides whether the total IPI comes off the base. With base 900,
        // IPI 100, price 10, discount 2 and quantity 20, the divisor is 800 and the factor 160 /
        // 800 = 0.2.
        const double divisor = instalacao::RateioCustoSemDeduzirIPI() ? base : base - amostra(u"MF_TOTALIPI"_s);
        percRateio_ = divisor == 0 ? 1 : (preco - desconto) * quantidade / divisor;
        return;
    }
    case gVenda:
        if (ipi > 0) {
            // Raised outside the try blocks of avaliar, so it reaches mostrarResultado and appears
            // as an error box, not as a formula warning.
            if (base == 0)
                throw formula::EZeroDivide();
            // Price 10, quantity 9, IPI 10 % and base 990 give 99 / 990 = 0.1.
            percRateio_ = preco * quantidade * (1 + ipi / 100) / base;
        }
        return;
    case gSemImposto: {
        const double valor =
            ((preco - desconto) * (1 - amostra(u"MF_DESCPERC"_s) / 100) - desconto) * quantidade;
        // Here a zero base gives 1, unlike the cost grid. With an IPI rate above 0 the tax is
        // added by percentage, otherwise as the amount in MF_ValorIPI: a value of 100 with an
        // amount of 8 and base 1080 gives 108 / 1080 = 0.1.
        if (base == 0)
            percRateio_ = 1;
        else if (ipi > 0)
            percRateio_ = valor * (1 + ipi / 100) / base;
        else
            percRateio_ = (valor + amostra(u"MF_VALORIPI"_s)) / base;
        return;
    }
    }
}

double TFormulasPrecos::avaliar(TGrade Grade, const QString& Memo, const QString& Aba, const QString& MensagemVazia)
{
    // The samples must be read before calcularRateio, which takes its figures from the maps.
    lerAmostras(Grade);
    const QString texto = v_.Texto(Memo).trimmed();
    // The factor is worked out only for a formula that contains its name, so a zero base cannot
    // stop a sale formula that does without it.
    if (texto.toUpper().contains(kFormulasPercRateio))
        calcularRateio(Grade);
    if (texto.isEmpty()) {
        TMessageUtil::MostrarAlerta(MensagemVazia);
        // The tab is brought up before the memo is focused, because a control on a hidden page
        // cannot take the focus.
        v_.MostrarAba(Aba);
        v_.Focar(Memo);
        return 0;
    }

    // The accepted names depend on the grid: MF_Lucro is known to the sale formula only, since the
    // other two grids do not list it.
    QSet<QString> aceitos;
    for (const TVariavel& var : Variaveis(Grade))
        if (var.Nome.toUpper() != kFormulasDesativada)
            aceitos.insert(var.Nome.toUpper());
    // Answers the names found in the formula; a null result means the name is unknown. A known
    // name becomes a literal holding the current sample, so a changed cell takes effect only when
    // the tree is built again.
    const auto ler = [&](void*, const QString& nome, std::unique_ptr<formula::TParameterList>& parametros)
        -> std::unique_ptr<formula::TExpression> {
        const bool conhecido = aceitos.contains(nome) || nome == kFormulasPercRateio || nome == kFormulasAliqIcmFreteNf;
        if (!conhecido)
            return nullptr;
        if (parametros)
            throw formula::EExpression(u"Identifier %1 does not require parameters"_s.arg(nome));
        if (nome == kFormulasPercRateio)
            return std::make_unique<formula::TFloatLiteral>(percRateio_);
        if (nome == kFormulasAliqIcmFreteNf)
            return std::make_unique<formula::TFloatLiteral>(0);
        // Whatever is not a text sample is in numeros_, because lerAmostras puts each variable of
        // the grid into one of the two maps.
        if (textos_.contains(nome))
            return std::make_unique<formula::TStringLiteral>(textos_.value(nome));
        return std::make_unique<formula::TFloatLiteral>(numeros_.value(nome));
    };

    std::unique_ptr<formula::TExpression> arvore;
    try {
        // A formula that cannot be built gives a warning and the result 0. For the sale formula
        // the warning quotes the reason and the focus stays put; for the others it is a fixed text
        // and the memo is shown and focused.
        arvore = formula::CriarExpressao(texto, ler);
    } catch (const std::exception& e) {
        if (Grade == gVenda) {
            TMessageUtil::MostrarAlerta(u"Ocorreu um erro na fórmula do cálculo do preço de venda.\rMotivo: "_s
                                        + MensagemDe(e));
        } else {
            TMessageUtil::MostrarAlerta(kFormulasMsgErroCusto);
            v_.MostrarAba(Aba);
            v_.Focar(Memo);
        }
        return 0;
    }
    QString valor;
    // A failure during evaluation, unlike one while building, brings no message: the text is left
    // empty and then counts as 0.
    try {
        valor = arvore->AsString();
    } catch (const std::exception&) {
        valor.clear();
    }
    arvore.reset();
    if (valor.isEmpty())
        valor = u"0"_s;
    // In the two cost calculations a result that is not a number counts as 0 as well.
    if (Grade != gVenda && (valor == u"NAN" || valor == u"-NAN"))
        valor = u"0"_s;
    return conversaoTexto::converterReal(valor);
}

double TFormulasPrecos::FCalculaFormulaPC()
{
    return avaliar(gCusto, u"FormulaPC"_s, u"FormPC"_s, u"Informe a fórmula do preço de custo."_s);
}

double TFormulasPrecos::FCalculaFormulaPV()
{
    return avaliar(gVenda, u"FormulaPV"_s, u"FormPV"_s, u"Informe a fórmula do preço de sugestão."_s);
}

double TFormulasPrecos::FCalculaFormulaPSI(TMemoSemImposto Memo)
{
    // Any value other than msLucroPresumido, msNenhum included, selects memFormulaPC_LR.
    return avaliar(gSemImposto, Memo == msLucroPresumido ? u"memFormulaPC_LP"_s : u"memFormulaPC_LR"_s, u"FormPSI"_s,
                   u"Informe a fórmula do preço de custo sem impostos recuperáveis."_s);
}

// --- Checks ---

bool TFormulasPrecos::FExisteCST(const QString& Codigo) const
{
    const QString c = Codigo.trimmed();
    // An empty code passes, and so does any code while the lists are not loaded. FStrZero is
    // applied with width 3 before the exact comparison with the codes as stored.
    return c.isEmpty() || !listasAbertas_ || cst_.contains(FStrZero(c, 3));
}

bool TFormulasPrecos::FExisteCSOSN(const QString& Codigo) const
{
    const QString c = Codigo.trimmed();
    return c.isEmpty() || !listasAbertas_ || csosn_.contains(FStrZero(c, 3));
}

bool TFormulasPrecos::FUFValida(const QString& Texto)
{
    static const QStringList ufs = {u"AC"_s, u"AL"_s, u"AP"_s, u"AM"_s, u"BA"_s, u"CE"_s, u"DF"_s,
                                    u"ES"_s, u"GO"_s, u"MA"_s, u"MG"_s, u"MT"_s, u"MS"_s, u"PA"_s,
                                    u"PB"_s, u"PR"_s, u"PE"_s, u"PI"_s, u"RJ"_s, u"RN"_s, u"RS"_s,
                                    u"RO"_s, u"RR"_s, u"SC"_s, u"SP"_s, u"SE"_s, u"TO"_s};
    // The match is exact, so the caller passes upper case, and an empty text is refused.
    return ufs.contains(Texto);
}

bool TFormulasPrecos::FFormulaSemVariavelICMS() const
{
    // True when the cost formula names neither variable. Each is searched in two spellings: the
    // one the grids insert and the upper case that Gravar saves.
    const QString f = v_.Texto(u"FormulaPC"_s);
    for (const char16_t* nome : {u"MF_AliqICMProd", u"MF_ALIQICMPROD", u"MF_BaseICMProd", u"MF_BASEICMPROD"})
        if (f.contains(QStringView(nome), Qt::CaseSensitive))
            return false;
    return true;
}

// --- Switches ---

void TFormulasPrecos::CalcPrecoVendaClick()
{
    v_.Habilitar(u"CalcPVMedioCusto"_s, v_.Texto(u"CalcPrecoVenda"_s) == u"S");
}

void TFormulasPrecos::AtualizarPVClick()
{
    // Compared with the full wording of the choice, accent included, so a change of that wording
    // on the form has to be made here too.
    const bool nunca = v_.Texto(u"AtualizarPV"_s) == u"Nunca é atualizado";
    // Switched off before it is disabled, so that it does not stay on where the user can no longer
    // change it.
    if (nunca)
        v_.DefinirTexto(u"cbApenasLucro"_s, u"N"_s);
    v_.Habilitar(u"cbApenasLucro"_s, !nunca);
}

void TFormulasPrecos::chkCalcPcoMarkupClick()
{
    // This switch and chkCalculaLucroAlterarSugestao exclude each other: marking one clears and
    // disables the other, and unmarking it makes the other available again. The markup button
    // follows this switch.
    const bool marcado = v_.Texto(u"chkCalcPcoMarkup"_s) == u"S";
    if (marcado)
        v_.DefinirTexto(u"chkCalculaLucroAlterarSugestao"_s, u"N"_s);
    v_.Habilitar(u"chkCalculaLucroAlterarSugestao"_s, !marcado);
    v_.Habilitar(u"btnFormulaMarkup"_s, marcado);
}

void TFormulasPrecos::chkCalculaLucroAlterarSugestaoClick()
{
    const bool marcado = v_.Texto(u"chkCalculaLucroAlterarSugestao"_s) == u"S";
    if (marcado)
        v_.DefinirTexto(u"chkCalcPcoMarkup"_s, u"N"_s);
    v_.Habilitar(u"chkCalcPcoMarkup"_s, !marcado);
    // Only marking touches the button, since the markup switch has just been cleared. Unmarking
    // leaves the button alone, and it comes back when the markup switch is marked.
    if (marcado)
        v_.Habilitar(u"btnFormulaMarkup"_s, false);
}

void TFormulasPrecos::btnFormulaMarkupClick()
{
    // Only explains the formulas and calculates nothing. With cost 80 and sale price 100 the
    // markup is (100 - 80) / 100 * 100 = 20, and back again 80 / ((100 - 20) / 100) = 100.
    TMessageUtil::MostrarInformacao(
        u"A opção de Markup faz o cálculo de preço de venda e Markup de acordo com as fórmulas abaixo:\r\rO "
        u"percentual de markup será igual ao ‘Preço de venda’ menos o ‘Preço de custo’ dividido pelo ‘Preço de "
        u"venda’ vezes 100. \r\rO preço de venda será igual ao ‘Preço de custo’ dividido por (100 menos o "
        u"percentual de markup dividido por 100)."_s);
}

void TFormulasPrecos::DecimaisprecocustoChange()
{
    bool ok = false;
    const int casas = v_.Texto(u"Decimaisprecocusto"_s).trimmed().toInt(&ok);
    // An empty or non-numeric text is left alone, so the user can clear the field and type again.
    // A number above 6, such as 12, brings the warning and is replaced by 6.
    if (ok && casas > 6) {
        TMessageUtil::MostrarAlerta(u"Número de casas decimais não pode ser superior a 6."_s);
        v_.DefinirTexto(u"Decimaisprecocusto"_s, u"6"_s);
    }
}
