#pragma once

#include <QString>

class TClientDataSet;
class TCustomConnection;

// The in-memory lists of the history's "Depósitos bancários" and
// "Dinheiro" pages: their fields, and their filling from the database. The
// lists keep dates and amounts as values (so a title click orders them as
// such) and show them as the grids show them. A failure is raised again as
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

// The fields of a list read from a query shown the Brazilian way in the
// history's grids: dates as "dd/mm/yyyy", other numbers with the decimal
// comma and the digits they have. A field's own pattern is set after this.
void PFormataCamposHistorico(TClientDataSet& Lista);
// The field shows its number through Mascara (empty when null).
void PMascaraCampoHistorico(TClientDataSet& Lista, const QString& Campo, const QString& Mascara);
