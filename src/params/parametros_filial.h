#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;

// The settings a branch gets from the branch register: its default key/value
// rows, the head office's region, the pre-sale switch with the reset of the
// pre-sale configuration, and the fiscal-printer row. Every routine runs on
// the connection given (the register's), in whatever transaction it holds.
namespace parametrosFilial {

// Writes, in a fixed order, each default PARADIVEMP row the branch lacks;
// rows it has keep their values. Estado is the branch's state as typed.
// Raises "Erro ao gravar dados na ParaDivEmp: " and the cause; rows written
// before stay in the caller's transaction.
void PGravaParametrosPadraoFilial(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& Estado);

// The head office ("00") keeps its state as REGIAO00 of the billing
// settings; any other branch changes nothing.
void PAtualizaRegiaoMatriz(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& Estado);

// Writes the branch's pre-sale switch (UTILIZADAV, 1 or 0); a failure is
// shown ("Erro ao gravar UtilizaDav na ParaDivEmp") and passes.
void GravaUtilizaPreVenda(TCustomConnection* Conexao, const QString& CodEmpresa, bool Utiliza);

// The statements that bring the branch's pre-sale configuration back to its
// base, in order, each with the parameter PCODEMPRESA.
QStringList FComandosPreVendaPadrao();
// Runs them for the branch. Raises "Não foi possível setar configurações
// base da Pré-venda.\rIteração: " + the 0-based index of the statement that
// failed + "\rMotivo: " + the cause.
void ReiniciaPreVenda(TCustomConnection* Conexao, const QString& CodEmpresa);

// The branch's fiscal-printer parameter row: created for a new branch,
// removed with a deleted one. A failure is shown as a warning and passes.
void PCriaParametrosECF(TCustomConnection* Conexao, const QString& CodEmpresa);
void PExcluiParametrosECF(TCustomConnection* Conexao, const QString& CodEmpresa);

// The Simples Nacional flag of the branch's NFS-e settings (1 Simples, 2
// any other regime), written only when the branch has them. A failure is
// shown as a warning and passes.
void PGravaOptanteSimplesNFSe(TCustomConnection* Conexao, const QString& CodEmpresa, int Valor);

}  // namespace parametrosFilial
