/*
 * Saves the product on the screen: PGravaDados settles the code and then writes grades, branch
 * stock rows, the product row, its detail, supplier, units and tax rows, in that order. Values
 * come from the screen through ctx_.Visao, while rotinas_ supplies what other topics hold, such as
 * the grade list, the pending cost and the units. The private Ambiente carries the settings and
 * DAOs of one save, and the helpers that use amb_ need it built first. The order matters: the
 * grade stock rows are made from the grade rows just written, and the cost update expects the
 * stock rows to be there. Errors leave as exceptions for the caller.
 */
#include "registers/products/gravacao_cad_prod.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto_dao.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "model/produto/cadastro/nprodutos_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/fornecedores/relprfo_dao.h"
#include "model/produto/grades/grades_produto_dao.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/produto/precos/precofilial_dao.h"
#include "model/produto/precos/preco_custo_venda_calculado.h"
#include "model/produto/precos/preco_custo_venda_calculado_dao.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/unidades/produnid_dao.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradiv.h"
#include "params/vendas/paratlm.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "registers/products/registro_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a masked date field holds when nothing is typed: blanks around the two slashes. It is
// compared character by character, so the number of blanks must match the mask. gravaPrecoFilial
// also writes it back to clear the fields.
const QString kDataVazia = u"  /  /    "_s;

// The code zero padded: the number padded to
// six digits, the rightmost six of a longer text.
QString zeros(const QString& Texto, int Tamanho)
{
    // With Tamanho 6, "37" becomes "000037" and "1234567" becomes "234567". The cut keeps the
    // width of the code fixed, which the branch prefixes of ProximoCodigo rely on.
    const QString t = Texto.trimmed();
    return t.size() >= Tamanho ? t.right(Tamanho) : QString(Tamanho - t.size(), u'0') + t;
}

// The markup is a percentage of the sale price, not of the cost: a cost of 80 with a markup of 20
// gives 80 / 0.8 = 100, not 96.
double precoPorMarkup(double Custo, double Markup)
{
    // A markup of 100 makes the divisor zero. The price is then 0, so that no infinite value
    // reaches the price columns.
    const double divisor = (100.0 - Markup) / 100.0;
    return std::abs(divisor) < 1e-12 ? 0.0 : Custo / divisor;
}

// A number as the audit rows carry it: shortest form, decimal comma.
QString textoValor(double Valor)
{
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written as "0,3", and
    // 12.50 as "12,5".
    return QString::number(Valor, 'g', 15).replace(u'.', u',');
}

// A text that lerData cannot turn into a valid date counts as not filled, just like the empty
// mask. Callers then treat the promotion as incomplete.
bool dataPreenchida(const QString& Texto)
{
    return !Texto.isEmpty() && Texto != kDataVazia && formatoBR::lerData(Texto).isValid();
}

// Midnight of the day. An invalid date stays an invalid QDateTime instead of becoming some default
// day.
QDateTime dia(const QDate& d)
{
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// The four prices with their captions, and their margins as markups or as
// profits, of the product or of a branch's price row (the same columns).
template <class Linha>
void gravacaoPrecosEm(Linha& L, IVisaoCadProd& v, const double (&Precos)[4], const double (&Margens)[4], bool Markup)
{
    // The array index follows the column number less one: Precos[0] is the price without a suffix,
    // Precos[3] is price 4. Only one family of margin columns is set, markups or profits; the
    // other keeps whatever the row object already held.
    L.SetDescricaopreco(v.Texto(u"DescricaoPreco"_s));
    L.SetDescricaopreco2(v.Texto(u"DescricaoPreco2"_s));
    L.SetDescricaopreco3(v.Texto(u"DescricaoPreco3"_s));
    L.SetDescricaopreco4(v.Texto(u"DescricaoPreco4"_s));
    L.SetPreco(Precos[0]);
    L.SetPreco2(Precos[1]);
    L.SetPreco3(Precos[2]);
    L.SetPreco4(Precos[3]);
    if (Markup) {
        L.SetMarkuppreco1(Margens[0]);
        L.SetMarkuppreco2(Margens[1]);
        L.SetMarkuppreco3(Margens[2]);
        L.SetMarkuppreco4(Margens[3]);
    } else {
        L.SetLucro(Margens[0]);
        L.SetLucro2(Margens[1]);
        L.SetLucro3(Margens[2]);
        L.SetLucro4(Margens[3]);
    }
}

}  // namespace

// The branch's settings and the DAOs of one save.
struct TGravacaoCadProd::Ambiente {
    // Reads the settings once, so that the whole save works with the same values. Each parameter
    // row may be missing, and its switches then keep the defaults declared below.
    explicit Ambiente(TSQLConnection* Conexao)
        : produtos(Conexao), compprod(Conexao), grades(Conexao), gradesProduto(Conexao), precos(Conexao),
          detalhes(Conexao), unidades(Conexao)
    {
        auto parametros = ParametrosDaConexao(Conexao);
        if (const auto paracad = parametros->RetornaParacad()) {
            usarLog = paracad->GetUsarlog() == u"S"_s;
            usarInteg = paracad->GetUsarinteg() == u"S"_s;
            localPorEmpresa = paracad->GetLocalizaprodutoporempresa() == 1;
        }
        if (const auto parafat = parametros->RetornaParafat()) {
            custoIntegrado = parafat->GetPrecocustoint() == u"S"_s;
            precoPorFilial = parafat->GetPrecoporfilial() == u"S"_s;
            // Not the opposite of precoPorFilial: when the parameter row is missing or holds
            // another value, both are false. gravaUnidades depends on this difference.
            precoPorFilialN = parafat->GetPrecoporfilial() == u"N"_s;
            formulaPV = parafat->GetFormulapv();
        }
        if (const auto paratlm = parametros->RetornaParatlm())
            estoqueLocal = paratlm->GetContestoquelocal() == 1;
        if (const auto div = parametros->RetornaParaDiv(u"REAPROVEITACODPROD"_s))
            reaproveitaCodigo = div->GetCampoInteger() == 1;
        // The branches in CODEMPRESA order. Without a list, filiais stays empty and the loops over
        // all branches write nothing.
        if (auto lista = TFiliaisDao(Conexao).Lista({}, u"CODEMPRESA"_s))
            for (const TFiliais* f : lista->Itens())
                filiais << f->GetCodempresa();
    }

