#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class TCustomConnection;

// One photo of a customer: its number within the customer and the picture
// file's bytes (a JPEG stream or a bitmap file).
struct TFotoCliente {
    QString CodCliente;
    int Sequencia = 0;
    QByteArray Foto;
};

// FOTOCLIENTE, the photos of the customers, on the connection given (not
// owned). The DAO runs in the caller's transaction and never starts, commits
// or rolls one back; database errors reach the caller.
class TFotoClienteDao {
public:
    explicit TFotoClienteDao(TCustomConnection* Conexao);

    // The customer's photos by number.
    QList<TFotoCliente> FotosDoCliente(const QString& CodCliente);
    // The highest number of the customer's photos; 0 when he has none.
    int MaxSequencia(const QString& CodCliente);
    void Inserir(const TFotoCliente& Foto);
    // The photo of that key removed; the rows deleted.
    int Excluir(const QString& CodCliente, int Sequencia);

private:
    TCustomConnection* conexao_;
};
