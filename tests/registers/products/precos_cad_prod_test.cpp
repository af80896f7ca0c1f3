// The prices tab of the product register on a fresh database: margins from
// prices and prices from margins (plain and markup), the price from the
// base, the zero-price rules, the markup and cost/sale dialogs' results, the
// promotion and label rules and the audit row of a price change.
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/precos_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_precos_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class RotinasPrecosFalsas : public IRotinasPrecosCadProd {
public:
    void PGuardaValoresMarkup(TValoresMarkup& Valores) override
    {
        Valores.Codempresa = u"01"_s;
        chamadas << u"PGuardaValoresMarkup"_s;
    }
    bool FUnidadeNaoCadastrada(const QString& Unidade) override { return Unidade != u"CX"; }
    bool MostrarCalculoMarkup(TValoresMarkup& Valores, int, const QString&, const QString&, const QString&) override
    {
        chamadas << u"markup"_s;
        if (!markupDevolvido)
            return false;
        Valores = *markupDevolvido;
        return true;
    }
    std::optional<TPrecoCustoVendaCalculado> MostrarCalculoCustoVenda(const QString&, const QString&) override
    {
        chamadas << u"custoVenda"_s;
        return custoVenda;
    }
    void MostrarCalculoCusto() override { chamadas << u"custo"_s; }
    void CursorEspera(bool Sim) override { chamadas << (Sim ? u"espera"_s : u"normal"_s); }

    std::optional<TValoresMarkup> markupDevolvido;
    std::optional<TPrecoCustoVendaCalculado> custoVenda;
    QStringList chamadas;
};

class PrecosCadProd : public TesteComBanco {
public:
    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        ValoresLogin().FilialLogada = u"01"_s;
        contexto.Conexao = TConexao::getInstancia()->GetConexao();
        estado.Opcao = u"I"_s;
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    // PARAFAT / PARACAD columns set before the topic is made.
    void parafat(const QString& Sets)
    {
        banco.executar(u"UPDATE PARAFAT SET "_s + Sets);
        TParametrosBO::destruirInstancia();
    }
    void paracad(const QString& Sets)
    {
        banco.executar(u"UPDATE PARACAD SET "_s + Sets);
        TParametrosBO::destruirInstancia();
    }
    TPrecosCadProd& precos()
    {
        if (!precos_) {
            TParametrosBO::destruirInstancia();
            precos_ = std::make_unique<TPrecosCadProd>(contexto, rotinas);
        }
        return *precos_;
    }
    void campo(const QString& Controle, const QString& Texto) { visao.DefinirTexto(Controle, Texto); }
    double valor(const QString& Controle) { return visao.Texto(Controle).replace(u',', u'.').toDouble(); }

    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    TContextoCadProd contexto{visao, estado, nullptr};
    RotinasPrecosFalsas rotinas;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TPrecosCadProd> precos_;
};

}  // namespace

// Margin from the price: the profit over the cost, or the markup on the
// price; nothing without the setting or with a zero cost.
TEST_F(PrecosCadProd, MargemDoPreco)
{
    struct Caso {
        const char* nome;
        const char* calcTxLucro;
        int markup;
        const char* custo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"profit", "S", 0, "10", "20"},
        {"markup", "S", 1, "10", "16.67"},
        {"setting off", "N", 0, "10", "-"},
        {"zero cost", "S", 0, "0", "-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        parafat(u"CALCTXLUCRO = '%1'"_s.arg(QLatin1String(c.calcTxLucro)));
        precos_.reset();
        if (c.markup)
            precos().PAtivaPrecoPorMarkup();
        campo(u"PrecoCusto"_s, QLatin1String(c.custo));
        campo(u"Preco"_s, u"12,00"_s);
        campo(u"Lucro"_s, u"-"_s);
        EXPECT_TRUE(precos().PrecoExit2());
        if (QLatin1String(c.esperado) == u"-")
            EXPECT_EQ(visao.Texto(u"Lucro"_s), u"-"_s);
        else
            EXPECT_NEAR(valor(u"Lucro"_s), QString::fromLatin1(c.esperado).toDouble(), 0.005);
    }
}

