/*
 * Keeps an in-memory grid of benefit codes, with products as rows and the state's enabled tax
 * codes as columns. CarregarConfiguracao has to run before CarregarProdutos, because each row
 * takes its keys from the enabled codes. DefinirCodigo then changes single cells, and
 * PreencherLista merges the grid into the caller's list. Loading another state's settings leaves
 * the existing rows with their old keys until the products are loaded again.
 */
#include "registers/taxes/edicao_beneficio_produto.h"

#include "core/db/condicao_sql.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/produto/cadastro/produto.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

const QStringList& TEdicaoBeneficioProduto::Estados()
{
    static const QStringList estados{u"AC"_s, u"AL"_s, u"AP"_s, u"AM"_s, u"BA"_s, u"CE"_s, u"DF"_s,
                                     u"ES"_s, u"GO"_s, u"MA"_s, u"MT"_s, u"MS"_s, u"MG"_s, u"PR"_s,
                                     u"PB"_s, u"PA"_s, u"PE"_s, u"PI"_s, u"RJ"_s, u"RN"_s, u"RS"_s,
                                     u"RO"_s, u"RR"_s, u"SC"_s, u"SE"_s, u"SP"_s, u"TO"_s, u"EX"_s};
    return estados;
}

bool TEdicaoBeneficioProduto::CarregarConfiguracao(const QString& Uf)
{
    // Cleared before the query, so a failed read leaves no enabled codes from the state loaded
    // before.
    habilitados_.clear();
    const auto lista = TCodigoBeneficioController::get()->RetornaConfiguracoes(
        TCondicaoSQL(u"UF = :UF AND HABILITADO = 1"_s, {{u"UF"_s, Uf}}), u"CODIGOTRIBUTARIO"_s);
    if (!lista)
        return false;
    for (const TCodigobeneficio_config* c : lista->Itens()) {
        TCodigoHabilitado h;
        h.Codigo = c->GetCodigotributario();
        h.Tipo = c->GetTipocodtributario();
        const QString prefixo = TCodigoBeneficioController::RetornaDescricaoTipo(h.Tipo);
        h.Chave = prefixo + h.Codigo;
        h.Titulo = prefixo + u' ' + h.Codigo;
        habilitados_.append(h);
    }
    return !habilitados_.isEmpty();
}

// Gives the first entry with that code, without comparing its type. The pointer refers to an
// element of habilitados_ and is valid only until that list changes.
const TEdicaoBeneficioProduto::TCodigoHabilitado* TEdicaoBeneficioProduto::habilitado(const QString& Codigo) const
{
    for (const TCodigoHabilitado& h : habilitados_)
        if (h.Codigo == Codigo)
            return &h;
    return nullptr;
}

void TEdicaoBeneficioProduto::CarregarProdutos(const QString& Uf, const TColProduto& Produtos,
                                               const TColCodigobeneficio* Lista, bool Recarga)
{
    produtos_.clear();
    // An empty list counts as no list, so the stored codes are read in that case too.
    const bool daLista = Lista && Lista->Count() > 0 && !Recarga;
    for (const TProduto* p : Produtos.Itens()) {
        TLinhaProduto l;
        l.CodProd = p->GetCodprod();
        l.Referencia = p->GetReferencia();
        l.DescProd = p->GetDescricao() + u' ' + p->GetDescricao2() + u' ' + p->GetDescricao3();
        l.Produto = l.CodProd + u'-' + p->GetDescricao();
        // Each enabled code gets an empty cell even when nothing is stored for it; without it
        // DefinirCodigo would ignore edits to that column.
        for (const TCodigoHabilitado& h : habilitados_)
            l.Codigos.insert(h.Chave, QString());
        const auto acrescentar = [&](const TColCodigobeneficio& Codigos, bool SoDoProduto) {
            for (const TCodigobeneficio* c : Codigos.Itens()) {
                if (SoDoProduto && c->GetCodprod() != l.CodProd)
                    continue;
                // Codes the state does not enable are left out of the grid. If two rows carry the
                // same tax code, the later one wins: "A" followed by "B" leaves "B" in the cell.
                if (const TCodigoHabilitado* h = habilitado(c->GetCodigotributario()))
                    l.Codigos[h->Chave] = c->GetCodigobeneficio();
            }
        };
        if (daLista) {
            // A product still numbered "-" takes every row of the list, whatever product code the
            // row holds.
            acrescentar(*Lista, l.CodProd != u"-"_s);
        } else if (const auto guardados = TCodigoBeneficioController::get()->RetornaCodigosProduto(Uf, l.CodProd)) {
            acrescentar(*guardados, true);
        }
        produtos_.append(l);
    }
}

void TEdicaoBeneficioProduto::DefinirCodigo(int Linha, const QString& Chave, const QString& Codigo)
{
    // A row out of range or a key that is not a column is ignored, so no new column can appear
    // through an edit.
    if (Linha >= 0 && Linha < produtos_.size() && produtos_[Linha].Codigos.contains(Chave))
        produtos_[Linha].Codigos[Chave] = Codigo;
}

void TEdicaoBeneficioProduto::PreencherLista(TColCodigobeneficio& Lista, const QString& Uf) const
{
    // Remembers the pairs of product and tax code already in the list, such as "10|40", so the
    // second pass adds only what is lacking. With 40 and 60 enabled and only 40 listed for product
    // 10, the first pass updates 40 and the second appends 60.
    QSet<QString> presentes;
    for (TCodigobeneficio* c : Lista.Itens()) {
        for (const TLinhaProduto& p : produtos_) {
            const TCodigoHabilitado* h = habilitado(c->GetCodigotributario());
            // List rows of other products or of codes not enabled stay as they are.
            if (p.CodProd != c->GetCodprod() || !h)
                continue;
            c->SetCodigobeneficio(p.Codigos.value(h->Chave).trimmed().toUpper());
            presentes.insert(p.CodProd + u'|' + h->Codigo);
        }
    }
    for (const TLinhaProduto& p : produtos_) {
        for (const TCodigoHabilitado& h : habilitados_) {
            if (presentes.contains(p.CodProd + u'|' + h.Codigo))
                continue;
            auto c = std::make_unique<TCodigobeneficio>();
            c->SetUf(Uf);
            c->SetCodprod(p.CodProd);
            c->SetCodigotributario(h.Codigo);
            c->SetTipocodtributario(h.Tipo);
            c->SetCodigobeneficio(p.Codigos.value(h.Chave).trimmed().toUpper());
            Lista.Add(std::move(c));
        }
    }
}
