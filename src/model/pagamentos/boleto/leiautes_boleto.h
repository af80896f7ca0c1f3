#pragma once

#include <QStringList>

class TSQLConnection;

// The banks whose slips have a layout for pre-printed forms (CADBOLC), by
// code.
QStringList FBancosComLeiauteBoleto(TSQLConnection* Conexao);
