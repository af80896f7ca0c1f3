#pragma once

#include <QString>

class TClientDataSet;
class TCustomConnection;

// The in-memory lists of the history's "Depósitos bancários" and
// "Dinheiro" pages: their fields, and their filling from the database with
// the amounts as the grids show them. A failure is raised again as
// "Erro ao buscar movimentações de depósitos. Motivo: " (or "... de
// dinheiro. Motivo: ") followed by its own text; the list's grids are told
// of the change in every case.

// Declares the fields of cdsDepositos (Empresa, CodBanco, CodAgen, Conta,
// Data, NumDoc, Deposito, TipoDoc) and of cdsDinheiro (CodEmpresa, TipoDoc,
// NumDoc, Data, TotalVenda, VlrDinheiro, VlrTroco, Credito) and opens them.
void PCriaDepositos(TClientDataSet& Depositos);
void PCriaDinheiro(TClientDataSet& Dinheiro);

void PCarregaDepositos(TCustomConnection* Conexao, const QString& CodCliente, TClientDataSet& Depositos);
void PCarregaDinheiro(TCustomConnection* Conexao, const QString& CodCliente, TClientDataSet& Dinheiro);

// An amount of those lists as text.
QString TextoValorPagamento(double Valor);
