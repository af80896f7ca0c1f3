#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <QStringList>

class TCustomConnection;

// What the supplier search hands back at every close: the chosen
// supplier's code and name, both empty when none was chosen.
struct TResultadoPesqFornece {
    QString CodFornecPesq;
    QString NomeFornecPesq;
};
TResultadoPesqFornece& ResultadoPesqFornece();

namespace pesqFornece {

constexpr int kTamanhoPagina = 100;

// The column the search looks in (the order of the dialog's choice).
enum TCampoPesqFornece : int { cpfNome = 0, cpfNomeFantasia = 1, cpfCgcCpf = 2 };

// The base statement and the grid's columns. Without configured columns
// (CONFPESQUISA "COMBOFORNECE") the four design columns; with them,
// CODFORNEC first and then the configured names, CIDADE read from CIDADES
// and DESCTIPO from TIPOFOR. A configured name that is no column of FORNECE
// is left out of the statement (its grid column stays empty), so a stored
// list never changes what the statement does.
struct TBasePesqFornece {
    QString Texto;
    QStringList Colunas;
    bool Configurada = false;
};
TBasePesqFornece FBase(TCustomConnection* Conexao, const QStringList& Campos);

// The search: the chosen column beginning with the text (or containing it,
// with Contendo), the taxpayer number without its ".", "-" and "/", the
// active suppliers only, by name (and code, so pages neither repeat nor
// skip a row). The text is a parameter.
TCondicaoSQL FConsulta(const QString& Base, int Campo, bool Contendo, const QString& Texto);

}  // namespace pesqFornece
