/*
 * Collects the products read while a quote is checked, adding up quantities by product and grade,
 * and compares them with the quote's lines in OrcItem. The constructor takes the stock rule, the
 * quantity decimals and the checking mode from the parameters. Registra then finds a code with
 * Localiza, weighs the need against disponivel and updates the list. ItemNaoValidado and
 * Divergencias read that same list against the database, so they are meaningful only after the
 * readings are registered.
 */
#include "invoicing/entrydialogs/valida_itens_orcamento_bo.h"

#include "core/interface/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/itens_dig_em_nf_dados.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The hash lookup is case sensitive, so callers pass column names in capitals even where the SQL
// writes them in mixed case. An absent column or a null value gives empty text here and 0 in
// numero.
QString texto(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toString(); }
double numero(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toDouble(); }

}  // namespace

TValidaItensOrcamentoBO::TValidaItensOrcamentoBO(TSQLConnection* Conexao, const QString& CodOrc,
                                                 const QString& CodEmpresa, QList<TItemImportacaoOrcamento>& Itens)
    : conexao_(Conexao), codOrc_(CodOrc), codEmpresa_(CodEmpresa), itens_(Itens)
{
    // Without the billing parameters the rule and the mask stay empty: the stock check still runs,
    // but a shortage only warns and the comparison uses no decimals.
    TParametrosBO* p = TParametrosBO::get(conexao_);
    const auto parafat = p->RetornaParafat();
    const auto parapdv = p->RetornaParapdv();
    regra_ = parafat ? parafat->GetValidarestoquepdv() : QString();
    mascara_ = parafat ? parafat->GetMascquant() : QString();
    // The decimals are the characters after the point: "##0.000" has its point at index 3 and a
    // length of 7, so 7 - 3 - 1 = 3. A mask without a point gives 0.
    const qsizetype ponto = mascara_.indexOf(u'.');
    casas_ = ponto < 0 ? 0 : static_cast<int>(mascara_.size() - ponto - 1);
    cego_ = parapdv && parapdv->GetFormaconferencia() == 1;
}

std::optional<TValidaItensOrcamentoBO::TProdutoLido> TValidaItensOrcamentoBO::Localiza(const QString& Codigo) const
{
    // With cego_ set, the code is looked up in Produto alone, so a product outside the quote is
    // accepted, with grade 0000, and turns up later in Divergencias. Otherwise the join with
    // OrcItem limits the reading to products of this quote.
    const QVariantHash linha =
        cego_ ? itensDigEmNf::linhaUnica(
                    conexao_, u"Select CodProd, '0000' as CodGrade, Grade From Produto Where Referencia = :R"_s,
                    {{u"R"_s, Codigo}})
              : itensDigEmNf::linhaUnica(
                    conexao_,
                    u"Select OrcItem.CodProd, OrcItem.CodGrade, '0' as Grade, OrcItem.Quantidade, Produto.Referencia, "
                    "Produto.Descricao From OrcItem Inner Join Produto On Produto.CodProd = OrcItem.CodProd Where "
                    "OrcItem.CodEmpresa = :E And OrcItem.CodOrc = :O And Produto.Referencia = :R"_s,
                    {{u"E"_s, codEmpresa_}, {u"O"_s, codOrc_}, {u"R"_s, Codigo}});
    if (linha.isEmpty())
        return std::nullopt;
    return TProdutoLido{texto(linha, "CODPROD"), texto(linha, "CODGRADE")};
}

// A missing product or a multiple below 1 proposes 1; a multiple of 12 proposes 12.
double TValidaItensOrcamentoBO::QuantidadeProposta(const QString& Codigo) const
{
    return std::max(1.0, numero(itensDigEmNf::linhaUnica(conexao_,
                                                         u"Select Multiplo From Produto Where Referencia = :R"_s,
                                                         {{u"R"_s, Codigo}}),
                                "MULTIPLO"));
}

