#pragma once

#include "params/faturamento/operacoes_usuario.h"

#include <QString>

class TCustomConnection;
class TSQLConnection;

// What a screen asks before it offers a fiscal feature to the logged
// branch and user: does the branch issue NF-e, NFC-e or NFS-e (the
// document's parameter table is there with its branch column and the
// branch's row has its environment set), does it use the REDF register or
// the G2KA integration, may receivable due dates lie in the past, is an
// operation type an export, which operation types may the user choose,
// which certificate text and which contingency authoriser serve the branch.
// The parameters are read through the parameters facade; each call keeps
// nothing. Database errors reach the caller.
namespace configuracoesFiscais {

bool FUtilizaNFe(TSQLConnection* Conexao);
bool FUtilizaNFCe(TSQLConnection* Conexao);
bool FUtilizaNFSe(TSQLConnection* Conexao);
// The SAT parameter table is there with its branch column (its rows do not
// matter).
bool FUtilizaSAT(TSQLConnection* Conexao);
// The REDF register is in use: the billing parameters have it switched on
// ("S") and the logged branch lies in SP.
bool FUtilizaREDF(TSQLConnection* Conexao);
// The branch issues NFS-e through the G2KA integration in its off-line mode.
bool FUtilizaIntegracaoG2KA(TSQLConnection* Conexao);
bool FPermiteDataReceberRetroativa(TSQLConnection* Conexao);
// The export kind of the operation type (0 when it has none or does not
// exist).
int FOperacaoExportacao(TSQLConnection* Conexao, const QString& CodOper);
// The ICMS rate of the state (ESTADOS.ALIQICM); 18 when the state has no
// row or its rate is 0.
double FAliqIcmsEstado(const QString& Estado, TSQLConnection* Conexao);
// An operation type of kind "A" (entry by own document) with an export kind.
bool FEhOperacaoExportacao(TSQLConnection* Conexao, const QString& CodOper);
// The operation types the logged user may choose (kept with the parameters).
using parametros::FFiltroOperacoesUsuario;
// Texto := the certificate text of the branch on this machine, else the
// branch's first one, else empty; unchanged on a database without NFECERT.
void PRetornaTextoCertificado(TCustomConnection* Conexao, const QString& CodEmpresa, QString& Texto);
// UF := the contingency authoriser of the branch's state ("VA" or "VR");
// empty when the branch has no row.
void PRetornaUFContingenciaSVC(const QString& CodEmpresa, TCustomConnection* Conexao, QString& UF);

}  // namespace configuracoesFiscais
