#pragma once

#include <QString>

class IMotorImpressaoTexto;
class QObject;
class TCustomConnection;
class TParam;
class TSQLQuery;

// Print set-up of the text reports. Before a report starts, the screen calls
// FConfiguraImpressao with its engine, its menu option and the main window's
// data sets over RELATORP (parameters Sistema, OpcaoMenu, ConfigLocal) and
// RLPADRAO (all rows). The configuration comes from the one-time choice of
// the print set-up dialog, else from the stored row of this system, option
// and workstation (or "*DEFAULT*"), else from the system's default for the
// option. False when the printer could not be reached: the report has not
// started and the caller abandons it.
bool FConfiguraImpressao(IMotorImpressaoTexto& PrintFast, const QString& OpcaoMenu, TSQLQuery* RelatorP,
                         TSQLQuery* RlPadrao, int Valor, const QString& Relatorio);
// The same with no report name and Valor 0.
bool FConfiguraImpressaoSimples(IMotorImpressaoTexto& PrintFast, const QString& OpcaoMenu, TSQLQuery* RelatorP,
                                TSQLQuery* RlPadrao);
// The same over RELATORP and RLPADRAO read on the connection given.
bool FConfiguraImpressaoSimples(IMotorImpressaoTexto& PrintFast, const QString& OpcaoMenu, TCustomConnection* Conexao);

// The key of the menu option in RELATORP: the logged branch followed by the
// option when the printers are configured per branch (the general
// parameters' Configimpressoraporfilial "S"), else the option. Read through
// the parameters facade on that connection.
QString FOpcaoMenuImpressao(TCustomConnection* Conexao, const QString& OpcaoMenu);

// The named parameter of the print-configuration data set; raises
// "RelatorP pertence a um tipo não suportado." for anything but a query.
TParam& FParametroRelatorP(const QString& Nome, QObject* DataSet);
// Sets Sistema, OpcaoMenu (the stored key, on the data set's own
// connection) and ConfigLocal.
void PParametrosRelatorP(const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal,
                         QObject* DataSet);

// True when the billing parameters have the preview switch
// (USARPREVIEWFASTREPORT) and it holds "S"; asked through the parameters
// facade on the data set's own connection.
bool FUsarPreviewFastReport(QObject* DataSet);

// Sends the six style-off codes: condensed 17.5, condensed 20, elite 12,
// bold, expanded, XL_P.
void PDesligaEstilosImpressora(IMotorImpressaoTexto& PrintFast);
// Prints N empty lines (none for N <= 0).
void PSaltaLinhas(IMotorImpressaoTexto& PrintFast, int N);