// Price from the margin in markup mode: cost over (100 - markup); 100 or
// more refused with the margin cleared.
TEST_F(PrecosCadProd, PrecoDoMarkup)
{
    precos().PAtivaPrecoPorMarkup();
    campo(u"PrecoCusto"_s, u"10"_s);
    campo(u"Lucro2"_s, u"20"_s);
    precos().LucroExit(2);
    EXPECT_DOUBLE_EQ(valor(u"Preco2"_s), 12.5);
    campo(u"Lucro2"_s, u"99,99"_s);
    precos().LucroExit(2);
    EXPECT_NEAR(valor(u"Preco2"_s), 100000, 1e-4);

    campo(u"Lucro3"_s, u"100"_s);
    campo(u"Preco3"_s, u"7"_s);
    precos().LucroExit(3);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O valor de Markup do preço 3 não pode ser maior que 99,99."_s));
    EXPECT_EQ(visao.Texto(u"Lucro3"_s), QString());
    EXPECT_EQ(visao.Texto(u"Preco3"_s), u"7"_s);
    EXPECT_EQ(visao.Focado(), u"Lucro3"_s);
}

// Price from the base, the DVV and the margin, rounded to the price's
// decimals; no base (suggested price 0) leaves the price alone.
TEST_F(PrecosCadProd, PrecoDaBase)
{
    parafat(u"CALCPRECOVENDA = 'S', DECIMAISPRECOSPRODUTO = 2"_s);
    paracad(u"CALCPVMEDIOCUSTO = 'N'"_s);
    campo(u"PrecoCusto"_s, u"10"_s);
    campo(u"Dvv"_s, u"5"_s);
    campo(u"Lucro"_s, u"20"_s);
    precos().LucroExit(1);
    EXPECT_EQ(visao.Texto(u"Preco"_s), u"12,60"_s);

    paracad(u"CALCPVMEDIOCUSTO = 'U'"_s);
    precos_.reset();
    campo(u"Sugestao"_s, u"0"_s);
    campo(u"Preco"_s, u"9"_s);
    precos().LucroExit(1);
    EXPECT_EQ(visao.Texto(u"Preco"_s), u"9"_s);
}

// Zero prices, each of the four by its own setting: refused ("0"), noticed
// ("1") or let through; "Aceita preço zero" ticked passes silently; with
// e-commerce price 1 is "Preço Por".
TEST_F(PrecosCadProd, PrecoZero)
{
    struct Caso {
        const char* nome;
        int preco;
        const char* regra;
        bool aceitaZero;
        bool ecommerce;
        bool passa;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"1 refused", 1, "0", false, false, false, {u"Preço de venda não pode ser zero."_s}},
        {"2 refused", 2, "0", false, false, false, {u"Preço de venda 2 não pode ser zero."_s}},
        {"3 refused", 3, "0", false, false, false, {u"Preço de venda 3 não pode ser zero."_s}},
        {"4 refused", 4, "0", false, false, false, {u"Preço de venda 4 não pode ser zero."_s}},
        {"1 noticed", 1, "1", false, false, true, {u"Atenção: Preço de venda é zero."_s}},
        {"2 noticed", 2, "1", false, false, true, {u"Atenção: Preço de venda 2 é zero."_s}},
        {"3 noticed", 3, "1", false, false, true, {u"Atenção: Preço de venda 3 é zero."_s}},
        {"4 noticed", 4, "1", false, false, true, {u"Atenção: Preço de venda 4 é zero."_s}},
        {"silent", 3, "2", false, false, true, {}},
        {"accepts zero", 4, "0", true, false, true, {}},
        {"e-commerce", 1, "2", false, true, false, {u"\"Preço Por\" não pode ser zero."_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        parafat(u"PRECOPRODUTO%1 = '%2'"_s.arg(c.preco).arg(QLatin1String(c.regra)));
        precos_.reset();
        estado.AcessoECommerce = c.ecommerce;
        dialogos.limpar();
        visao = VisaoCadProdFalsa();
        campo(u"AceitaPrecoZero"_s, c.aceitaZero ? u"S"_s : u"N"_s);
        const QString controle = c.preco == 1 ? u"Preco"_s : u"Preco%1"_s.arg(c.preco);
        campo(controle, u"0"_s);
        bool (TPrecosCadProd::*rotina[4])() = {&TPrecosCadProd::PrecoExit2, &TPrecosCadProd::Preco2Exit2,
                                               &TPrecosCadProd::Preco3Exit2, &TPrecosCadProd::Preco4Exit2};
        EXPECT_EQ((precos().*rotina[c.preco - 1])(), c.passa);
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        if (!c.passa) {
            EXPECT_EQ(visao.Texto(controle), QString());
            EXPECT_EQ(visao.AbaAtual(u"pgcPrecosProduto"_s), u"tbsPrecoPadrao"_s);
            EXPECT_EQ(visao.AbaAtual(u"PageProdutos"_s), u"Precos"_s);
            EXPECT_EQ(visao.Focado(), controle);
        }
    }
}

// The markup dialog's markups become the margins; they count as the
// user's own only when one differs from the group's. The cursor comes back.
TEST_F(PrecosCadProd, DialogoMarkup)
{
    TValoresMarkup devolvido;
    devolvido.Markup1 = 20;
    devolvido.Markup2 = 30;
    devolvido.Preco1 = 12.5;
    devolvido.Preco2 = 10 / 0.7;
    rotinas.markupDevolvido = devolvido;
    precos().DefinirMarkupsGrupo({20, 30, 0, 0});
    precos().btnMarkupClick();
    EXPECT_FALSE(precos().MarkupAlterado());
    EXPECT_DOUBLE_EQ(valor(u"Preco"_s), 12.5);
    EXPECT_DOUBLE_EQ(valor(u"Lucro2"_s), 30);
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"espera"_s, u"PGuardaValoresMarkup"_s, u"markup"_s, u"normal"_s));

    precos().DefinirMarkupsGrupo({20, 25, 0, 0});
    precos().btnMarkupClick();
    EXPECT_TRUE(precos().MarkupAlterado());
}

