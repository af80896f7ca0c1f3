#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// What the checks of the closing read: overdue documents, the client's
// grace and allowed terms, cities, document types, the order's items and
// the cheques stored for the sale. Reads only, on the closing's connection
// (inside its transaction when one is open).
class TConsultasChecagensPDVEnc {
public:
    explicit TConsultasChecagensPDVEnc(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Open documents (Situacao 1, 3 or 5) of the client due before the date,
    // in every branch.
    int NumDividas(const QString& CodCliente, const QDate& DtVencimento);
    struct TCliente {
        bool Existe = false;
        int CarenciaDebitoPDV = 0;
        QString PrazoPgtoLiberado;
    };
    TCliente Cliente(const QString& CodCliente);
    // The city's name; empty when there is no such city.
    QString NomeCidade(const QString& CodCidade);
    bool ExisteTipoDocto(const QString& TipoDocto);
    // Document types for the lookup: code and description, by description.
    QList<QPair<QString, QString>> TiposDocto();
    struct TItemPedido {
        QString CodEmpresa, CodPedido, CodCliente, CodProd;
        double Quantidade = 0;
        QString ControleSerie;
    };
    QList<TItemPedido> ItensPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                   const QString& CodCliente);
    // The sum of the cheque values stored under the reference; 0 without any.
    double SomaCheques(const QString& CodEmpresa, const QString& NumDocOrig);

private:
    TSQLConnection* conexao_;
};
