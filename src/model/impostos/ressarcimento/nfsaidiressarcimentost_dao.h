#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"

#include <QDateTime>
#include <QList>
#include <memory>

class TCustomConnection;

// The entry invoice of a refunded item: its key, issue date (a NULL as an
// invalid date), number, series and supplier; texts trimmed.
struct TEntradaRessarcimentoST {
    QString ChaveAcessoNFEnt;
    QDateTime DtEmissaoNFEnt;
    QString NumNFEntrada, SerieNFEntrada, CodFornece;
};

// The items of the ICMS ST refund invoices (NFSAIDIRESSARCIMENTOST), on the
// connection given (not owned), in whatever transaction it has. Works on a
// table that still lacks the newer columns: they are left empty (0) on
// reading and out of the writes.
class TNfsaidiressarcimentostDao : public db::TDaoModelo<TNfsaidiressarcimentost> {
public:
    explicit TNfsaidiressarcimentostDao(TCustomConnection* Conexao);

    // The rows the condition selects (none: every row), or nullptr when none
    // does. Database errors reach the caller unchanged.
    std::unique_ptr<TColNfsaidiressarcimentost> RetornarLista(const TCondicaoSQL& Condicao);
    // The items of one refund invoice, or nullptr; a failure is raised again
    // with its message.
    std::unique_ptr<TColNfsaidiressarcimentost> RetornarDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                               const QString& Serie);
    // Inserts the row as it stands (Id 0 is numbered by the database). True,
    // or raises "Ocorreu um erro ao tentar inserir os dados da
    // TNfsaidiressarcimentostDao." + line break + "Motivo: " + the cause.
    bool Inserir(const TNfsaidiressarcimentost& Linha);
    // Inserir of every row, in list order.
    void InserirLista(const TColNfsaidiressarcimentost& Lista);

    // The entry invoices of the invoice's refunded items, in the table's
    // order.
    QList<TEntradaRessarcimentoST> RetornaEntradasNota(const QString& CodEmpresa, const QString& NumNF,
                                                       const QString& Serie);

public:
    // Deletes the invoice's rows (the billing cancellation).
    void ExcluiDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
};