// The cost/sale calculation writes the updated cost and price 1 rounded,
// recomputes margin 1 and is kept until price 1 or the cost is typed into.
TEST_F(PrecosCadProd, CalculoCustoVenda)
{
    parafat(u"CALCTXLUCRO = 'S', DECIMAISPRECOSPRODUTO = 2"_s);
    paracad(u"DECIMAISPRECOCUSTO = 3"_s);
    TPrecoCustoVendaCalculado r;
    r.SetATUALIZOUPRECOCUSTO(1);
    r.SetPRECOCUSTO(10.00049);
    r.SetATUALIZOUPRECOVENDA(1);
    r.SetPRECOVENDA(12.004);
    rotinas.custoVenda = r;
    precos().btnCalculaCustoVendaClick();
    EXPECT_EQ(visao.Texto(u"PrecoCusto"_s), u"10,000"_s);
    EXPECT_EQ(visao.Texto(u"Preco"_s), u"12,00"_s);
    EXPECT_NEAR(valor(u"Lucro"_s), 20, 1e-9);
    ASSERT_TRUE(precos().PrecoCustoVenda());
    precos().PrecoKeyPress(u'a');
    EXPECT_TRUE(precos().PrecoCustoVenda());
    precos().PrecoKeyPress(u'5');
    EXPECT_FALSE(precos().PrecoCustoVenda());
}

// Promotion: a blank start resets the period and the price; a start with a
// blank end stops silently on the end date; an end before the start and a
// zero promotional price are refused; above price 1 is refused by OK.
TEST_F(PrecosCadProd, Promocao)
{
    campo(u"DataIniPromocao"_s, u"  /  /    "_s);
    campo(u"DataFimPromocao"_s, u"31/01/2027"_s);
    campo(u"PrecoPromocional"_s, u"5"_s);
    EXPECT_TRUE(precos().FValidaDataIniPromocao());
    EXPECT_DOUBLE_EQ(valor(u"PrecoPromocional"_s), 0);
    EXPECT_FALSE(visao.Habilitado(u"PrecoPromocional"_s));
    EXPECT_FALSE(visao.Habilitado(u"DataFimPromocao"_s));

    campo(u"DataIniPromocao"_s, u"10/01/2027"_s);
    campo(u"DataFimPromocao"_s, u"  /  /    "_s);
    EXPECT_FALSE(precos().FValidaDataIniPromocao());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.Focado(), u"DataFimPromocao"_s);
    EXPECT_TRUE(visao.Habilitado(u"PrecoPromocional"_s));

    campo(u"DataFimPromocao"_s, u"05/01/2027"_s);
    EXPECT_FALSE(precos().FValidaDataFimPromocao());
    campo(u"DataFimPromocao"_s, u"20/01/2027"_s);
    campo(u"PrecoPromocional"_s, u"0"_s);
    EXPECT_FALSE(precos().FValidaPrecoPromocional());
    campo(u"PrecoPromocional"_s, u"13"_s);
    campo(u"Preco"_s, u"12"_s);
    EXPECT_TRUE(precos().FValidaPrecoPromocional());
    EXPECT_FALSE(precos().FValidaPromocionalAcimaPreco());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"A data inicial não pode ser maior que a data final."_s,
                            u"O preço promocional não pode ser igual a zero."_s,
                            u"Preço promocional não pode ser maior do que o preço de venda."_s));
}

