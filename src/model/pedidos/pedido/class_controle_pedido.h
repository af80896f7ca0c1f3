#pragma once

#include <QString>

class TSQLConnection;

// The order whose in-use mark is asked for, and the user who asks.
struct TDadosPedido {
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString CodCliente;
    QString Usuario;
};

// The in-use mark as read from the order: both empty when there is no such
// order.
struct TStatusPedido {
    QString RegistroEmUso;
    QString UsadoPor;
};

// The cooperative in-use mark of an order header (PEDIDOC.REGISTROEMUSO "S"
// and USADOPOR, the holder's user name): a second station that asks for an
// order another user holds is refused. It is not a database lock; code that
// does not ask ignores it. There is no expiry and no take-over: a mark goes
// only when its holder frees all of their marks of the branch.
//
// Taking and freeing commit on their own, beside whatever run the
// connection holds: a mark has to be seen by the other stations at once,
// and must not be undone or kept pending by the clerk's work on the order.
// A row the running transaction changed is locked for them, so they wait
// for it and end in the lock time-out.
class TClassControlePedido {
public:
    // On the connection given (not owned), else the business objects'
    // shared connection.
    explicit TClassControlePedido(const TDadosPedido& Dados, TSQLConnection* Conexao = nullptr);

    // The order's mark as committed so far. Database failures pass
    // unchanged.
    void RetornaStatus(TStatusPedido& Status);

    // Takes the mark for the user when the order is free (REGISTROEMUSO
    // null or other than "S") or already theirs, in one conditional update,
    // so two stations asking for a free order at the same moment cannot
    // both get it. False when another user holds it: nothing is written,
    // and RetornaStatus names the holder. An order that is not there (gone
    // since it was listed) has nothing to mark: true, nothing written.
    // Database failures pass unchanged, with nothing written.
    bool MarcaEmUso();

    // Frees every order of the logged branch marked by the user. Failures
    // are swallowed, with nothing freed: the clerk goes on, and the marks
    // stay until the next release.
    static void LiberaRegistrosUsuario(const QString& Usuario, TSQLConnection* Conexao = nullptr);

private:
    TSQLConnection* conexao_;
    TDadosPedido dados_;
};
