#pragma once

#include <QString>
#include <QStringList>

class TSQLConnection;

// The operations each user may use (CDOPERC_CADUSUA), on the connection
// given (not owned), in its transaction; database errors reach the caller.
class TCdopercCadusuaDao {
public:
    explicit TCdopercCadusuaDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The user's operation codes, as read (FFiltroOperacoesUsuario's
    // statement) and as the register reads them.
    QStringList CodigosDoUsuarioFiltro(const QString& Usuario);
    QStringList CodigosDoUsuario(const QString& Usuario);
    void ExcluiDoUsuario(const QString& Usuario);
    void Inclui(const QString& CodOper, const QString& Usuario);
    // Every user's access to the operation (its type is being deleted).
    void ExcluiDaOperacao(const QString& CodOper);

private:
    TSQLConnection* conexao_;
};
