#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <QStringList>

class TCustomConnection;

// What the customer search hands back; it outlives the dialog. An empty
// CodClientePesq means nothing was chosen.
struct TResultadoPesqCliente {
    QString CodClientePesq;
    QString NomeClientePesq;
    QString EnderecoClientePesq;
    QString BairroClientePesq;
    QString CodCidadeClientePesq;
    QString EstadoClientePesq;
    QString CepClientePesq;
    QString CgcCpfClientePesq;
    QString InscEstClientePesq;
};
TResultadoPesqCliente& ResultadoPesqCliente();
// The last key pressed on the screens that share the customer search
// (set on key-down, cleared on key-up).
quint16& UltimaTeclaCliente();

// The ways the customer search looks: by name, trade name, taxpayer number
// or telephone (the order of its radio group).
enum TModoPesqCliente : int { mpcNome = 0, mpcNomeFantasia = 1, mpcCnpjCpf = 2, mpcTelefone = 3 };

namespace pesquisaCliente {

// Rows read per page: the search reads its result a page at a time, so a
// register of hundreds of thousands of customers answers at once.
constexpr int kTamanhoPagina = 100;

// The base statement from the configured columns (CONFPESQUISA
// "COMBOCLIENTE"): each a column of CLIENTE, CIDADE read from CIDADES, the
// code always there; without columns the search's default list.
QString FTextoBase(TCustomConnection* Conexao, const QStringList& Campos);

// The filter of a search: the condition of the mode over the typed text
// (none for an empty text) and, unless the deactivated customers are asked
// for, the active ones only. Every typed value is a parameter.
TCondicaoSQL FFiltro(int Modo, const QString& Texto, bool MostrarDesativados);

// The search's statement: base, filter (of the mode Modo) and the name order
// (customers of the same name by code, so that pages neither repeat nor
// skip a row). A telephone search first counts, on Conexao, how many kept
// number endings start with the typed number, to choose whether the
// customers are reached from those endings or by walking the names.
TCondicaoSQL FConsulta(TCustomConnection* Conexao, const QString& Base, const TCondicaoSQL& Filtro, int Modo);

// Fills the results of the chosen customer from its row; a missing row
// leaves all but the code empty. Database errors reach the caller.
void PCarregaResultado(TCustomConnection* Conexao, const QString& CodCliente, TResultadoPesqCliente& Resultado);

}  // namespace pesquisaCliente
