#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/fiscal/contabil/integracao_contabil.h"

#include <QVariant>
#include <memory>

class TSQLQuery;

// Readers of the accounting integration rules, on the connection given (not
// owned), in whatever transaction it holds. Readers answer nullptr when no
// row matches. A filter is a condition with its values bound; one that does
// not start with the word WHERE gets it.

class TIntcontabilcDao : public db::TDaoModelo<TIntcontabilc> {
public:
    explicit TIntcontabilcDao(TCustomConnection* Conexao);
    // The header of the branch and operation (and of the form, when one is
    // given); the first one when several match.
    std::unique_ptr<TIntcontabilc> Retorna(const QString& CodEmpresa, const QString& CodOper,
                                           const QString& Form = {});

    // TPCONTABPOSTERIOR of the branch and operation (first value: an
    // invalid QVariant when there is none).
    QVariant TipoContabilizacaoPosterior(const QString& CodEmpresa, const QString& CodOper);

    // The header of its branch, operation and form, inserted or rewritten
    // (the operation type register alone writes headers).
    void Gravar(const TIntcontabilc& Cabecalho);
};

class TIntcontabiliDao : public db::TDaoModelo<TIntcontabili> {
public:
    explicit TIntcontabiliDao(TCustomConnection* Conexao);
    // Every rule the filter selects (no filter: every rule), in the order
    // the database gives them.
    std::unique_ptr<TColIntcontabili> RetornaLista(const TCondicaoSQL& Filtro);

    // Opens Query (text replaced) on every rule of the branch and operation,
    // every column.
    void AbreRegrasDaOperacao(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodOper);

    // The operation type register's writes of its entry templates.
    void Inserir(const TIntcontabili& Regra);
    // Every rule of the branch and operation, whatever its form.
    void ExcluirDaOperacao(const QString& CodEmpresa, const QString& CodOper);
};

// The accounting histories: read by the postings, kept by the history
// register, which alone writes them here.
class THistctbDao : public db::TDaoModelo<THistctb> {
public:
    explicit THistctbDao(TCustomConnection* Conexao);
    std::unique_ptr<THistctb> Busca(const QString& Codigohis);

    // DESCRICAO of the history; empty when there is none.
    QString DescricaoHistorico(const QString& Codigohis);

    // The histories a branch may use: every one when accounts are not kept
    // per branch (PorFilial false), else those shared by every branch or
    // owned by CodEmpresa.
    static TCondicaoSQL FiltroFilial(bool PorFilial, const QString& CodEmpresa);

    // The history of the code among those the filter selects.
    std::unique_ptr<THistctb> Busca(const QString& Codigohis, const TCondicaoSQL& Filtro);
    int Quantidade(const TCondicaoSQL& Filtro);
    // The histories the filter selects, by description.
    QList<THistctb> ListaPorDescricao(const TCondicaoSQL& Filtro);
    // The history right after (Proximo) or before the code, in code order,
    // among those the filter selects; nullptr when there is none.
    std::unique_ptr<THistctb> Vizinho(const QString& Codigohis, bool Proximo, const TCondicaoSQL& Filtro);
    // The highest code of the whole table; empty when it has no row.
    QString MaiorCodigo();

    void Inserir(const THistctb& Historico);
    // Every column of the row of CodigoAntigo takes the history's values.
    void Alterar(const THistctb& Historico, const QString& CodigoAntigo);
    void Excluir(const QString& Codigohis);
};

class TIntcontactiDao : public db::TDaoModelo<TIntcontacti> {
public:
    explicit TIntcontactiDao(TCustomConnection* Conexao);
    // The first account code the filter selects.
    std::unique_ptr<TIntcontacti> Retorna(const TCondicaoSQL& Filtro);

    // Puts into Query (not opened) the selection of every column of the
    // account codes of :PCodConta in the branches LIKE :PCodEmpresa, for the
    // accounting routines that bind and open it.
    void PreparaContasDoCodigo(TSQLQuery& Query);

    // A reduced account an entry template names, registered by the
    // operation type register.
    void Inserir(const TIntcontacti& Conta);
};