    TProdutoDaoImpl produtos;
    TCompprodDaoImpl compprod;
    grades::TProdgradeDaoImpl grades;
    grades::TGradesProdutoDao gradesProduto;
    TPrecofilialDaoImpl precos;
    TProdutodetalheDao detalhes;
    TProdunidDao unidades;
    bool usarLog = false;
    bool usarInteg = false;
    // When set, the shelf location is written to the branch's COMPPROD row, and the product row
    // keeps the location it had.
    bool localPorEmpresa = false;
    // When set, a cost typed in one branch is written to the stock rows of all the branches listed
    // in filiais.
    bool custoIntegrado = false;
    // When set, the typed prices go to the branch price rows through gravaPrecoFilial, and the
    // prices in the product row are left as stored.
    bool precoPorFilial = false;
    bool precoPorFilialN = false;
    bool reaproveitaCodigo = false;
    bool estoqueLocal = false;
    QString formulaPV;
    QStringList filiais;
};

TGravacaoCadProd::TGravacaoCadProd(TContextoCadProd& Contexto, const TRegistroCadProd& Registro,
                                   IRotinasGravacaoCadProd& Rotinas)
    : ctx_(Contexto), registro_(Registro), rotinas_(Rotinas)
{
}

int TGravacaoCadProd::TipoGrade() const
{
    // The check list of the kinds holds one "S"/"N" per kind, at most one
    // ticked.
    const int indice = ctx_.Visao.Texto(u"Grade"_s).indexOf(u'S');
    // "SNN" gives 1, "NNS" gives 3 and "NNN" gives 0, because indexOf answers -1. A mark beyond
    // the third position is ignored.
    return indice >= 0 && indice <= 2 ? indice + 1 : 0;
}

// Defaulted here, where Ambiente is a complete type, because a std::unique_ptr needs the full type
// to delete what it holds.
TGravacaoCadProd::~TGravacaoCadProd() = default;

void TGravacaoCadProd::integracao(const QString& Tabela, const QList<QPair<QString, QVariant>>& Chave,
                                  const QString& Acao, const QString& Sufixo)
{
    // Callers journal without checking the setting, since the switch is tested here. amb_ must
    // already exist.
    if (amb_->usarInteg)
        PGravaMvIntegLinha(ctx_.Conexao, Tabela, Chave, Acao, {}, Sufixo);
}

void TGravacaoCadProd::auditoria(const QString& Chave, const QString& Acao, const QString& Observacao)
{
    if (amb_->usarLog)
        PGravaMovLog(ctx_.Conexao, u"Produto"_s, Chave, Acao, Observacao);
}

QDate TGravacaoCadProd::dataCustoPendente()
{
    // Gives the cost date for new stock rows: the pending one, else the movement date of the
    // login, else today. 30/12/1899 is day zero of the serial date format, so that day or an
    // earlier one counts as no date. A date found by fallback is handed back to rotinas_ as the
    // pending one.
    QDate data = rotinas_.CustoPendente().DataCustoCalc;
    if (!data.isValid() || data <= QDate(1899, 12, 30)) {
        data = formatoBR::lerData(ValoresLogin().DataMovimento);
        if (!data.isValid())
            data = relogio::hoje();
        rotinas_.DefinirDataCustoPendente(data);
    }
    return data;
}

QString TGravacaoCadProd::ProximoCodigo()
{
    // The method can run before any save, so it builds the environment itself when there is none.
    // PGravaDados later replaces it with a fresh one.
    if (!amb_)
        amb_ = std::make_unique<Ambiente>(ctx_.Conexao);
    const QString filial = ValoresLogin().FilialLogada;
    // Modes 0, 1 and 3 generate a code; any other mode takes the typed one. With branch "01" and
    // next number 37, mode 1 gives "01" + "0037" = "010037", and mode 3 gives "1" + "00037" =
    // "100037".
    switch (ctx_.Estado.ModoCodigoProduto) {
    case 0:
        if (amb_->reaproveitaCodigo) {
            QString codigo;
            amb_->produtos.RetornaProximoCodigo(codigo);
            return codigo;
        }
        // One above the number the DAO returns: 152 leads to "000153".
        return zeros(QString::number(amb_->produtos.MaiorCodigoSoDigitos() + 1), 6);
    case 1:
        return filial.left(2) + zeros(QString::number(TNprodutosDao(ctx_.Conexao).ProximoNumero(filial)), 4);
    case 3:
        // mid(1, 1) is the second character of the branch code, which leaves five digits for the
        // number where mode 1 has four.
        return filial.mid(1, 1) + zeros(QString::number(TNprodutosDao(ctx_.Conexao).ProximoNumero(filial)), 5);
    default:
        return ctx_.Visao.Texto(u"CodProd"_s).trimmed();
    }
}

