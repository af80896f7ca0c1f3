#pragma once

#include <QString>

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

private:
    TCustomConnection* conexao_;
};
