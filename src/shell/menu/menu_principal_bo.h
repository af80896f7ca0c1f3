#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// What the main window reads and writes at start and after the login,
// without its widgets: the branches its popup offers, whether the logged
// user is tied to one branch, and the order-item index the program needs.
// Works on the caller's connection (not owned).
class TMenuPrincipalBO {
public:
    explicit TMenuPrincipalBO(TSQLConnection* Conexao);

    // Code and name of every branch, in the register's order.
    QList<QPair<QString, QString>> Filiais();
    // True when the user's register names a branch: such a user gets no
    // branch popup. False for an unknown user.
    bool UsuarioPresoAFilial(const QString& Usuario);
    // Creates PEDIDOI_IDX2 (the items by their earlier order) when the
    // database lacks it. Database errors reach the caller.
    void PCriaIndicePedidoI();

private:
    TSQLConnection* conexao_;
};
