#pragma once

// The CT-e import's layout settings of a branch (CONFCTEIMPORTACAO) and
// their schema lists (CONFCTEIMPORTACAOXSD), and the fiscal programs'
// versions (VERSAOEXEQVD), as the fiscal support files' installer writes
// and reads them, on the connection given (not owned), in its transaction;
// database errors reach the caller.

#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

class TConfcteimportacaoDao {
public:
    explicit TConfcteimportacaoDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The branch's settings replaced by one row per (code, layout version),
    // with the schema folder given and the schemas marked as written.
    void GravaVersoes(const QString& CodEmpresa, const QString& Pasta, const QList<QPair<int, QString>>& Versoes);
    struct TEsquema {
        int Codigo = 0, Configuracao = 0, Ordem = 0;
        QString Nome;
    };
    // Every schema list replaced by the one given.
    void GravaEsquemas(const QList<TEsquema>& Esquemas);
    // VERSAOEXE<Tipo> of the first row of VERSAOEXEQVD, trimmed; empty
    // without a row.
    QString VersaoPrograma(const QString& Tipo);

private:
    TSQLConnection* conexao_;
};
