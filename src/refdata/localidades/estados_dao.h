#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/localidades/estados.h"

#include <QStringList>
#include <memory>
#include <optional>

class TCustomConnection;
class TSQLQuery;

// Reads ESTADOS on the connection given (not owned), one query per call: a
// change of the table's columns made while the DAO lives is seen at its next
// call. Absence gives nullptr; database errors reach the caller unchanged.
class TEstadosDao : public db::TDaoModelo<TEstados> {
public:
    explicit TEstadosDao(TCustomConnection* Conexao);

    // The state of that code, or nullptr. The convention 52/91 and discount
    // flags are read only when the table has those columns.
    std::unique_ptr<TEstados> Busca(const QString& Estado);
    // Every state, or nullptr when the table is empty. Every column is read:
    // a table without the newer ones fails.
    std::unique_ptr<TColEstados> Lista();

    // The states register's rows and writes. The flags are written 1 for on
    // and 0 for off; an alteration changes the rate and the flags only.
    // Every state in the order of its code (an empty list for none).
    std::unique_ptr<TColEstados> ListaPorEstado();
    void Inclui(const TEstados& Estado);
    void Altera(const TEstados& Estado);
    void Exclui(const QString& Estado);
    // Whether the postal-code table (CEP) has an address in the state.
    bool UsadoNoCep(const QString& Estado);
    // Whether the state is registered.
    bool Existe(const QString& Estado);
    // Every state's code but the exterior's ("EX"), in code order, without
    // trailing blanks.
    QStringList SiglasSemExterior();


    // Whether the state is registered and is not the foreign one ("EX").
    bool ExisteEstadoNacional(const QString& Estado);

    // --- the several-orders billing ----------------------------------------
    // The state's outgoing substitution-tax rate, base and MVA; none when
    // the state is not registered.
    struct TSTSaidaEstado {
        double AliqIcmsST = 0;
        double BaseIcmsST = 0;
        double Mva = 0;
    };
    std::optional<TSTSaidaEstado> STSaida(const QString& Estado);
    // ALIQICM of the state; none when it is not registered.
    std::optional<double> AliquotaIcms(const QString& Estado);
    // ALIQICM of the state, as the search asks it; none when the state is
    // not registered.
    std::optional<double> AliquotaIcmsDoEstado(const QString& Estado);
    // ALIQICM of the state; 0 without one or when NULL.
    double RetornaAliquotaIcms(const QString& Estado);

    // Opens Origem (the caller's query) on the state's row, every column.
    static void AbreEstado(TSQLQuery& Origem, const QString& Estado);
};