QString TGravacaoCadProd::PGravaDados()
{
    // Rebuilt at each save, so that settings or branches changed since the previous save take
    // effect.
    amb_ = std::make_unique<Ambiente>(ctx_.Conexao);
    const bool inclusao = ctx_.Estado.Inclusao();
    const QString opcao = inclusao ? u"I"_s : u"A"_s;

    // The code of a new product.
    QString codigo = ctx_.Visao.Texto(u"CodProd"_s).trimmed();
    if (inclusao) {
        // The code of a new product is settled now, and the one generated replaces what the screen
        // showed. It goes back to the screen, to the cost calculation and to the photo before the
        // rest of the save, so that they all carry the same code.
        codigo = ProximoCodigo();
        ctx_.Visao.DefinirTexto(u"CodProd"_s, codigo);
        if (TPrecoCustoVendaCalculado* calculo = rotinas_.PrecoCustoVenda())
            calculo->SetCODPROD(codigo.trimmed());
        if (rotinas_.TemFotoNova())
            rotinas_.PGravaFoto(codigo);
    }
    codigo_ = codigo;

    // Only an alteration looks for the stored row. If it is not found, existe stays false and
    // PGravaDadosProd inserts the row instead of updating it.
    std::unique_ptr<TProduto> produto = inclusao ? nullptr : amb_->produtos.ProdutoGravado(codigo);
    const bool existe = static_cast<bool>(produto);
    if (!produto)
        produto = std::make_unique<TProduto>();
    produto->SetCodprod(codigo);

    // The grade kind and the grade rows; stock rows of grades dropped.
    const int grade = TipoGrade();
    // Must be set before PGravaDadosProd, which takes the code and the grade kind from this object
    // and puts them back after the screen has filled it.
    produto->SetGrade(grade);
    // Comes before the stock steps: PGravaEstoqueGrade reads the grade rows back from the table to
    // know which stock rows are needed.
    PGravaGrade(codigo);
    if (grade > 0)
        amb_->compprod.ExcluiGradesSemUso(codigo);

    // The applications.
    if (ctx_.Visao.Habilitado(u"dbgAplicacoes"_s) && ctx_.Visao.Visivel(u"TabAplic"_s))
        rotinas_.PGravaListaAplic(codigo);

    // Branch stock rows.
    if (grade == 1 || grade == 3)
        PGravaEstoqueGrade(codigo);
    else
        PGravaEstoque(codigo);

    // PRODUTO and PRODUTODETALHE.
    PGravaDadosProd(*produto, existe);
    // Reads the product's first stored CSOSN, so it has to stay ahead of PGravaCSOSNProduto below;
    // otherwise the detail would take its code from the new rows.
    PGravaProdutoDetalhe(codigo);

    // The cost carried to the stock rows of an alteration. A failure
    // undoes the save: a cost written to some branches only would leave the
    // stock rows disagreeing with the product.
    if (!inclusao) {
        // Runs after the stock step, which has already created the rows missing in the logged
        // branch. This step then mostly updates, and creates rows only where that step could not.
        try {
            gravaCustoAlteracao(codigo, grade);
        } catch (const EGradeSemRelacoes&) {
            // Passed on untouched, so that the user reads its own explanation without the general
            // prefix that the next handler adds.
            throw;
        } catch (const std::exception& e) {
            db::RelancarComMensagem(u"Ocorreu um erro durante a atualização do preço custo:\r"_s + MensagemDe(e), e);
        }
    }

    // The detail's integration row.
    integracao(u"Produto"_s, {{u"CODPROD"_s, codigo}}, opcao);

    // The main supplier.
    gravaFornecedorPrincipal(codigo);

    // Units and the tax topics' rows.
    gravaUnidades(codigo);
    rotinas_.PGravaCSOSNProduto(codigo);
    rotinas_.PGravaCodigosBeneficio(codigo);
    rotinas_.FGravaPerfisImpostoProduto(codigo);

    // The cost/sale calculation.
    TPrecoCustoVendaCalculado* calculo = rotinas_.PrecoCustoVenda();
    // The calculation is stored only when it is flagged as holding calculated data. For a new
    // product it received its code at the start of the save.
    if (calculo && calculo->GetGRAVOUDADOSCALCULADOS() == 1)
        TPrecoCustoVendaCalculadoDAO(ctx_.Conexao).Gravar(*calculo);
    return codigo;
}

QString TGravacaoCadProd::GravaTipoDiversos() const
{
    // The table's order fixes the order of the digits: ChbME and ChbMPR ticked give "13",
    // whichever was ticked first. No box ticked gives an empty text.
    static const std::pair<const char16_t*, const char16_t*> caixas[] = {
        {u"ChbME", u"1"}, {u"ChbEPP", u"2"}, {u"ChbMPR", u"3"},
        {u"ChbPRPP", u"4"}, {u"ChbPR", u"5"}, {u"ChbCredPresumido", u"6"}};
    QString tipo;
    for (const auto& [caixa, digito] : caixas)
        if (ctx_.Visao.Texto(QString::fromUtf16(caixa)) == u"S"_s)
            tipo += QString::fromUtf16(digito);
    return tipo;
}

