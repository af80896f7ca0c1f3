#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class TCustomConnection;

// CLIENTEOFTALMOLOGICO, the eye consultations of a customer's patients (one
// row per customer, consultation date and patient), on the connection given
// (not owned), in whatever transaction it runs. Rows travel as column maps
// keyed by the upper-case column names of Colunas(); every value is bound.
class TClienteOftalmologicoDao {
public:
    explicit TClienteOftalmologicoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Every column of the table, key first (CODCLIENTE, DATACONS, PACIENTE).
    static const QStringList& Colunas();

    // The customer's consultations, by date and patient.
    QList<QVariantMap> Consultas(const QString& CodCliente);
    // Writes one consultation: the columns of Colunas() it holds (the others
    // take their defaults).
    void Inclui(const QVariantMap& Consulta);
    // Removes the consultation of that key; one gone already is no failure.
    void Exclui(const QString& CodCliente, const QDate& DataCons, const QString& Paciente);

private:
    TCustomConnection* conexao_;
};
