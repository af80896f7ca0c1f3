#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TSQLConnection;
class TSQLQuery;

// The banks' bank-slip layouts (CADBOLC). Statements run on the connection
// given, in its transaction; failures pass unchanged.
class TCadbolcDao {
public:
    explicit TCadbolcDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The codes (trimmed) of the banks that have a layout, in code order.
    QStringList RetornaBancosComLeiaute();
    // The bank's layout rows, open (the slip printout reads their columns
    // by name).
    std::unique_ptr<TSQLQuery> AbreLeiaute(const QString& CodBanco);
    // Whether one of the layout's four instructions names the discount
    // field ($VTD); false without a layout.
    bool LeiauteTemDesconto(const QString& CodBanco);

    // Opens Query (text replaced) on every column of the bank's layout.
    void AbreLeiaute(TSQLQuery& Query, const QString& CodBanco);
    // Whether the bank has a layout.
    bool ExisteLeiaute(const QString& CodBanco);

private:
    TSQLConnection* conexao_;
};