void TGravacaoCadProd::PGravaDadosProd(TProduto& Produto, bool Existe)
{
    IVisaoCadProd& v = ctx_.Visao;
    const bool inclusao = ctx_.Estado.Inclusao();
    const QString descricaoGravada = Produto.GetDescricao();
    // Kept because the screen may overwrite the location. It is put back when locations are kept
    // per branch and stock is not kept by place.
    const QString localGravado = Produto.GetCodlocal();
    const QString codigo = Produto.GetCodprod();
    const int grade = Produto.GetGrade();
    // What the screen's columns may not change here.
    struct {
        // Copied before PPreencheProduto writes the screen over the object. Later steps restore
        // from here what the settings forbid changing, and compare the old promotion with the new
        // one. For a new product these are the defaults of an empty TProduto.
        double Sugestao, Preco[4], Lucro[4], Markup[4], Precopromo;
        QString Descricao[4], Hora;
        QDateTime Ini, Fim;
    } g{Produto.GetSugestao(),
        {Produto.GetPreco(), Produto.GetPreco2(), Produto.GetPreco3(), Produto.GetPreco4()},
        {Produto.GetLucro(), Produto.GetLucro2(), Produto.GetLucro3(), Produto.GetLucro4()},
        {Produto.GetMarkuppreco1(), Produto.GetMarkuppreco2(), Produto.GetMarkuppreco3(), Produto.GetMarkuppreco4()},
        Produto.GetPrecopromo(),
        {Produto.GetDescricaopreco(), Produto.GetDescricaopreco2(), Produto.GetDescricaopreco3(),
         Produto.GetDescricaopreco4()},
        Produto.GetHoraInicPromocao(),
        Produto.GetDatainipromo(),
        Produto.GetDatafimpromo()};

    // Overwrites the object with the screen's values. The code and the grade kind are set again
    // right after it, because they were decided by PGravaDados and not by this filling.
    registro_.PPreencheProduto(Produto);
    Produto.SetCodprod(codigo);
    Produto.SetGrade(grade);

    // The production indicator as stored.
    const QString tipo = v.Texto(u"TipoProd"_s).trimmed();
    // The screen's letters differ from the stored ones for two kinds: "T" is stored as "R" and "P"
    // as "V". Any other letter is stored as it stands.
    Produto.SetTipoprod(tipo == u"T"_s ? u"R"_s : tipo == u"P"_s ? u"V"_s : tipo);
    // Active.
    Produto.SetAtivo(inclusao || v.Texto(u"Desativado"_s) != u"S"_s ? u"S"_s : u"N"_s);
    // The description: sent again when changed; kept on the last day of
    // the month (the SPED description history closes with the month).
    const QString descricao = v.Texto(u"Descricao"_s);
    // Compares with the description held by the row before the screen filled it, so
    // descricaoGravada must be read ahead of that step.
    if (ctx_.Estado.UsaPortaria790 && descricaoGravada != descricao)
        Produto.SetEnviado(u"N"_s);
    const QDate hoje = relogio::hoje();
    const QString lida = registro_.DescricaoLida().trimmed();
    // On 30 April both day() and daysInMonth() are 30, so the change is refused; on 29 April it
    // goes through. Differences in leading or trailing blanks do not count, and a new product is
    // exempt. The screen gets the old text back too, so that it agrees with what is stored.
    if (!inclusao && hoje.day() == hoje.daysInMonth() && descricao.trimmed() != lida) {
        TMessageUtil::MostrarAlerta(
            u"A descrição do produto não será alterada.\rNa geração do registro 0205 do SPED, a data final de "
            u"utilização da descrição do item \rdeve ser menor que a data final do período de escrituração.\r"
            u"(Descrição do produto não poderá ser alterada no último dia do mês)."_s);
        v.DefinirTexto(u"Descricao"_s, lida);
        Produto.SetDescricao(lida);
    } else {
        Produto.SetDescricao(descricao);
    }
    // Location: the stock place when stock is kept by place; else in
    // COMPPROD when kept per branch.
    if (amb_->estoqueLocal)
        Produto.SetCodlocal(v.Texto(u"CodLocal"_s));
    else if (!amb_->localPorEmpresa)
        Produto.SetCodlocal(v.Texto(u"CodLocalizacao"_s));
    else
        Produto.SetCodlocal(localGravado);
    // The diverse regime.
    Produto.SetTipodiversos(GravaTipoDiversos());
    // Stamps.
    Produto.SetData_ult_alteracao(dia(hoje));
    // The suggested price only without a price formula.
    if (!amb_->formulaPV.isEmpty())
        Produto.SetSugestao(g.Sugestao);
    // Prices.
    if (!amb_->precoPorFilial) {
        // The cost serves here only to derive prices from markups; it reaches the stock rows in
        // other steps. A text that is not a number counts as 0, as with the other numbers of this
        // save.
        const double custo = formatoBR::lerNumero(v.Texto(u"PrecoCusto"_s)).value_or(0);
        double precos[4];
        double margens[4];
        // The first field has no suffix: "Preco", "Preco2", "Preco3", "Preco4", and the same for
        // "Lucro".
        const QString sufixo[4] = {{}, u"2"_s, u"3"_s, u"4"_s};
        const std::array<double, 4> markupsGrupo = rotinas_.MarkupsGrupo();
        for (int i = 0; i < 4; ++i) {
            precos[i] = formatoBR::lerNumero(v.Texto(u"Preco"_s + sufixo[i])).value_or(0);
            margens[i] = formatoBR::lerNumero(v.Texto(u"Lucro"_s + sufixo[i])).value_or(0);
            // In markup mode with the markups untouched, the typed prices are ignored: each is
            // worked out from the group's markup and its margin is stored as 0. A cost of 60 with
            // a group markup of 40 gives 60 / 0.6 = 100. Once the markups were altered, the typed
            // prices and margins are kept.
            if (rotinas_.ModoMarkup() && !rotinas_.MarkupAlterado()) {
                precos[i] = precoPorMarkup(custo, markupsGrupo[i]);
                margens[i] = 0;
            }
        }
        gravacaoPrecosEm(Produto, v, precos, margens, rotinas_.ModoMarkup());
        const double promocional = formatoBR::lerNumero(v.Texto(u"PrecoPromocional"_s)).value_or(0);
        const QString ini = v.Texto(u"DataIniPromocao"_s);
        const QString fim = v.Texto(u"DataFimPromocao"_s);
        // A promotion needs a price and both dates. If one is missing, the price, the dates and
        // the start time are all cleared together, so no half promotion is stored.
        if (promocional > 0.001 && dataPreenchida(ini) && dataPreenchida(fim)) {
            const QDate dIni = formatoBR::lerData(ini);
            const QDate dFim = formatoBR::lerData(fim);
            // Saving again without touching the promotion keeps its start time. A new price, a
            // difference above 0.001 or another start or end day makes it start at the current
            // time. Only the days are compared, since the stored dates also carry a time.
            const bool mesma = Existe && std::abs(promocional - g.Precopromo) <= 0.001
                               && g.Ini.date() == dIni && g.Fim.date() == dFim;
            Produto.SetHoraInicPromocao(mesma ? g.Hora
                                              : relogio::agora().time().toString(u"hh:mm:ss"_s));
            Produto.SetPrecopromo(promocional);
            Produto.SetDatainipromo(dia(dIni));
            Produto.SetDatafimpromo(dia(dFim));
        } else {
            Produto.SetPrecopromo(0);
            Produto.SetDatainipromo({});
            Produto.SetDatafimpromo({});
            Produto.SetHoraInicPromocao({});
        }
    } else {
        // The product's own prices stay as they were.
        Produto.SetDescricaopreco(g.Descricao[0]);
        Produto.SetDescricaopreco2(g.Descricao[1]);
        Produto.SetDescricaopreco3(g.Descricao[2]);
        Produto.SetDescricaopreco4(g.Descricao[3]);
        Produto.SetPreco(g.Preco[0]);
        Produto.SetPreco2(g.Preco[1]);
        Produto.SetPreco3(g.Preco[2]);
        Produto.SetPreco4(g.Preco[3]);
        Produto.SetLucro(g.Lucro[0]);
        Produto.SetLucro2(g.Lucro[1]);
        Produto.SetLucro3(g.Lucro[2]);
        Produto.SetLucro4(g.Lucro[3]);
        Produto.SetMarkuppreco1(g.Markup[0]);
        Produto.SetMarkuppreco2(g.Markup[1]);
        Produto.SetMarkuppreco3(g.Markup[2]);
        Produto.SetMarkuppreco4(g.Markup[3]);
        Produto.SetPrecopromo(g.Precopromo);
        Produto.SetDatainipromo(g.Ini);
        Produto.SetDatafimpromo(g.Fim);
        Produto.SetHoraInicPromocao(g.Hora);
        // With prices per branch, the typed prices and promotion are written here, to the branch
        // rows, instead of to the product.
        gravaPrecoFilial(codigo);
    }
    // Registration day.
    if (inclusao)
        Produto.SetDt_cadastro(dia(formatoBR::lerData(ValoresLogin().DataMovimento)));

    // The row.
    if (Existe)
        amb_->produtos.AtualizaProduto(Produto);
    else
        amb_->produtos.InsereProduto(Produto);

    // The ST-per-state grid; a failure undoes the save with its message.
    if (rotinas_.FUsaSTNaSaidaPorUF()) {
        try {
            rotinas_.GravaSTPorUF(codigo, inclusao);
        } catch (const std::exception& e) {
            db::RelancarComMensagem(u"Falha ao salvar a Subst. Tributária!"_s, e);
        }
    }
}

