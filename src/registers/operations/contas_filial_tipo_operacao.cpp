/*
 * Checks typed branches and accounts against the database, keeps the accepted ones as grid rows in
 * memory, and writes them when the operation type is saved. Carrega or a successful AdicionaConta
 * opens the grid, and Grava does nothing until then. On saving, the separate resale and service
 * lines are folded into one table row per branch.
 */
#include "registers/operations/contas_filial_tipo_operacao.h"

#include "core/texto/preenchimento.h"
#include "registers/operations/contacontabil_tpo_filial_dao.h"

#include <QMap>

using namespace Qt::Literals::StringLiterals;

TContasFilialTipoOperacao::TContasFilialTipoOperacao(TCustomConnection* Conexao)
    : conexao_(Conexao), consultas_(Conexao)
{
}

bool TContasFilialTipoOperacao::TipoSemContas(const QString& TipoOperacao)
{
    const QString t = TipoOperacao.trimmed();
    return t == u'5' || t == u'6' || t == u'7' || t == u'8';
}

TContaConferidaFilial TContasFilialTipoOperacao::ConfereContaUnica(const QString& Texto)
{
    const QString codigo = Texto.trimmed().toUpper();
    // The default answer has no refusal, so a blank account is accepted with an empty code.
    if (codigo.isEmpty())
        return {};
    for (const operacoes::TContaPlano& c : consultas_.ContasDaFilial(u"00"_s))
        if (c.ContaAnal == codigo)
            return {QString(), codigo, c.Descricao};
    return {u"Conta contábil não encontrada."_s, {}, {}};
}

TContaConferidaFilial TContasFilialTipoOperacao::ConfereFilial(const QString& Texto)
{
    // "1" is looked up as "01"; blank text stays empty instead of being padded.
    const QString codigo = Texto.trimmed().isEmpty() ? QString() : FStrZero(Texto.trimmed(), 2);
    for (const operacoes::TFilialConta& f : consultas_.FiliaisAtivas())
        if (f.CodEmpresa == codigo)
            return {QString(), codigo, f.NomeEmpresa};
    return {u"Filial não encontrada."_s, {}, {}};
}

TContaConferidaFilial TContasFilialTipoOperacao::ConfereConta(const QString& CodEmpresa, const QString& Texto)
{
    const QString codigo = Texto.trimmed().toUpper();
    // The last field sets RecusaMuda, so the check fails although there is no message.
    if (CodEmpresa.trimmed().isEmpty())
        return {QString(), {}, {}, true};
    for (const operacoes::TContaPlano& c : consultas_.ContasDaFilial(CodEmpresa.trimmed()))
        if (c.ContaAnal == codigo)
            return {QString(), codigo, c.Descricao};
    return {u"Conta não cadastrada para essa empresa."_s, {}, {}};
}

TContaConferidaFilial TContasFilialTipoOperacao::AdicionaConta(const QString& Filial, const QString& Conta,
                                                                 bool Servico)
{
    const TContaConferidaFilial filial = ConfereFilial(Filial);
    if (!filial.Aceita())
        return filial;
    const TContaConferidaFilial conta = ConfereConta(filial.Codigo, Conta);
    if (!conta.Aceita())
        return conta;
    aberta_ = true;
    const operacoes::TContaFilialGravada linha{filial.Codigo, conta.Codigo, conta.Descricao,
                                              Servico ? u"S"_s : u"R"_s};
    // Keeps at most one line per branch and type: a second "R" for "01" overwrites the first in
    // its place, while an "S" for "01" is appended.
    for (operacoes::TContaFilialGravada& l : linhas_)
        if (l.CodEmpresa == linha.CodEmpresa && l.Tipo == linha.Tipo) {
            l = linha;
            return conta;
        }
    linhas_ << linha;
    return conta;
}

void TContasFilialTipoOperacao::ExcluiLinha(int Linha)
{
    // An index outside the grid is ignored. Removing the last line leaves the grid open, so a
    // later alteration still deletes the stored rows.
    if (Linha >= 0 && Linha < linhas_.size())
        linhas_.removeAt(Linha);
}

void TContasFilialTipoOperacao::Carrega(const QString& CodOper)
{
    linhas_ = consultas_.ContasPorFilial(FStrZero(CodOper.trimmed(), 3));
    aberta_ = true;
}

bool TContasFilialTipoOperacao::Grava(const QString& CodOper, const QString& Modo, const QString& TipoOperacao)
{
    // Keeps an alteration from deleting stored accounts when the grid was never loaded.
    if (!aberta_ || !conexao_)
        return false;
    const QString codigo = FStrZero(CodOper.trimmed(), 3);
    TContacontabil_tpo_filialDao dao(conexao_);
    bool resultado = true;
    if (Modo != u"I"_s) {
        resultado = dao.ExcluirPorOperacao(codigo);
        if (Modo == u"E"_s)
            return resultado;
    }
    // Tested after the deletion, so a type altered to one of these kinds loses its old rows and
    // gets no new ones.
    if (TipoSemContas(TipoOperacao))
        return resultado;

    // One row per branch: its resale account and its service account.
    QMap<QString, QPair<QString, QString>> porFilial;
    // Lines "01"/"R" and "01"/"S" become one entry "01" with the pair (resale, service).
    for (const operacoes::TContaFilialGravada& l : linhas_) {
        auto& par = porFilial[l.CodEmpresa];
        (l.Tipo == u"R"_s ? par.first : par.second) = l.Conta;
    }
    TColContacontabil_tpo_filial itens;
    for (auto it = porFilial.cbegin(); it != porFilial.cend(); ++it) {
        // Skipped before ProximoId, so a branch with just a service account uses up no number.
        if (it.value().first.trimmed().isEmpty())
            continue;
        auto item = std::make_unique<TContacontabil_tpo_filial>();
        item->SetId(dao.ProximoId());
        item->SetCodoper(codigo);
        item->SetCodempresa(it.key());
        item->SetContacontabil(it.value().first);
        item->SetContacontabilservico(it.value().second);
        itens.Add(std::move(item));
    }
    // Plain inserts suffice, since outside "I" the old rows are already deleted.
    return dao.GravarLista(itens, false) && resultado;
}
