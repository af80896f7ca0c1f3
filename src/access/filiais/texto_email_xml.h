#pragma once

#include <QString>

class TSQLConnection;

// The letter the periodic XML mailer sends with the zipped XML files of a
// branch: its company name, its CNPJ written with dots, slash and hyphen, and
// the period. Lines end in CR LF. Raises "Filial não encontrada: " and the
// code for a branch that does not exist.
QString TextoEmailXML(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Periodo);
