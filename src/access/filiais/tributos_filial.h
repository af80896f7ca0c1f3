#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// The look-ups of the branch register's tax defaults and the checks of its
// tax regime against the branch's invoice settings.
namespace tributosFilial {

// Whether the code is an ICMS situation code (CST) / a Simples Nacional
// operation code (CSOSN) of the registers.
bool CstExiste(TCustomConnection* Conexao, const QString& Codigo);
bool CsosnExiste(TCustomConnection* Conexao, const QString& Codigo);
// The DCTF revenue codes of PIS ('P') or COFINS ('C'): code and description.
QList<QPair<QString, QString>> CodigosDCTF(TCustomConnection* Conexao, const QString& PisCofins);

// Six characters at least: "0" put in front of a shorter code.
QString FCompletaCodigoDCTF(const QString& Codigo);

// The NF-e regime code a branch's tax regime ("S", "P", "R" or empty) and
// its gross-revenue sub-limit flag call for: "1" Simples, "2" Simples over
// the sub-limit, "3" any other.
QString CodigoRegimeNFeEsperado(const QString& RegimeTributario, int ExcessoSublimite);

// Whether the branch's NF-e settings print the PDV receivable when it is
// imported into an invoice (GERARVENCPDV "S"), which rules out "Usar IPI".
bool ImprimeReceberPDV(const QString& CodEmpresa);

// Whether the stored regime of the branch conflicts with the regime code of
// its NF-e settings; never while their environment is neither "1" nor "2".
bool FRegimeConflitaNFe(TCustomConnection* Conexao, const QString& CodEmpresa);

}  // namespace tributosFilial
