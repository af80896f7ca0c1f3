#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/localidades/paises.h"

#include <QList>
#include <QPair>
#include <memory>

class TCustomConnection;

// The countries register's own access to PAISES, in a namespace of its own:
// the invoice complements have a TPaisesDao of their own (Brazil's code).
namespace paises {

// Reads and writes PAISES on the connection given (not owned), in its
// running transaction if any. A deletion checks nothing else. Database
// errors reach the caller unchanged.
class TPaisesDao : public db::TDaoModelo<TPaises> {
public:
    explicit TPaisesDao(TCustomConnection* Conexao);

    // Every country in code order (an empty list for an empty table).
    std::unique_ptr<TColPaises> Lista();
    void Inclui(const QString& CodPais, const QString& NomePais);
    void Altera(const QString& CodPais, const QString& NomePais);
    void Exclui(const QString& CodPais);
    // Code and name of every country in code order, without trailing blanks.
    QList<QPair<QString, QString>> CodigosENomes();
    // The country's name as stored; a null text when there is no such code.
    QString RetornaNome(const QString& CodPais);
};

}  // namespace paises