// The small checks of the tab, each with its message and what it clears.
TEST_F(PrecosCadProd, ChecagensDaAba)
{
    parafat(u"ACEITACUSTOZERO = 'N'"_s);
    campo(u"Preco"_s, u"10"_s);
    campo(u"edtConvEtiqPrecos"_s, u"0"_s);
    precos().edtConvEtiqPrecosChange();
    EXPECT_DOUBLE_EQ(valor(u"edtPreco1Conv"_s), 0);
    campo(u"edtConvEtiqPrecos"_s, u"4"_s);
    precos().edtConvEtiqPrecosChange();
    EXPECT_DOUBLE_EQ(valor(u"edtPreco1Conv"_s), 2.5);

    struct Caso {
        const char* nome;
        std::function<void(PrecosCadProd&)> tela;
        bool (TPrecosCadProd::*check)();
        QString mensagem;
    };
    const Caso casos[] = {
        {"negative divisor", [](PrecosCadProd& t) { t.campo(u"edtConvEtiqPrecos"_s, u"-1"_s); },
         &TPrecosCadProd::FValidaConversaoEtiqueta, u"Valor de conversão não pode ser menor que zero."_s},
        {"unknown unit", [](PrecosCadProd& t) { t.campo(u"edtUnidAposConv"_s, u"ZZ"_s); },
         &TPrecosCadProd::FValidaUnidadeConversao, u"Unidade não cadastrada."_s},
        {"increase above 100", [](PrecosCadProd& t) { t.campo(u"PercMaxAcrescimo"_s, u"100,01"_s); },
         &TPrecosCadProd::FValidaPercMaxAcrescimo,
         u"O percentual máximo de acréscimo deve estar entre 0% e 100%."_s},
        {"maximum below a price",
         [](PrecosCadProd& t) {
             t.campo(u"PrecoMaxVenda"_s, u"11"_s);
             t.campo(u"Preco3"_s, u"12"_s);
         },
         &TPrecosCadProd::FValidaPrecoMaxVenda,
         u"O preço máximo de venda não pode ser inferior aos preços de venda do produto."_s},
        {"zero cost", [](PrecosCadProd& t) { t.campo(u"PrecoCusto"_s, u"0"_s); }, &TPrecosCadProd::FValidaPrecoCusto,
         u"Preço de custo não pode ser zero."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.limpar();
        c.tela(*this);
        EXPECT_FALSE((precos().*c.check)());
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
    }
    EXPECT_EQ(visao.Texto(u"edtUnidAposConv"_s), QString());
    EXPECT_DOUBLE_EQ(valor(u"PercMaxAcrescimo"_s), 0);
    campo(u"edtUnidAposConv"_s, u"CX"_s);
    EXPECT_TRUE(precos().FValidaUnidadeConversao());
}

// The audit row of a changed product names the stored and new prices and
// cost of the branch, and the supplier change.
TEST_F(PrecosCadProd, LogAlteracaoPreco)
{
    paracad(u"USARLOG = 'S', DECIMAISPRECOCUSTO = 2"_s);
    parafat(u"DECIMAISPRECOSPRODUTO = 2"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, PRECO2, PRECO3, PRECO4, PRINCIPALFORNEC) "
                   u"VALUES ('000123', 'PARAFUSO', 10, 20, 30, 40, '000001')"_s);
    banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES ('000123', '01', '0000', 5)"_s);
    campo(u"CodProd"_s, u"000123"_s);
    campo(u"Preco"_s, u"11"_s);
    campo(u"Preco2"_s, u"20"_s);
    campo(u"Preco3"_s, u"30"_s);
    campo(u"Preco4"_s, u"41"_s);
    campo(u"PrecoCusto"_s, u"6"_s);
    campo(u"edCodFornec"_s, u"000002"_s);
    precos().PGravaLogAlteracaoPreco();
    EXPECT_EQ(banco.valor(u"SELECT OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'PRODUTO' AND CHAVE = '000123'"_s)
                  .toString(),
              u"Preco alterado. Preco1: 10 -> 11\r - Preco4: 40 -> 41\r - Preco Custo: 5 -> 6\rPrincipal fornecedor "
              u"alterado: 000001 -> 000002\r"_s);
}

}  // namespace teste_registers_products_precos_cad_prod_test