void TGravacaoCadProd::gravaPrecoFilial(const QString& CodProd)
{
    IVisaoCadProd& v = ctx_.Visao;
    const bool propagar = v.Texto(u"cbxPropagar"_s) == u"S"_s;
    // Ticking "cbxPropagar" gives every branch the same prices and promotion. Otherwise only the
    // logged branch is written and the others keep theirs.
    const QStringList filiais = propagar ? amb_->filiais : QStringList{ValoresLogin().FilialLogada};
    const double custo = formatoBR::lerNumero(v.Texto(u"PrecoCusto"_s)).value_or(0);
    const QString sufixo[4] = {{}, u"2"_s, u"3"_s, u"4"_s};
    double precos[4];
    double margens[4];
    for (int i = 0; i < 4; ++i) {
        precos[i] = formatoBR::lerNumero(v.Texto(u"Preco"_s + sufixo[i])).value_or(0);
        margens[i] = formatoBR::lerNumero(v.Texto(u"Lucro"_s + sufixo[i])).value_or(0);
        if (rotinas_.ModoMarkup() && !rotinas_.MarkupAlterado()) {
            // The markup comes from the screen's "Lucro" fields here, while the product's own row
            // uses the group's markups. A cost of 50 with 50 typed gives 50 / 0.5 = 100.
            precos[i] = precoPorMarkup(custo, margens[i]);
            margens[i] = 0;
        }
    }
    const double promocional = formatoBR::lerNumero(v.Texto(u"PrecoPromocional"_s)).value_or(0);
    const QString ini = v.Texto(u"DataIniPromocao"_s);
    const QString fim = v.Texto(u"DataFimPromocao"_s);
    const bool promocao = promocional > 0 && dataPreenchida(ini) && dataPreenchida(fim);
    // An incomplete promotion is also wiped from the screen, so that the user sees what was
    // stored: empty dates and a price of zero.
    if (!promocao) {
        v.DefinirTexto(u"DataIniPromocao"_s, kDataVazia);
        v.DefinirTexto(u"DataFimPromocao"_s, kDataVazia);
        v.DefinirTexto(u"PrecoPromocional"_s, formatoBR::numero(0, 2));
    }
    for (const QString& filial : filiais) {
        // The branch's row is replaced, not updated. Only the columns set below are filled, so a
        // new column of this table must be set here as well or each save loses its value.
        amb_->precos.Excluir(CodProd, filial);
        TPrecofilial p;
        p.SetCodempresa(filial);
        p.SetCodprod(CodProd);
        gravacaoPrecosEm(p, v, precos, margens, rotinas_.ModoMarkup());
        p.SetPrecopromo(promocao ? promocional : 0);
        p.SetDatainipromo(promocao ? dia(formatoBR::lerData(ini)) : QDateTime());
        p.SetDatafimpromo(promocao ? dia(formatoBR::lerData(fim)) : QDateTime());
        amb_->precos.Inserir(p);
    }
}

void TGravacaoCadProd::PGravaProdutoDetalhe(const QString& CodProd)
{
    // Starts from the stored detail, so that columns the screen does not fill keep their values; a
    // product without one gets a new object.
    std::unique_ptr<TProdutodetalhe> detalhe = amb_->detalhes.RetornaProdutodetalhe(CodProd);
    if (!detalhe)
        detalhe = std::make_unique<TProdutodetalhe>();
    registro_.PPreencheProdutoDetalhe(*detalhe);
    detalhe->SetCodprod(CodProd);
    // The default CSOSN of the rows stored before this save (those of the
    // copied product while a copy is saved).
    const QString origem = ctx_.Estado.CarregandoCopia ? ctx_.Estado.CodigoCopiado : CodProd;
    // When no row is found or its code is blank, the CSOSN that the filling above left in the
    // detail stays.
    if (auto csosn = TCSOSNPorProdutoDAO(ctx_.Conexao).RetornarPrimeiroPorProduto(origem);
        csosn && !csosn->GetCodcsosn().trimmed().isEmpty())
        detalhe->SetCodcsosn(csosn->GetCodcsosn());
    amb_->detalhes.Gravar(*detalhe);
}

