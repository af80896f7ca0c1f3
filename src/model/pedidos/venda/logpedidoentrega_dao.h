#pragma once

#include <QString>

class TCustomConnection;

// The delivery log of the orders (LOGPEDIDOENTREGA): one row per status an
// order's delivery went through. Statements run on the connection given, in
// its transaction; failures pass unchanged.
class TLogpedidoentregaDao {
public:
    explicit TLogpedidoentregaDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // One row, every column a text as given (the date as "dd.MM.yyyy", the
    // hour as "HH:mm").
    struct TLinha {
        QString Codempresa, Codpedido, Tipopedido, Codcliente, Codstatus, Descstatus, Historico, Data, Hora, Usuario;
    };
    // Whether the row went in.
    bool Insere(const TLinha& Linha);
    // The row of a cancelled billing: the counter order (type "55") of the
    // branch and customer back "Em separação" with that history, on that
    // day ("dd.MM.yyyy") and hour ("HH:mm"), by that user.
    void InsereCancelamento(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                            const QString& Historico, const QString& Data, const QString& Hora,
                            const QString& Usuario);

    // The row of a billed invoice: the counter order (type "55") of the
    // branch and customer in status '02' with that description and history,
    // on that day ("dd.MM.yyyy") and hour ("HH:mm"), by that user.
    void InsereFaturamento(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                           const QString& DescStatus, const QString& Historico, const QString& Data,
                           const QString& Hora, const QString& Usuario);

private:
    TCustomConnection* conexao_;
};
