#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;
struct TCondicaoSQL;

// One column of the first row of a settings table (or of the branch
// register, FILIAIS) that a condition selects, as text: for the settings a
// run looks up by name. A table outside the settings tables, a table or
// column this database lacks, no row or a failed read all give the empty
// text: a setting that is not there is off.
class TLeituraParametroDao {
public:
    explicit TLeituraParametroDao(TCustomConnection* Conexao) : conexao_(Conexao) {}
    QString ValorDaColuna(const QString& Tabela, const QString& Coluna, const TCondicaoSQL& Condicao) const;
    // Whether the web shop's settings (PARAECOM) or the billing settings
    // (PARAFAT, its three terms) of any branch name the payment term: the
    // payment terms register's in-use test. A table without those columns
    // names none; failures reach the caller.
    bool PrazoNosParametros(const QString& CodPrazo) const;
    // Reads the first row of a settings table with those columns, only to
    // know that it can be read: a missing table or column, or a failed
    // read, reaches the caller with the database's reason.
    void ConfereLeitura(const QString& Tabela, const QStringList& Colunas) const;

private:
    TCustomConnection* conexao_;
};