void TGravacaoCadProd::PGravaGrade(const QString& CodProd)
{
    const int tipo = TipoGrade();
    const QList<TGradeGravacaoCadProd> lista = rotinas_.GradesProduto();
    // An empty column list is taken to mean that the table does not exist. Where it does exist, no
    // grade row is deleted here, and the chosen grades are updated in place further down.
    const bool semTabelaFilhos = ctx_.Conexao->ColunasDaTabela(u"ECOM_PRODUTO_FILHO"_s).isEmpty();
    // Kind 0 drops the product's grades, and a new list replaces them. A ticked kind with an empty
    // list means that the grades were not touched, so the stored rows stay.
    if (tipo == 0 || !lista.isEmpty()) {
        // Rows are journaled as deleted only where they really go.
        if (semTabelaFilhos) {
            // The old codes are read before the deletion, because the journal needs one entry per
            // row. Without integration the query is skipped.
            if (amb_->usarInteg)
                if (auto antigas = amb_->grades.RetornaGrades(
                        TCondicaoSQL(u"CODPROD = :PCODPROD"_s, {{u"PCODPROD"_s, CodProd}})))
                    for (const grades::TProdgrade* g : antigas->Itens())
                        integracao(u"PRODGRADE"_s, {{u"CODPROD"_s, CodProd}, {u"CODGRADE"_s, g->GetCodgrade()}},
                                   u"E"_s);
            amb_->gradesProduto.ExcluirDoProduto(CodProd);
        }
    }
    if (tipo == 0)
        return;
    // Asked after the deletion and once for the whole list. It is true for a product without grade
    // rows and after a replacement, and every grade is then inserted; otherwise each is updated.
    const bool vazia = !amb_->grades.RetornaGrades(TCondicaoSQL(u"CODPROD = :PCODPROD"_s, {{u"PCODPROD"_s, CodProd}}));
    for (const TGradeGravacaoCadProd& g : lista) {
        grades::TGradesProdutoDao::TGradeGravada linha;
        linha.CodProd = CodProd;
        linha.CodGrade = g.CodGrade;
        linha.CodBarra = g.CodBarra;
        linha.Ativa = g.Ativa;
        linha.ECommerce = g.ECommerce ? 1 : 0;
        const QList<QPair<QString, QVariant>> chave{{u"CODPROD"_s, CodProd}, {u"CODGRADE"_s, g.CodGrade}};
        if (vazia) {
            // When the table is empty, the table price takes precedence if there is one: with
            // 12.00 there and 10.00 in PrecoGrade, 12.00 is stored. Updates of existing rows use
            // PrecoGrade.
            linha.PrecoGrade = g.PrecoGradeTabela.value_or(g.PrecoGrade);
            amb_->gradesProduto.InserirGrade(linha);
            integracao(u"PRODGRADE"_s, chave, u"I"_s);
        } else {
            linha.PrecoGrade = g.PrecoGrade;
            // The update answers false when it found no row to change; the grade is then new to
            // the product and is inserted.
            if (!amb_->gradesProduto.AtualizarGrade(linha))
                amb_->gradesProduto.InserirGrade(linha);
            integracao(u"PRODGRADE"_s, chave, u"A"_s);
        }
    }
}

namespace {

// A new stock row of the save: no stock, the pending cost components.
TCompprod novaLinhaEstoque(const QString& CodProd, const QString& CodEmpresa, const QString& CodGrade,
                           const TCustoPendenteCadProd& Custo, const QDate& Data)
{
    // The cost price is left out on purpose for the caller to set, since not every branch receives
    // it.
    TCompprod c;
    c.SetCodprod(CodProd);
    c.SetCodempresa(CodEmpresa);
    c.SetCodgrade(CodGrade);
    c.SetEstoque(0);
    c.SetQuantbloqueada(0);
    c.SetDatacustocalc(dia(Data));
    c.SetPreconf(Custo.PrecoNF);
    c.SetDescontoperc(Custo.DescontoPerc);
    c.SetDescontovlr(Custo.DescontoVlr);
    c.SetAliqipi(Custo.AliqIpi);
    c.SetOutrasdespesas(Custo.OutrasDespesas);
    c.SetOutrasdespesasperc(Custo.OutrasDespesasPerc);
    c.SetFreteperc(Custo.FretePerc);
    c.SetFretevlr(Custo.FreteVlr);
    c.SetIcmsfreteperc(Custo.IcmsFretePerc);
    c.SetFinanceiro(Custo.Financeiro);
    c.SetCondicoes(Custo.Condicoes);
    c.SetDificms(Custo.DifIcms);
    return c;
}

}  // namespace

void TGravacaoCadProd::PGravaEstoque(const QString& CodProd)
{
    IVisaoCadProd& v = ctx_.Visao;
    const QDate data = dataCustoPendente();
    const TCustoPendenteCadProd custo = rotinas_.CustoPendente();
    const QString logada = ValoresLogin().FilialLogada;
    // A new product gets a stock row in every branch. An alteration covers only the logged branch,
    // unless the cost is integrated.
    const bool todas = amb_->custoIntegrado || ctx_.Estado.Inclusao();
    const QStringList filiais = todas ? amb_->filiais : QStringList{logada};
    const double precoCusto = formatoBR::lerNumero(v.Texto(u"PrecoCusto"_s)).value_or(0);
    for (const QString& filial : filiais) {
        // Only missing rows are created. Existing ones are left alone here, and in an alteration
        // gravaCustoAlteracao updates them.
        if (amb_->compprod.RetornaPrimeiroCompprod(CodProd, filial))
            continue;
        TCompprod c = novaLinhaEstoque(CodProd, filial, u"0000"_s, custo, data);
        c.SetPrecocusto(precoCusto);
        // The stock limits and the location on the screen belong to the logged branch, so the rows
        // of other branches do not receive them.
        if (filial == logada) {
            c.SetEstminimo(formatoBR::lerNumero(v.Texto(u"EstMinimo"_s)).value_or(0));
            c.SetEstmaximo(formatoBR::lerNumero(v.Texto(u"EstMaximo"_s)).value_or(0));
            c.SetDiasEstMinimo(v.Texto(u"DiasEstMinimo"_s).toInt());
            c.SetDiasEstMaximo(v.Texto(u"DiasEstMaximo"_s).toInt());
            if (amb_->localPorEmpresa)
                c.SetCodlocal(v.Texto(u"CodLocalizacao"_s));
        }
        amb_->compprod.Inserir(c);
        integracao(u"COMPPROD"_s, {{u"CODPROD"_s, CodProd}, {u"CODEMPRESA"_s, filial}, {u"CODGRADE"_s, u"0000"_s}},
                   ctx_.Estado.Opcao, u";"_s);
        // The audit key joins the logged branch and the product, not the branch of the new row:
        // "01" and "000153" give "01000153".
        auditoria(logada + CodProd, u"A"_s,
                  (todas ? u"Gravando preco de custo Integrado: "_s : u"Gravando preco de custo: "_s)
                      + textoValor(precoCusto));
    }
}

