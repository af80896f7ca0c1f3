#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// The branch register's checks over other registers, on the connection
// given (not owned); database errors reach the caller.
class TConsultasFilial {
public:
    // How many rows of the table (a name of the program's own) belong to the
    // branch.
    static int LinhasDaFilial(TCustomConnection* Conexao, const QString& Tabela, const QString& CodEmpresa);
    // Whether the CST and the CSOSN code exist.
    static bool CstExiste(TCustomConnection* Conexao, const QString& Codigo);
    static bool CsosnExiste(TCustomConnection* Conexao, const QString& Codigo);
    // The DCTF revenue codes and descriptions (trimmed) of PIS or COFINS, by
    // code.
    static QList<QPair<QString, QString>> CodigosDCTF(TCustomConnection* Conexao, const QString& PisCofins);
};