// The stock the login branch offers for the product: a default kit by its
// components, another product by itself or by the product it is lowered
// in (Necessario converted then).
double TValidaItensOrcamentoBO::disponivel(const QString& CodProd, const QString& CodGrade, double& Necessario,
                                           QString& Verificado, bool& Servico) const
{
    const QString filial = sessaoAtual::codigoFilial();
    Verificado = CodProd;
    Servico = false;
    // The left join keeps a component without a stock row in the branch, whose stock then reads as
    // 0. Branch and grade are conditions of the join because in the Where they would drop that
    // component.
    const QList<QVariantHash> componentes = itensDigEmNf::todasLinhas(
        conexao_,
        u"Select KitPadrao.CodKit, KitPadrao.CodProd, KitPadrao.Quantidade, CompProd.Estoque From KitPadrao Left Join "
        "CompProd On CompProd.CodProd = KitPadrao.CodProd And CompProd.CodGrade = :G And CompProd.CodEmpresa = :E "
        "Where KitPadrao.CodKit = :K"_s,
        {{u"G"_s, CodGrade}, {u"E"_s, filial}, {u"K"_s, CodProd}});
    if (!componentes.isEmpty()) {
        // The scarcest component sets the answer: stock 10 at 4 per kit gives 2.5 and stock 9 at 3
        // gives 3, so 2.5 kits are offered, fraction included. Components with a quantity of zero
        // or less are skipped; if none counts, the result is 0.
        double kits = 0;
        bool contou = false;
        for (const QVariantHash& c : componentes) {
            const double q = numero(c, "QUANTIDADE");
            if (q <= 0)
                continue;
            const double k = numero(c, "ESTOQUE") / q;
            kits = contou ? std::min(kits, k) : k;
            contou = true;
        }
        return kits;
    }
    const QVariantHash produto = itensDigEmNf::linhaUnica(
        conexao_, u"Select CodProdBaixa, FatorConvBaixa, MultDivBaixa, TipoProd From Produto Where CodProd = :P"_s,
        {{u"P"_s, CodProd}});
    const QString baixa = texto(produto, "CODPRODBAIXA").trimmed();
    if (!baixa.isEmpty()) {
        const double fator = numero(produto, "FATORCONVBAIXA");
        // Necessario is changed by reference because the caller compares it with the other
        // product's stock. With a factor of 12, a need of 6 becomes 72 under "M" and 0.5
        // otherwise. A factor of zero leaves the check on the product itself.
        if (fator != 0) {
            Verificado = baixa;
            Necessario = texto(produto, "MULTDIVBAIXA").trimmed() == u"M"_s ? Necessario * fator : Necessario / fator;
        } else {
            TMessageUtil::MostrarErro(u"ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão informou "
                                      "o fator de conversão. O sistema dará a baixa no produto PRINCIPAL"_s);
        }
    }
    const QVariantHash verificado = itensDigEmNf::linhaUnica(
        conexao_, u"Select Grade, TipoProd From Produto Where CodProd = :P"_s, {{u"P"_s, Verificado}});
    Servico = texto(verificado, "TIPOPROD").startsWith(u'S');
    // A product whose Grade is 2 is looked up under 0000, whatever grade was read.
    const QString grade = verificado.value(u"GRADE"_s).toInt() == 2 ? u"0000"_s : CodGrade;
    const QVariantHash comp = itensDigEmNf::linhaUnica(
        conexao_,
        u"Select EstoqueDisponivel, Estoque, QuantBloqueada From CompProd Where CodEmpresa = :E And CodProd = :P And "
        "CodGrade = :G"_s,
        {{u"E"_s, filial}, {u"P"_s, Verificado}, {u"G"_s, grade}});
    const auto paratlm = TParametrosBO::get(conexao_)->RetornaParatlm();
    // At "S" the column EstoqueDisponivel answers directly; otherwise a stock of 20 with 5 blocked
    // offers 15. A missing stock row offers 0.
    if (paratlm && paratlm->GetEstoqueemtransito() == u"S"_s)
        return numero(comp, "ESTOQUEDISPONIVEL");
    return numero(comp, "ESTOQUE") - numero(comp, "QUANTBLOQUEADA");
}

bool TValidaItensOrcamentoBO::Registra(const QString& Codigo, double Quantidade)
{
    if (Quantidade <= 0) {
        TMessageUtil::MostrarAlerta(u"A quantidade não pode ser menor ou igual a zero!"_s);
        return false;
    }
    const auto lido = Localiza(Codigo);
    if (!lido)
        return false;
    const auto linha = std::find_if(itens_.begin(), itens_.end(), [&](const TItemImportacaoOrcamento& I) {
        return I.CodProd == lido->CodProd && I.CodGrade == lido->CodGrade;
    });
    // The need includes what was already read: 3 before and 2 now need 5. Rule "N" and the cego_
    // mode skip the check.
    if (!cego_ && regra_ != u"N"_s) {
        double necessario = Quantidade + (linha != itens_.end() ? linha->Quantidade : 0);
        QString verificado;
        bool servico = false;
        double oferta = disponivel(lido->CodProd, lido->CodGrade, necessario, verificado, servico);
        // Both sides are rounded to the same decimals so that binary residue causes no shortage:
        // 0.1 plus 0.2 is slightly more than 0.3 and would fail against a stock of 0.3.
        necessario = FArredondaFormato(casas_, necessario);
        oferta = FArredondaFormato(casas_, oferta);
        // The code tested is the one whose stock was consulted, which may be the product lowered
        // in place of the one read. Only rule "S" refuses the reading; other rules warn and go on.
        if (!servico && oferta < necessario && !verificado.startsWith(u'P') && !verificado.startsWith(u'S')) {
            TMessageUtil::MostrarAlerta(u"Não há estoque para este produto!"_s);
            if (regra_ == u"S"_s)
                return false;
        }
    }
    // One entry is kept per product and grade, because Divergencias compares each entry's quantity
    // with the quote and would report split entries as differences.
    if (linha != itens_.end()) {
        linha->Quantidade += Quantidade;
        return true;
    }
    TItemImportacaoOrcamento novo;
    novo.CodProd = lido->CodProd;
    novo.CodGrade = lido->CodGrade;
    novo.Descricao = texto(itensDigEmNf::linhaUnica(conexao_,
                                                    u"Select Descricao From Produto Where CodProd = :PCodProd"_s,
                                                    {{u"PCodProd"_s, lido->CodProd}}),
                           "DESCRICAO");
    novo.Quantidade = Quantidade;
    itens_ << novo;
    return true;
}

