/*
 * Decides which bar codes and quantities are accepted for a quote and whether the finished reading
 * fits it. The constructor reads the mode, the stock rule and the quantity mask once, and the
 * other methods depend on them. Registra resolves the code through Localiza, weighs the stock
 * through disponivel and then adds to the caller's list. At the end ItemNaoValidado or
 * Divergencias compares that list with the quote's stored items. Product and grade together
 * identify an entry throughout.
 */
#include "invoicing/entrydialogs/quotes/valida_itens_orcamento_bo.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entrydialogs/quotes/consultas_orcamento.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "model/pedidos/pedido/orcamentos/orcitem_dao.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A column missing from the row gives an empty text, and in numero a 0, so callers can read from
// an empty row without a check.
QString texto(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toString(); }
double numero(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toDouble(); }

}  // namespace

TValidaItensOrcamentoBO::TValidaItensOrcamentoBO(TSQLConnection* Conexao, const QString& CodOrc,
                                                 const QString& CodEmpresa, QList<TItemImportacaoOrcamento>& Itens)
    : conexao_(Conexao), codOrc_(CodOrc), codEmpresa_(CodEmpresa), itens_(Itens)
{
    TParametrosBO* p = TParametrosBO::get(conexao_);
    const auto parafat = p->RetornaParafat();
    const auto parapdv = p->RetornaParapdv();
    // Without this parameter record the rule is empty, which counts as neither "N" nor "S": stock
    // is checked, but a shortage only warns.
    regra_ = parafat ? parafat->GetValidarestoquepdv() : QString();
    mascara_ = parafat ? parafat->GetMascquant() : QString();
    const qsizetype ponto = mascara_.indexOf(u'.');
    // For the mask "###,##0.00" the point is at index 7 of 10 characters, so 10 - 7 - 1 = 2
    // decimals; a mask without a point, or an empty one, gives 0.
    casas_ = ponto < 0 ? 0 : static_cast<int>(mascara_.size() - ponto - 1);
    cego_ = parapdv && parapdv->GetFormaconferencia() == 1;
}

std::optional<TValidaItensOrcamentoBO::TProdutoLido> TValidaItensOrcamentoBO::Localiza(const QString& Codigo) const
{
    // Blind mode looks in the product register, so a product outside the quote is accepted here
    // and shows up later in Divergencias.
    const QVariantHash linha = cego_ ? TProdutoDaoImpl(conexao_).GradePorReferencia(Codigo)
                                     : TConsultasOrcamento(conexao_).ItemPorReferencia(codEmpresa_, codOrc_, Codigo);
    if (linha.isEmpty())
        return std::nullopt;
    return TProdutoLido{texto(linha, "CODPROD"), texto(linha, "CODGRADE")};
}

double TValidaItensOrcamentoBO::QuantidadeProposta(const QString& Codigo) const
{
    // A product without a row or with a multiple below 1 proposes 1; a multiple of 12 proposes 12.
    return std::max(1.0, numero(TProdutoDaoImpl(conexao_).MultiploPorReferencia(Codigo), "MULTIPLO"));
}

// The stock the login branch offers for the product: a default kit by its
// components, another product by itself or by the product it is lowered
// in (Necessario converted then).
double TValidaItensOrcamentoBO::disponivel(const QString& CodProd, const QString& CodGrade, double& Necessario,
                                           QString& Verificado, bool& Servico) const
{
    const QString filial = sessaoAtual::codigoFilial();
    // These defaults also hold for a kit, which returns early: it is checked under its own code,
    // and Necessario stays in kits.
    Verificado = CodProd;
    Servico = false;
    const QList<QVariantHash> componentes =
        TConsultasOrcamento(conexao_).EstoqueDosComponentes(CodGrade, filial, CodProd);
    if (!componentes.isEmpty()) {
        double kits = 0;
        bool contou = false;
        for (const QVariantHash& c : componentes) {
            const double q = numero(c, "QUANTIDADE");
            // A component without a positive quantity cannot limit the kit and would make the
            // division below meaningless. If no component has one, the result is 0.
            if (q <= 0)
                continue;
            const double k = numero(c, "ESTOQUE") / q;
            // The scarcest component sets the limit: stock 10 at 2 per kit gives 5, stock 9 at 3
            // per kit gives 3, so 3 kits are available. Fractions are not cut off.
            kits = contou ? std::min(kits, k) : k;
            contou = true;
        }
        return kits;
    }
    TProdutoDaoImpl produtos(conexao_);
    const QVariantHash produto = produtos.Baixa(CodProd);
    const QString baixa = texto(produto, "CODPRODBAIXA").trimmed();
    if (!baixa.isEmpty()) {
        const double fator = numero(produto, "FATORCONVBAIXA");
        if (fator != 0) {
            Verificado = baixa;
            // The need is restated in the unit of the product whose stock is read: 2 units with
            // factor 12 become 24 under "M", and 2 / 12 otherwise. Necessario and Verificado must
            // change together, or the caller would compare different units.
            Necessario = texto(produto, "MULTDIVBAIXA").trimmed() == u"M"_s ? Necessario * fator : Necessario / fator;
        } else {
            // With a zero factor no conversion is possible, so the check goes on with the product
            // itself and its unchanged need.
            TMessageUtil::MostrarErro(u"ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão informou "
                                      "o fator de conversão. O sistema dará a baixa no produto PRINCIPAL"_s);
        }
    }
    const QVariantHash verificado = produtos.GradeETipo(Verificado);
    Servico = texto(verificado, "TIPOPROD").startsWith(u'S');
    // A product whose GRADE is 2 has its stock looked up under the fixed grade "0000", whatever
    // grade was read.
    const QString grade = verificado.value(u"GRADE"_s).toInt() == 2 ? u"0000"_s : CodGrade;
    const QVariantHash comp = TCompprodDaoImpl(conexao_).EstoquesDaGrade(filial, Verificado, grade);
    const auto paratlm = TParametrosBO::get(conexao_)->RetornaParatlm();
    // With this parameter at "S" the ready-made available figure is used; otherwise the blocked
    // quantity is subtracted from the stock here.
    if (paratlm && paratlm->GetEstoqueemtransito() == u"S"_s)
        return numero(comp, "ESTOQUEDISPONIVEL");
    return numero(comp, "ESTOQUE") - numero(comp, "QUANTBLOQUEADA");
}

