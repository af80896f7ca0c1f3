#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/localidades/cidades.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class TCustomConnection;
class TSQLQuery;

// Reads CIDADES on the connection given (not owned), one query per call: a
// change of the table's columns made while the DAO lives is seen at its next
// call. Absence gives nullptr; database errors reach the caller unchanged.
class TCidadesDao : public db::TDaoModelo<TCidades> {
public:
    explicit TCidadesDao(TCustomConnection* Conexao);

    // The city of that code, or nullptr. The IRRF rates are read only when
    // the table has those columns.
    std::unique_ptr<TCidades> Busca(const QString& Codcidade);
    // The cities of a state (only those with an IBGE code when asked), or
    // nullptr when there are none. Every column is read, the IRRF rates too.
    std::unique_ptr<TColCidades> ListaPorEstado(const QString& Estado, bool SomenteComCodMunicipio);
    // All cities by state, name and code, or nullptr when there are none.
    // Raises the failure's text followed by "\r" and its class name.
    std::unique_ptr<TColCidades> ListaTodas();


    // Every city ordered by the columns given (an empty list for an empty
    // table).
    std::unique_ptr<TColCidades> Lista(const QString& Ordem);
    // The code a new city gets: the highest code read as a number, plus one,
    // in five digits ("00001" for an empty table).
    QString ProximoCodigo();
    // The code of the city of exactly that name and state, empty when none.
    QString FCodigoCidade(const QString& Cidade, const QString& Estado);
    void Inclui(const TCidades& Cidade);
    void Altera(const TCidades& Cidade);
    void Exclui(const QString& Codcidade);
    // The registers whose rows point to the city, as the words of the
    // deletion's refusal, in the order customers, suppliers, branches,
    // sellers, carriers. Empty when none does.
    QStringList RegistrosComCidade(const QString& Codcidade);
    // Whether the postal-code register names the city (by name and state).
    bool CepComCidade(const QString& Cidade, const QString& Uf);
    // Gives the postal-code rows of the state that carry the old name the
    // new one; the rows changed.
    int RenomeiaNoCep(const QString& Uf, const QString& Antigo, const QString& Novo);
    // Code and name of every city (of the state, when one is given) by
    // name, without trailing blanks.
    QList<QPair<QString, QString>> CodigosENomes(const QString& Estado);
    // The first city of that IBGE code, without trailing blanks; empty
    // without one.
    QString CodigoPorMunicipio(const QString& CodMunicipio);
    // The greatest code, without trailing blanks; the statement's text,
    // for messages that name it.
    QString MaiorCodigo();
    static QString SqlMaiorCodigo();
    // A city of that code, name, state and IBGE code.
    void InsereComMunicipio(const QString& Codcidade, const QString& Cidade, const QString& Estado,
                            const QString& CodMunicipio);

    // Opens Origem (the caller's query) on the city's row, every column.
    static void AbreCidade(TSQLQuery& Origem, const QString& Codcidade);
    // CODSIAFI and CIDADE of the first city of that IBGE code; left as given
    // without one.
    void SiafiDoMunicipio(const QString& CodMunicipio, QString& Siafi, QString& Cidade);

    // CIDADE of the code, as stored; empty without one.
    QString RetornaNomeCidade(const QString& CodCidade);

    // The look-ups of the counter order's quick customer (first value: an
    // invalid QVariant when no row matches, a null one for a NULL), prepared
    // once for the DAO's life: a city of the state, and the name of the city
    // of that code in that state.
    QVariant PrimeiraCidadeDoEstado(const QString& Estado);
    QVariant NomeCidadeDoEstado(const QString& Codcidade, const QString& Estado);

    // Opens Query (text replaced) on the city and state of the city of that
    // code, for the slips; and on every column of every city, for the
    // printed invoice.
    void AbreCidadeEstado(TSQLQuery& Query, const QString& CodCidade);
    void AbreTodas(TSQLQuery& Query);

    // The entry form's item taxes (invoicing/entryform/taxes).
    // CIDADE and ESTADO (trimmed) of the first city of that IBGE code; none
    // without one.
    std::optional<QPair<QString, QString>> CidadeEstadoDoMunicipio(const QString& CodMunicipio);

private:
    std::unique_ptr<TColCidades> lista(TSQLQuery& Query);
};
