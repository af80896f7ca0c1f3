#pragma once

#include <QList>
#include <QString>

class TSQLConnection;

// A carrier of the register as the transport dialog lists it.
struct TTransportadoraDados {
    QString CodTranspt;
    QString Nome;
    QString Placa;
    QString InscEst;
    QString TransporteProprio;
};

// The checks and lookups of the transport block of an invoice: the vehicle
// plate (with the carrier's own-transport rule), the vehicle's state, the
// RNTRC, and what the vehicle register says about a plate. Each check shows
// its own warning and answers whether it passed.
class TDadosTransporteBO {
public:
    explicit TDadosTransporteBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The state of the registered vehicle's city; empty when the plate is
    // not registered.
    QString EstadoVeiculo(const QString& Placa);
    // The registered RNTRC of the vehicle; empty when none or only its mask
    // characters are left.
    QString RntrcVeiculo(const QString& Placa);

    // The carriers by name.
    QList<TTransportadoraDados> Transportadoras();
    // The state of the carrier; empty when none.
    QString EstadoTransportadora(const QString& CodTransp);

    bool VerificaPlaca(const QString& Placa, const QString& CodTransp);
    static bool VerificaEstadoVeiculo(const QString& Estado, const QString& Placa);
    // Rntrc as typed in the mask "99-99-99/99999999".
    static bool VerificaRntrc(const QString& Rntrc, const QString& Placa);
    // Rntrc without the mask's separators and blanks: empty when nothing
    // was typed.
    static QString RntrcSemMascara(QString Rntrc);

private:
    TSQLConnection* conexao_;
};
