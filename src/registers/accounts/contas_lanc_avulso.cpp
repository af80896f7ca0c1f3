/*
 * Keeps in memory the chart accounts with their link marks for one cash account and writes the
 * links back on request. PCarregaContasCaixa has to come first, because Ok stores under the cash
 * account it keeps. Marca, Ordena and Digita work on the list alone, and atual_ is an index into
 * it, so reloading or sorting sends it back to the first row.
 */
#include "registers/accounts/contas_lanc_avulso.h"

#include "core/db/custom_connection.h"
#include "refdata/financeiro/contact_dao.h"
#include "registers/accounts/pcontas_contact_dao.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

void TContasLancAvulso::PCarregaContasCaixa(const QString&, const QString& ContaCxa)
{
    contaCxa_ = ContaCxa;
    alterado_ = false;
    busca_.clear();
    carrega();
}

void TContasLancAvulso::carrega()
{
    TFiltroContas filtro;
    filtro.Ordem = 1;
    const auto contas = TContactDao(conexao_).Lista(filtro);
    const QStringList ligadas = TPcontasContactDao(conexao_).Contas(contaCxa_);
    linhas_.clear();
    for (int i = 0; i < contas->Count(); ++i) {
        const TContact* c = contas->GetItem(i);
        TLinhaLancAvulso l;
        l.Reduzida = c->GetContaredu();
        l.Descricao = c->GetDescricao().trimmed();
        // The links hold the reduced code as text, hence the conversion before the comparison.
        l.Marcador = ligadas.contains(QString::number(l.Reduzida)) ? u"N"_s : u"S"_s;
        linhas_ << l;
    }
    atual_ = linhas_.isEmpty() ? -1 : 0;
}

void TContasLancAvulso::Marca()
{
    if (atual_ < 0 || atual_ >= linhas_.size())
        return;
    QString& m = linhas_[atual_].Marcador;
    m = m == u"S"_s ? u"N"_s : u"S"_s;
    alterado_ = true;
}

void TContasLancAvulso::Ordena(int Coluna)
{
    // The sort is stable, so rows with equal marks keep the order of the previous sort.
    std::stable_sort(linhas_.begin(), linhas_.end(), [Coluna](const TLinhaLancAvulso& a, const TLinhaLancAvulso& b) {
        switch (Coluna) {
        case 0: return a.Marcador < b.Marcador;
        case 2: return a.Descricao < b.Descricao;
        default: return a.Reduzida < b.Reduzida;
        }
    });
    atual_ = linhas_.isEmpty() ? -1 : 0;
}

int TContasLancAvulso::Digita(const QString& Caractere)
{
    busca_ += Caractere;
    // The twelfth character empties the text and is itself dropped; the row stays where it was.
    if (busca_.size() > kLimiteBusca) {
        busca_.clear();
        return atual_;
    }
    if (Caractere.isEmpty() || !Caractere.at(0).isDigit())
        return atual_;
    atual_ = linhas_.isEmpty() ? -1 : 0;
    // With codes 12, 105 and 110, typing "1" stops at 12 and then "0" makes "10", which stops at
    // 105.
    for (int i = 0; i < linhas_.size(); ++i)
        if (QString::number(linhas_[i].Reduzida).startsWith(busca_)) {
            atual_ = i;
            break;
        }
    return atual_;
}

void TContasLancAvulso::Ok()
{
    if (!alterado_)
        return;
    // The links are replaced whole, so the set stored is the one marked.
    conexao_->ExecutarEmTransacao([this] {
        TPcontasContactDao dao(conexao_);
        dao.Exclui(contaCxa_);
        for (const TLinhaLancAvulso& l : linhas_)
            if (l.Marcador == u"N"_s)
                dao.Insere(contaCxa_, QString::number(l.Reduzida));
    });
}

bool TContasLancAvulso::Esc()
{
    if (!alterado_)
        return true;
    carrega();
    return false;
}

void TContasLancAvulso::ExcluiContas(const QString& PContaCxa)
{
    TPcontasContactDao(conexao_).Exclui(PContaCxa);
}
