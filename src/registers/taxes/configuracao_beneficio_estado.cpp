/*
 * Edits one state's benefit-code flags in memory between a load and a save. Carregar fills the
 * rows, Alternar and HabilitarTodos change only those copies, and Gravar hands the whole set to
 * the controller. CstsDesabilitadosEmUso combines the unsaved flags with a stored-data lookup, so
 * it can be asked before saving.
 */
#include "registers/taxes/configuracao_beneficio_estado.h"

#include "core/db/condicao_sql.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TConfiguracaoBeneficioEstado::TConfiguracaoBeneficioEstado(QString Uf) : uf_(std::move(Uf)) {}

bool TConfiguracaoBeneficioEstado::Carregar()
{
    // Cleared before the query, so a state without rows does not keep those of an earlier load.
    linhas_.clear();
    const auto lista = TCodigoBeneficioController::get()->RetornaConfiguracoes(
        TCondicaoSQL(u"UF = :UF"_s, {{u"UF"_s, uf_}}), u"CODIGOTRIBUTARIO DESC"_s);
    if (!lista || lista->Count() == 0)
        return false;
    // Read in descending order, each row goes ahead of the previous one.
    for (const TCodigobeneficio_config* c : lista->Itens()) {
        TLinha l;
        l.CodTrib = c->GetCodigotributario();
        l.TipoCodTrib = c->GetTipocodtributario();
        l.Selecionado = c->GetHabilitado();
        l.Obrigatorio = c->GetObrigatorio();
        l.CodTribCompleto = TCodigoBeneficioController::RetornaDescricaoTipo(l.TipoCodTrib) + u' ' + l.CodTrib;
        linhas_.prepend(l);
    }
    return true;
}

void TConfiguracaoBeneficioEstado::Alternar(int Linha, bool Obrigatorio)
{
    // A row outside the list, such as -1 for no selection, changes nothing.
    if (Linha < 0 || Linha >= linhas_.size())
        return;
    // A reference, so the toggle below lands in the stored row.
    bool& flag = Obrigatorio ? linhas_[Linha].Obrigatorio : linhas_[Linha].Selecionado;
    flag = !flag;
}

void TConfiguracaoBeneficioEstado::HabilitarTodos(bool Habilitado)
{
    for (TLinha& l : linhas_)
        l.Selecionado = Habilitado;
}

bool TConfiguracaoBeneficioEstado::TodosHabilitados() const
{
    // True for an empty list as well, whereas AlgumHabilitado is then false.
    return std::all_of(linhas_.cbegin(), linhas_.cend(), [](const TLinha& l) { return l.Selecionado; });
}

bool TConfiguracaoBeneficioEstado::AlgumHabilitado() const
{
    return std::any_of(linhas_.cbegin(), linhas_.cend(), [](const TLinha& l) { return l.Selecionado; });
}

QStringList TConfiguracaoBeneficioEstado::CstsDesabilitadosEmUso() const
{
    QStringList usados;
    // The lookup runs only for disabled CST rows, because the two cheap tests come first.
    for (const TLinha& l : linhas_)
        if (!l.Selecionado && l.TipoCodTrib == 0
            && TCodigoBeneficioController::get()->ExisteCodigoParaTributario(uf_, l.CodTrib,
                                                                            TTipoCodigoTributario::CST))
            usados << l.CodTrib;
    return usados;
}

void TConfiguracaoBeneficioEstado::Gravar() const
{
    TColCodigobeneficio_config lista;
    // Rows go in whether changed or not, since the save replaces the state's whole set; leaving
    // one out would not mean "unchanged".
    for (const TLinha& l : linhas_) {
        auto c = std::make_unique<TCodigobeneficio_config>();
        c->SetUF(uf_);
        c->SetCodigotributario(l.CodTrib);
        c->SetTipocodtributario(l.TipoCodTrib);
        c->SetHabilitado(l.Selecionado);
        c->SetObrigatorio(l.Obrigatorio);
        lista.Add(std::move(c));
    }
    TCodigoBeneficioController::get()->GravarConfiguracoes(&lista);
}