void TGravacaoCadProd::PGravaEstoqueGrade(const QString& CodProd)
{
    IVisaoCadProd& v = ctx_.Visao;
    const QDate data = dataCustoPendente();
    const TCustoPendenteCadProd custo = rotinas_.CustoPendente();
    const QString logada = ValoresLogin().FilialLogada;
    const double precoCusto = formatoBR::lerNumero(v.Texto(u"PrecoCusto"_s)).value_or(0);
    // Without grade rows there is nothing to create. In an alteration, gravaCustoAlteracao then
    // refuses the save if the logged branch has no stock row either.
    auto grades = amb_->grades.RetornaGrades(TCondicaoSQL(u"CODPROD = :PCODPROD"_s, {{u"PCODPROD"_s, CodProd}}));
    if (!grades)
        return;
    // Completes the grid of branches and grades: with 3 branches, 4 grades and 2 rows already
    // there, 10 are inserted. Reading each branch's rows once into a set avoids a query per grade.
    for (const QString& filial : amb_->filiais) {
        QSet<QString> existentes;
        const std::unique_ptr<TColCompprod> daFilial = amb_->compprod.RetornaDaFilial(CodProd, filial);
        for (const TCompprod* c : daFilial->Itens())
            existentes.insert(c->GetCodgrade());
        for (const grades::TProdgrade* g : grades->Itens()) {
            if (existentes.contains(g->GetCodgrade()))
                continue;
            TCompprod c = novaLinhaEstoque(CodProd, filial, g->GetCodgrade(), custo, data);
            // The typed cost is valid for the logged branch, and for the others only when the cost
            // is integrated. Their new rows otherwise keep the cost a fresh TCompprod has.
            if (amb_->custoIntegrado || filial == logada)
                c.SetPrecocusto(precoCusto);
            if (filial == logada) {
                c.SetEstminimo(formatoBR::lerNumero(v.Texto(u"EstMinimo"_s)).value_or(0));
                c.SetEstmaximo(formatoBR::lerNumero(v.Texto(u"EstMaximo"_s)).value_or(0));
                c.SetDiasEstMinimo(v.Texto(u"DiasEstMinimo"_s).toInt());
                c.SetDiasEstMaximo(v.Texto(u"DiasEstMaximo"_s).toInt());
            }
            amb_->compprod.Inserir(c);
            integracao(u"COMPPROD"_s,
                       {{u"CODPROD"_s, CodProd}, {u"CODEMPRESA"_s, filial}, {u"CODGRADE"_s, g->GetCodgrade()}},
                       ctx_.Estado.Opcao, u";"_s);
        }
    }
}

void TGravacaoCadProd::gravaCustoAlteracao(const QString& CodProd, int Grade)
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString logada = ValoresLogin().FilialLogada;
    const double custo = formatoBR::lerNumero(v.Texto(u"PrecoCusto"_s)).value_or(0);
    const QDateTime hoje = dia(relogio::hoje());
    const QString local = v.Texto(u"CodLocalizacao"_s);
    // Fills a new row of the logged branch with the limits on the screen, and with the location
    // when it is kept per branch.
    const auto limites = [&](TCompprod& c) {
        c.SetEstminimo(formatoBR::lerNumero(v.Texto(u"EstMinimo"_s)).value_or(0));
        c.SetEstmaximo(formatoBR::lerNumero(v.Texto(u"EstMaximo"_s)).value_or(0));
        c.SetDiasEstMinimo(v.Texto(u"DiasEstMinimo"_s).toInt());
        c.SetDiasEstMaximo(v.Texto(u"DiasEstMaximo"_s).toInt());
        if (amb_->localPorEmpresa)
            c.SetCodlocal(local);
    };
    const auto chave = [&](const QString& Filial, const QString& CodGrade) {
        return QList<QPair<QString, QVariant>>{
            {u"CODPROD"_s, CodProd}, {u"CODEMPRESA"_s, Filial}, {u"CODGRADE"_s, CodGrade}};
    };

    // The cost integrated over every branch: one read of the product's rows
    // and one update per branch (the logged one with its limits), then the
    // rows a branch lacks for a grade.
    if (amb_->custoIntegrado) {
        // The grades already present in the product's stock rows, with an average price for each.
        // A branch that lacks one of these grades starts with that average.
        const QList<QPair<QString, double>> gradesMedio = amb_->compprod.GradesComPrecoMedio(CodProd);
        QSet<QPair<QString, QString>> existentes;
        // Taken before any insertion. Codes are trimmed here and in the lookup, so that padding in
        // a column does not make an existing row look missing and cause a second insertion.
        if (const auto linhas = amb_->compprod.RetornaLinhasProduto(CodProd, {}))
            for (const TCompprod* c : linhas->Itens())
                existentes.insert({c->GetCodempresa().trimmed(), c->GetCodgrade().trimmed()});
        TCompprodDaoImpl::TLimitesEstoque limitesLogada;
        limitesLogada.EstMinimo = formatoBR::lerNumero(v.Texto(u"EstMinimo"_s)).value_or(0);
        limitesLogada.EstMaximo = formatoBR::lerNumero(v.Texto(u"EstMaximo"_s)).value_or(0);
        limitesLogada.DiasEstMinimo = v.Texto(u"DiasEstMinimo"_s).toInt();
        limitesLogada.DiasEstMaximo = v.Texto(u"DiasEstMaximo"_s).toInt();
        for (const QString& filial : amb_->filiais) {
            if (filial == logada)
                amb_->compprod.AtualizaCustoELimites(
                    CodProd, filial, custo, true, amb_->localPorEmpresa ? std::optional<QString>(local) : std::nullopt,
                    limitesLogada);
            else
                amb_->compprod.AtualizaCustoIntegrado(CodProd, filial, custo);
        }
        // Each pair of grade and branch gets an audit and a journal entry, whether inserted ("I")
        // or updated ("A") above: 2 grades in 3 branches give 6 of each.
        for (const auto& [codGrade, medio] : gradesMedio) {
            for (const QString& filial : amb_->filiais) {
                const bool nova = !existentes.contains({filial.trimmed(), codGrade.trimmed()});
                if (nova) {
                    TCompprod c;
                    c.SetCodprod(CodProd);
                    c.SetCodempresa(filial);
                    c.SetCodgrade(codGrade);
                    c.SetEstoque(0);
                    c.SetPrecomedio(medio);
                    c.SetPrecocusto(custo);
                    c.SetDatacustocalc(hoje);
                    if (filial == logada)
                        limites(c);
                    amb_->compprod.Inserir(c);
                }
                auditoria(logada + CodProd, u"A"_s, u"Gravando preco de custo Integrado: "_s + textoValor(custo));
                integracao(u"COMPPROD"_s, chave(filial, codGrade), nova ? u"I"_s : u"A"_s, u";"_s);
            }
        }
    }

    // The logged branch.
    auto daFilial = amb_->compprod.RetornaDaFilial(CodProd, logada);
    // The logged branch is handled in both cost modes. Having no row at this point is typical of a
    // grade product without grade rows, because the stock step had nothing to create from.
    if (daFilial->Count() == 0) {
        QStringList codigos;
        if (Grade != 0) {
            auto grades =
                amb_->grades.RetornaGrades(TCondicaoSQL(u"CODPROD = :PCODPROD"_s, {{u"PCODPROD"_s, CodProd}}));
            if (!grades) {
                // A grade product without grade rows cannot be given a
                // stock row: the save is refused.
                throw EGradeSemRelacoes(
                    u"Impossível lançar o preço de custo para esse produto, pois o mesmo usa grade \re não existem "
                    u"relações definidas entre produto e grade."_s);
            }
            for (const grades::TProdgrade* g : grades->Itens())
                codigos << g->GetCodgrade();
        } else {
            codigos << u"0000"_s;
        }
        for (const QString& codGrade : codigos) {
            // Asks again for the exact grade before inserting, so that a row already there is not
            // duplicated.
            if (amb_->compprod.RetornaCompprod(CodProd, logada, codGrade))
                continue;
            TCompprod c;
            c.SetCodprod(CodProd);
            c.SetCodempresa(logada);
            c.SetCodgrade(codGrade);
            c.SetEstoque(0);
            c.SetPrecomedio(formatoBR::lerNumero(v.Texto(u"PrecoMedio"_s)).value_or(0));
            c.SetPrecocusto(custo);
            c.SetDatacustocalc(hoje);
            limites(c);
            amb_->compprod.Inserir(c);
            integracao(u"COMPPROD"_s, chave(logada, codGrade), ctx_.Estado.Opcao, u";"_s);
        }
        // The rows just inserted already carry the cost, the date and the limits, so the update
        // below is not needed.
        return;
    }
    // The branch's first row stands for all of them, and the tolerance ignores rounding. With
    // integrated cost the update above has already written the value, so this is normally false
    // and the last call only refreshes the limits.
    const bool mudou = std::abs(daFilial->GetItem(0)->GetPrecocusto() - custo) > 1e-9;
    TCompprodDaoImpl::TLimitesEstoque l;
    l.EstMinimo = formatoBR::lerNumero(v.Texto(u"EstMinimo"_s)).value_or(0);
    l.EstMaximo = formatoBR::lerNumero(v.Texto(u"EstMaximo"_s)).value_or(0);
    l.DiasEstMinimo = v.Texto(u"DiasEstMinimo"_s).toInt();
    l.DiasEstMaximo = v.Texto(u"DiasEstMaximo"_s).toInt();
    amb_->compprod.AtualizaCustoELimites(CodProd, logada, custo, mudou,
                                         amb_->localPorEmpresa ? std::optional<QString>(local) : std::nullopt, l);
}

