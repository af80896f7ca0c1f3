#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class TCustomConnection;
class TSQLConnection;

// Statements and queries a test runs on a connection it already holds (its
// own, the business layer's shared one, one in the middle of a
// transaction), so they see what that connection sees.
namespace consultaTeste {

// A new open connection of the caller's to the database at the path.
std::unique_ptr<TSQLConnection> conectar(const QString& Caminho);
void executar(TCustomConnection* Conexao, const QString& Sql);
// The first column of the first row; null when there is no row.
QVariant valor(TCustomConnection* Conexao, const QString& Sql);
// The first column of every row, trimmed.
QStringList coluna(TCustomConnection* Conexao, const QString& Sql);

}  // namespace consultaTeste

// The same for a fixture that names its connection once: sql, valor and
// coluna run on conexaoDasConsultas().
class ConsultasNaConexao {
protected:
    virtual ~ConsultasNaConexao() = default;
    virtual TCustomConnection* conexaoDasConsultas() = 0;

    void sql(const QString& Texto) { consultaTeste::executar(conexaoDasConsultas(), Texto); }
    QVariant valor(const QString& Texto) { return consultaTeste::valor(conexaoDasConsultas(), Texto); }
    QStringList coluna(const QString& Texto) { return consultaTeste::coluna(conexaoDasConsultas(), Texto); }
};
