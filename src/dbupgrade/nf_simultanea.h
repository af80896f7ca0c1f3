#pragma once

#include <QString>

class TUtilsAtualizaBD;

// Step "ATUALIZANDO BANCO NF SIMULTANEA 21.10": prepares the database for
// issuing NF-e on several workstations at the same time. Each workstation
// gets a series of its own (SERIESNFMAQUINA), the last number is kept per
// branch and series (NUMERACAOSERIENFE) instead of per branch (NUMERNF), the
// digital certificate is kept per workstation (NFECERT keyed by branch and
// disk serial), an invoice of several orders gets its closing and agreement
// tables (ENCEFATVARIOSPEDIDOS, CONVENCEFATVARPED) and the table of the
// orders a user selected for it (PEDIDOSSELNFVARPED). Every branch's current
// NF-e number moves into the new numbering table and every branch gets its
// NFS-e number generator.

// The step's name as SCRIPTS records it.
QString NomePassoNFSimultanea2110();

// The step. Any failure of its body ends the body and is reported as
// ("Script 21.08 NF SIMULTANEA", "Exceção: " + message); the step is then
// recorded all the same (PGravaScript with NomePasso and Grava), so it is not
// retried. Only a failure to record it is raised.
void pAtualizaScriptNFSimultanea2110(TUtilsAtualizaBD& Atualizador, const QString& NomePasso, bool Grava);

// One NFS-e number generator per FILIAIS row, "GEN_NUMERONFSE" followed by
// the branch code, started at the branch's NUMERNF.NUMNFA. An existing
// generator is left as it is. Failures are reported as ("Script 21.08
// CriaGeneratorsNFSE", "Exceção: " + message), never raised.
void CriaGeneratorsNFSE(TUtilsAtualizaBD& Atualizador);

// One NUMERACAOSERIENFE row for each branch that issues NF-e (PARANFE with
// TIPOAMBIENTE 1 or 2) and has none yet: the branch's integration series
// (FILIAIS.SERIESINTEGRA, two digits, "01" when unusable) with the branch's
// last NUMERNF.NUMNF. All rows in one transaction; a failure undoes them all
// and is reported as ("Script 21.08 MigraNumeracaoNFe", "Exceção: " +
// message), never raised.
void MigraNumeracaoNFe(TUtilsAtualizaBD& Atualizador);

// The two-digit NF-e series derived from a branch's FILIAIS.SERIESINTEGRA:
// "01" when there is no value or it is not a whole number, otherwise its
// last two digits, zero-padded.
QString SerieNFeDaSerieIntegra(const QString& SerieIntegra);