// Returns the message for the first quote line, in product order, that has no reading of the same
// product and grade. Empty text means nothing is missing; quantities are not compared here.
QString TValidaItensOrcamentoBO::ItemNaoValidado() const
{
    for (const QVariantHash& i : itensDigEmNf::todasLinhas(
             conexao_, u"Select CodProd, CodGrade From OrcItem Where CodEmpresa = :E And CodOrc = :O Order By CodProd"_s,
             {{u"E"_s, codEmpresa_}, {u"O"_s, codOrc_}})) {
        const bool lido = std::any_of(itens_.begin(), itens_.end(), [&](const TItemImportacaoOrcamento& L) {
            return L.CodProd == texto(i, "CODPROD") && L.CodGrade == texto(i, "CODGRADE");
        });
        if (!lido)
            return u"O produto \""_s + texto(i, "CODPROD") + u"\" não foi encontrado na validação!"_s;
    }
    return {};
}

QString TValidaItensOrcamentoBO::LinhaDivergencia(const QString& CodProd, const QString& Referencia,
                                                  double QtdeOrcamento, double QtdeLida, const QString& Descricao)
{
    const QString mascara = u"###,##0.00"_s;
    return FAlinhaEsquerda(CodProd, 7) + FAlinhaEsquerda(Referencia, 10) +
           FDireitaPreenchida(formatarMascara(mascara, QtdeOrcamento), 10) +
           FDireitaPreenchida(formatarMascara(mascara, QtdeLida), 10) +
           FDireitaPreenchida(formatarMascara(mascara, QtdeOrcamento - QtdeLida), 11) + u"   "_s +
           FAlinhaEsquerda(Descricao, 50);
}

QStringList TValidaItensOrcamentoBO::Divergencias() const
{
    QStringList linhas;
    const auto produto = [&](const QString& CodProd) {
        return itensDigEmNf::linhaUnica(conexao_, u"Select Referencia, Descricao From Produto Where CodProd = :P"_s,
                                        {{u"P"_s, CodProd}});
    };
    // First pass, from the readings to the quote. A reading with no line in the quote finds no
    // row, counts as 0 quoted and is listed.
    for (const TItemImportacaoOrcamento& l : itens_) {
        const double orcado = numero(
            itensDigEmNf::linhaUnica(conexao_,
                                     u"Select coalesce(OrcItem.Quantidade,0) As Quantidade From OrcItem Where "
                                     "CodEmpresa = :E And CodOrc = :O And CodProd = :P And CodGrade = :G"_s,
                                     {{u"E"_s, codEmpresa_}, {u"O"_s, codOrc_}, {u"P"_s, l.CodProd},
                                      {u"G"_s, l.CodGrade}}),
            "QUANTIDADE");
        if (orcado != l.Quantidade) {
            const QVariantHash p = produto(l.CodProd);
            linhas << LinhaDivergencia(l.CodProd, texto(p, "REFERENCIA"), orcado, l.Quantidade,
                                       texto(p, "DESCRICAO"));
        }
    }
    // Second pass, for quote lines that were not read and so are not in itens_. The left join
    // keeps a line whose product is missing from Produto, with blank reference and description.
    for (const QVariantHash& i : itensDigEmNf::todasLinhas(
             conexao_,
             u"Select OrcItem.CodProd, OrcItem.CodGrade, OrcItem.Quantidade, Produto.Referencia, Produto.Descricao "
             "From OrcItem Left Join Produto On Produto.CodProd = OrcItem.CodProd Where OrcItem.CodEmpresa = :E And "
             "OrcItem.CodOrc = :O Order By OrcItem.CodProd"_s,
             {{u"E"_s, codEmpresa_}, {u"O"_s, codOrc_}})) {
        const bool lido = std::any_of(itens_.begin(), itens_.end(), [&](const TItemImportacaoOrcamento& L) {
            return L.CodProd == texto(i, "CODPROD") && L.CodGrade == texto(i, "CODGRADE");
        });
        if (!lido)
            linhas << LinhaDivergencia(texto(i, "CODPROD"), texto(i, "REFERENCIA"), numero(i, "QUANTIDADE"), 0,
                                       texto(i, "DESCRICAO"));
    }
    return linhas;
}