void TGravacaoCadProd::gravaUnidades(const QString& CodProd)
{
    TColProdunid* unidades = rotinas_.UnidadesVenda();
    // No list means that the units topic has nothing to save, and the stored units stay untouched.
    if (!unidades)
        return;
    const QString tipo = ctx_.Visao.Texto(u"TipoProd"_s).trimmed();
    // The units may have been typed before the product had its final code, so each one receives it
    // now.
    for (TProdunid* u : unidades->Itens())
        u->SetCodprod(CodProd);
    // Logged before the deletion below, while the stored units are still in the table.
    if (tipo != u"S"_s && ctx_.Estado.Alteracao())
        for (const TProdunid* u : unidades->Itens())
            rotinas_.PGravaLogPrecosUnidade(CodProd, u->GetUnidade(),
                                            {u->GetPreco(), u->GetPreco2(), u->GetPreco3(), u->GetPreco4()});
    // The units are replaced as a whole. With prices per branch set to "N" an empty branch is
    // passed; in any other case the deletion is given the logged branch.
    amb_->unidades.Excluir(CodProd, amb_->precoPorFilialN ? QString() : ValoresLogin().FilialLogada);
    if (tipo == u"S"_s || rotinas_.GradeMultiplasUnidades()) {
        TMessageUtil::MostrarAlerta(u"Não é permitido cadastrar múltiplas unidades para serviço."_s);
        return;
    }
    for (const TProdunid* u : unidades->Itens())
        amb_->unidades.Inserir(*u);
}

void TGravacaoCadProd::gravaFornecedorPrincipal(const QString& CodProd)
{
    TRelprfoDao relacoes(ctx_.Conexao);
    const QString fornecedor = rotinas_.CodFornecedorPrincipal().trimmed();
    const QString atual = relacoes.FornecedorPrincipal(CodProd);
    const auto chave = [&](const QString& Fornec) {
        return QList<QPair<QString, QVariant>>{
            {u"CODPROD"_s, CodProd}, {u"CODFORNEC"_s, Fornec}, {u"PRINCIPAL"_s, u"S"_s}};
    };
    // The same supplier as before writes nothing, which keeps the journal free of a needless
    // deletion and insertion.
    if (!fornecedor.isEmpty() && atual == fornecedor)
        return;
    // The old main supplier goes before the new one is set, so that the product does not have two
    // at once. With an empty field on the screen, the method stops after this removal and the
    // product is left without a main supplier.
    if (!atual.isEmpty()) {
        integracao(u"RelPrFo"_s, chave(atual), u"E"_s, u";"_s);
        relacoes.ExcluiPrincipal(CodProd, atual);
    }
    if (fornecedor.isEmpty())
        return;
    relacoes.DefinePrincipal(CodProd, fornecedor);
    integracao(u"RelPrFo"_s, chave(fornecedor), u"I"_s, u";"_s);
}
