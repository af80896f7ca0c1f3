#pragma once

#include <QString>
#include <QStringList>

// The statements of the search windows over one table of the program.
class TConsultasColunasPesquisa {
public:
    // Every column of the table.
    static QString TextoTabela(const QString& Tabela);
    // The columns given (each already qualified), one a line; with Cidade
    // the customers' city joined from CIDADES.
    static QString TextoColunas(const QString& Tabela, const QStringList& Colunas, bool Cidade);
};