// A repeated product adds to its existing entry, so the list holds one entry per product and
// grade. Refusals happen before the list is touched, leaving it unchanged.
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
    if (!cego_ && regra_ != u"N"_s) {
        // What was read before counts too: with 3 in the list and 2 more read, the stock has to
        // cover 5.
        double necessario = Quantidade + (linha != itens_.end() ? linha->Quantidade : 0);
        QString verificado;
        bool servico = false;
        double oferta = disponivel(lido->CodProd, lido->CodGrade, necessario, verificado, servico);
        // Both sides are rounded to the mask's decimals, so that residue from conversion or
        // division does not cause a false shortage.
        necessario = FArredondaFormato(casas_, necessario);
        oferta = FArredondaFormato(casas_, oferta);
        // Services are exempt from the stock check, and so are products whose checked code starts
        // with P or S.
        if (!servico && oferta < necessario && !verificado.startsWith(u'P') && !verificado.startsWith(u'S')) {
            TMessageUtil::MostrarAlerta(u"Não há estoque para este produto!"_s);
            // Only "S" stops the entry; under other values the reading is still registered after
            // the warning.
            if (regra_ == u"S"_s)
                return false;
        }
    }
    if (linha != itens_.end()) {
        linha->Quantidade += Quantidade;
        return true;
    }
    TItemImportacaoOrcamento novo;
    novo.CodProd = lido->CodProd;
    novo.CodGrade = lido->CodGrade;
    novo.Descricao = texto(TProdutoDaoImpl(conexao_).DescricaoDoCadastro(lido->CodProd), "DESCRICAO");
    novo.Quantidade = Quantidade;
    itens_ << novo;
    return true;
}

// Compares product and grade only, and stops at the first quote item without a reading.
QString TValidaItensOrcamentoBO::ItemNaoValidado() const
{
    for (const QVariantHash& i : TOrcitemDaoImpl(conexao_).ProdutosEGrades(codEmpresa_, codOrc_)) {
        const bool lido = std::any_of(itens_.begin(), itens_.end(), [&](const TItemImportacaoOrcamento& L) {
            return L.CodProd == texto(i, "CODPROD") && L.CodGrade == texto(i, "CODGRADE");
        });
        if (!lido)
            return u"O produto \""_s + texto(i, "CODPROD") + u"\" não foi encontrado na validação!"_s;
    }
    return {};
}

// The widths 7, 10, 10, 10, 11, 3 and 50 add up to 101 characters. The difference is quote minus
// reading: 5 against 3 shows 2.00, and an unquoted reading of 4 shows -4.00.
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
    TProdutoDaoImpl produtos(conexao_);
    TOrcitemDaoImpl orcamento(conexao_);
    const auto produto = [&](const QString& CodProd) { return produtos.ReferenciaEDescricao(CodProd); };
    // First pass, from the readings: a product that is not in the quote finds no row, so its
    // quoted quantity is 0 and it is listed.
    for (const TItemImportacaoOrcamento& l : itens_) {
        const double orcado =
            numero(orcamento.QuantidadeDoItem(codEmpresa_, codOrc_, l.CodProd, l.CodGrade), "QUANTIDADE");
        if (orcado != l.Quantidade) {
            const QVariantHash p = produto(l.CodProd);
            linhas << LinhaDivergencia(l.CodProd, texto(p, "REFERENCIA"), orcado, l.Quantidade,
                                       texto(p, "DESCRICAO"));
        }
    }
    // Second pass, from the quote: only items without any reading are added, so a wrong quantity
    // already listed above is not repeated.
    for (const QVariantHash& i : TConsultasOrcamento(conexao_).ItensComProduto(codEmpresa_, codOrc_)) {
        const bool lido = std::any_of(itens_.begin(), itens_.end(), [&](const TItemImportacaoOrcamento& L) {
            return L.CodProd == texto(i, "CODPROD") && L.CodGrade == texto(i, "CODGRADE");
        });
        if (!lido)
            linhas << LinhaDivergencia(texto(i, "CODPROD"), texto(i, "REFERENCIA"), numero(i, "QUANTIDADE"), 0,
                                       texto(i, "DESCRICAO"));
    }
    return linhas;
}
