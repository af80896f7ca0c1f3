#pragma once

#include "core/db/condicao_sql.h"

#include <QString>

class TCustomConnection;

// The small questions a screen asks the database before it offers a fiscal
// feature: is a table or a column there (installations of different schema
// versions run the same program), of what type is a column, what is one
// value of one column, is a CFOP a return. Each runs its own query and keeps
// nothing between calls. Names are compared after upper-casing: a name the
// database keeps in mixed case (a quoted identifier) is not found.
namespace sondasFiscais {

// True when the table has at least one column.
bool FExisteTabela(TCustomConnection* Conexao, const QString& Tabela);
bool FExisteCampo(TCustomConnection* Conexao, const QString& Tabela, const QString& Campo);
// True for a return CFOP. A piece of a listed CFOP ("202") matches as well,
// as the callers have always relied on; the empty text does not.
bool FCFOPDevolucao(const QString& CFOP);
// The type name of the column ("VARCHAR", "INTEGER", "TIMESTAMP", ...;
// "UNKNOWN" for a type outside the list); empty when there is no such column.
void PRetornaTipoCampo(TCustomConnection* Conexao, const QString& Tabela, const QString& Campo, QString& Tipo);
// The statement that reads the column Campo of Tabela where the condition
// holds (every row for an empty condition). Tabela and Campo must be plain
// names; anything else raises "Nome inválido para o banco de dados: X".
QString FMontaSelectCampo(const QString& Campo, const QString& Tabela, const TCondicaoSQL& Where);
// Valor := the column of the first row as text (empty for no row or NULL).
// A failure is raised again with the same message.
void PRetornaValorCampo(const QString& Tabela, const QString& Campo, TCustomConnection* Conexao, QString& Valor,
                        const TCondicaoSQL& Where = {});

}  // namespace sondasFiscais
