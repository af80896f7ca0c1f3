#pragma once

#include <QDate>
#include <QString>

class TSQLConnection;

// The checks of the entry form's side dialogs: the document's three
// observation lines, the rural producer's note a counter-note refers to and
// the city where a service is rendered. Each check answers the refusal's
// text, empty when the value passes, and rewrites the value it normalises.
namespace dialogosLaterais {

// --- observation lines -------------------------------------------------------

// The memo's text cut to its first three lines.
QString TresLinhas(const QString& Memo);
// The stored lines that are not empty, one per memo line.
QString TextoDasLinhas(const QString& Linha1, const QString& Linha2, const QString& Linha3);
// A memo holding text replaces the three lines (a missing one becomes
// empty) and answers true; an empty memo leaves them as they were.
bool GravaLinhas(const QString& Memo, QString& Linha1, QString& Linha2, QString& Linha3);

// --- rural producer's note ---------------------------------------------------

// The issue date typed as dd/mm/yyyy. A text that is no date becomes the
// movement date and answers false with Recusa empty; a date after the
// movement date answers false with the refusal. Texto is rewritten in the
// dd/mm/yyyy form.
bool VerificaDataEmissao(QString& Texto, const QDate& Movimento, QString& Recusa);
// The states, separated by ",", whose producer's notes may only be of model
// 01 or 04: UF_CONTRANFPRODRURALMOD4 of the installation settings file.
QString EstadosModeloProdutorRural();
// Blank refused, zero-padded to 2; where the client's state is one of
// EstadosModelo (comma-separated list) only "01" and "04" pass.
QString ValidaModeloNF(QString& Modelo, const QString& Estado, const QString& EstadosModelo);
// Blank refused; rewritten without leading zeros.
QString ValidaNumero(QString& Numero);
QString ValidaSerie(QString& Serie);

// --- city of a service
// ---------------------------------------------------------

// Blank refused, and a state missing from ESTADOS.
QString ValidaEstado(TSQLConnection* Conexao, const QString& Estado);
// Blank refused; the code zero-padded to 5 and read from CIDADES: missing,
// of another state or without its IBGE code refused. Nome gets the city's
// name when it passes.
QString ValidaCidade(TSQLConnection* Conexao, QString& CodCidade, const QString& Estado, QString& Nome);

}  // namespace dialogosLaterais
