#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/produto/unidades/unidades.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

class TCustomConnection;

// Reads and writes the unit register UNIDADES on the connection given (not
// owned), inside whatever transaction it has. Database errors reach the
// caller unchanged.
class TUnidadesDao : public db::TDaoModelo<TUnidades> {
public:
    explicit TUnidadesDao(TCustomConnection* Conexao);

    // Every unit, with Filtro (when not blank) as a further line of the
    // statement: the caller's whole clause, beginning with WHERE, and any
    // ORDER BY, with its values bound. nullptr when no unit matches.
    std::unique_ptr<TColUnidades> RetornaUnidades(const TCondicaoSQL& Filtro = {});
    // The unit of that code, or nullptr.
    std::unique_ptr<TUnidades> RetornaUnidade(const QString& Unidade);

    // Opens Query (text replaced) on every column of the unit.
    void AbreUnidade(TSQLQuery& Query, const QString& Unidade);
    // MULTDIVIDE and FATORCONVERSAO of the unit; none when it does not exist.
    std::optional<std::pair<QString, double>> Conversao(const QString& Unidade);

    // The units register's rows: the codes in code order (trimmed) and the
    // writes, an alteration and a deletion by the unit's old code.
    QStringList Unidades();
    void Inserir(const TUnidades& Unidade);
    int Alterar(const TUnidades& Unidade, const QString& UnidadeAntiga);
    int Excluir(const QString& UnidadeAntiga);

private:
    std::unique_ptr<TColUnidades> ler(const TCondicaoSQL& Filtro);
};
