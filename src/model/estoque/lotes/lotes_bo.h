#pragma once

#include <QString>
#include <memory>

class TLotes;
class TMvlotes;

// The lot lookups the business objects share, on the shared connection of
// TConexao, inside whatever transaction runs there. A process-wide object
// without state: each call makes the DAO it needs on the connection as it
// is then.
class TLotesBO {
public:
    static TLotesBO* getInstancia();

    // The lot movement (MVLOTES) of that branch, product, lot, kind and
    // document, or nothing.
    std::unique_ptr<TMvlotes> RetornaMvlotes(const QString& CodEmpresa, const QString& CodProd,
                                             const QString& CodLote, const QString& TipoMov,
                                             const QString& Documento);
    // The entry of the lot that has at least Quantidade written off (the
    // quantity taken to two decimals), the latest entry first; nothing when
    // none. Failures read "Falha ao retornar lotes." + carriage return + the
    // cause.
    std::unique_ptr<TLotes> RetornaLoteBaixado(const QString& CodEmpresa, const QString& CodProd,
                                               const QString& CodLote, double Quantidade);

private:
    TLotesBO() = default;
};
